# `cmake --install build --prefix P` lays out a game that runs away from the source tree:
#   P/bin/tartlet, P/bin/tartlet-server          the game and the game server
#   P/lib/libtartlet_*.so                        our libraries, in a build with TARTLET_SHARED_LIBS
#   P/share/tartlet/assets/                      what the build baked (the game finds it from bin/)
#   P/share/tartlet/assets/fonts/                the two faces with their licences
#   P/share/applications/tartlet.desktop         the desktop entry
#   P/share/icons/hicolor/.../apps/tartlet.*     the icon, as a picture and as a drawing
#   P/share/doc/tartlet/                         the read-me, the game server's notes, the licences
# The test driver, the bot and the build's own tools are not installed.
install(TARGETS tartlet tartlet-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARTLET_SHARED_LIBS)
  # The programs find them through their run path, next to bin/.
  install(TARGETS tartlet_engine tartlet_platform tartlet_protocol tartlet_game tartlet_app tartlet_server
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
install(DIRECTORY ${TARTLET_ASSET_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tartlet/assets)

# The fonts travel with the game, each beside its licence, which Debian keeps in the package's
# copyright file. The file names are the ones the font library looks for.
set(TARTLET_FONT_DIR ${CMAKE_INSTALL_DATADIR}/tartlet/assets/fonts)
set(TARTLET_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tartlet)
foreach(font IN ITEMS "comfortaa|Comfortaa-Bold.ttf|/usr/share/fonts/truetype/comfortaa|Comfortaa"
                      "dejavu-core|DejaVuSans-Bold.ttf|/usr/share/fonts/truetype/dejavu|DejaVu")
  string(REPLACE "|" ";" font "${font}")
  list(GET font 0 package)
  list(GET font 1 file)
  list(GET font 2 folder)
  list(GET font 3 family)
  find_file(TARTLET_FONT_${family} ${file} PATHS ${folder} NO_DEFAULT_PATH REQUIRED)
  find_file(TARTLET_FONT_LICENCE_${family} copyright PATHS /usr/share/doc/fonts-${package} NO_DEFAULT_PATH REQUIRED)
  install(FILES ${TARTLET_FONT_${family}} DESTINATION ${TARTLET_FONT_DIR})
  install(FILES ${TARTLET_FONT_LICENCE_${family}} DESTINATION ${TARTLET_FONT_DIR} RENAME ${family}-LICENCE.txt)
  install(FILES ${TARTLET_FONT_LICENCE_${family}} DESTINATION ${TARTLET_DOC_DIR} RENAME ${family}-LICENCE.txt)
endforeach()

install(FILES ${TARTLET_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME tartlet.png)
# The entry names the program and the icon by their full installed paths, which are known only
# when installing (`--prefix`), so that it works for any prefix, also one the desktop does not search.
install(CODE "
  set(TARTLET_BIN \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  set(TARTLET_ICON \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/tartlet.png\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/tartlet.desktop.in\" \"${CMAKE_BINARY_DIR}/packaging/tartlet.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${CMAKE_BINARY_DIR}/packaging/tartlet.desktop\")
")
install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/tartlet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/server.md DESTINATION ${TARTLET_DOC_DIR})
