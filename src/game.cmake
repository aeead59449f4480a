# The game: its folders call each other (the rules report to the save, the save uploads through
# the online layer, the online layer opens map panels), so together they make one library.
set(TARTLET_GAME_FOLDERS core match3 board online meta pet tools)
set(TARTLET_GAME_SOURCES)
foreach(folder ${TARTLET_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND TARTLET_GAME_SOURCES ${folder_sources})
endforeach()
add_library(tartlet_game ${TARTLET_LIBRARY_TYPE} ${TARTLET_GAME_SOURCES})
tartlet_link(tartlet_game PUBLIC tartlet_platform tartlet_engine PRIVATE pugixml::pugixml nlohmann_json::nlohmann_json)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/countries/ISO3166Table.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/bundles/MakeBundles.cmake)
