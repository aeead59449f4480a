# Assets live as text in assets/; the build bakes art and sounds into build/assets/ and
# mirrors the rest there, so a program finds everything at <bin>/../assets.
set(TARTLET_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE TARTLET_TEXT_ASSETS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/*.yaml ${CMAKE_SOURCE_DIR}/assets/*.xml ${CMAKE_SOURCE_DIR}/assets/*.txt
     ${CMAKE_SOURCE_DIR}/assets/*.json)
set(TARTLET_TEXT_STAMPS)
foreach(src ${TARTLET_TEXT_ASSETS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${TARTLET_ASSET_OUT}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst} DEPENDS ${src} VERBATIM)
  list(APPEND TARTLET_TEXT_STAMPS ${dst})
endforeach()
add_custom_target(tartlet_assets ALL DEPENDS ${TARTLET_TEXT_STAMPS})
