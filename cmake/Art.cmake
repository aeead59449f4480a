# Art: every assets/art/<folder>/<name>.svg is rendered by rsvg-convert at its own size into the build
# tree (again only when that SVG changes), then tartlet-bake-atlas packs the images into atlas pages
# and writes build/assets/art/atlas.txt. The sprite's name is its path below assets/art without ".svg".
# Nine-slice borders and pivots come from an optional sprites.yaml in the same folder.
find_program(TARTLET_RSVG_CONVERT rsvg-convert REQUIRED)

set(TARTLET_ART_SOURCE ${CMAKE_SOURCE_DIR}/assets/art)
set(TARTLET_ART_RENDERED ${CMAKE_BINARY_DIR}/art-rendered)
set(TARTLET_ART_OUT ${TARTLET_ASSET_OUT}/art)
set(TARTLET_ART_LIST ${CMAKE_BINARY_DIR}/art-sprites.txt)

file(GLOB_RECURSE TARTLET_ART_SVGS CONFIGURE_DEPENDS ${TARTLET_ART_SOURCE}/*.svg)
file(GLOB_RECURSE TARTLET_ART_SIDECARS CONFIGURE_DEPENDS ${TARTLET_ART_SOURCE}/sprites.yaml)
list(SORT TARTLET_ART_SVGS)

set(TARTLET_ART_PNGS)
set(TARTLET_ART_SERVED)
set(TARTLET_ART_LINES "")
foreach(svg ${TARTLET_ART_SVGS})
  file(RELATIVE_PATH rel ${TARTLET_ART_SOURCE} ${svg})
  string(REGEX REPLACE "\\.svg$" "" name ${rel})
  set(png ${TARTLET_ART_RENDERED}/${name}.png)
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${TARTLET_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering art ${name}"
    VERBATIM)
  list(APPEND TARTLET_ART_PNGS ${png})
  string(APPEND TARTLET_ART_LINES "${name}\t${png}\n")
  # The social stand-in serves its avatars as PNG files too, so those also land beside the atlas.
  if(name MATCHES "^avatars/")
    set(served ${TARTLET_ART_OUT}/${name}.png)
    get_filename_component(served_dir ${served} DIRECTORY)
    add_custom_command(OUTPUT ${served}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${served_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${png} ${served}
      DEPENDS ${png}
      VERBATIM)
    list(APPEND TARTLET_ART_SERVED ${served})
  endif()
endforeach()

# Written at generate time and only when it changes, so a plain re-configure does not re-bake.
file(GENERATE OUTPUT ${TARTLET_ART_LIST} CONTENT "${TARTLET_ART_LINES}")

add_custom_command(OUTPUT ${TARTLET_ART_OUT}/atlas.txt
  BYPRODUCTS ${TARTLET_ART_OUT}/atlas-0.png
  COMMAND tartlet-bake-atlas --list ${TARTLET_ART_LIST} --source ${TARTLET_ART_SOURCE} --out ${TARTLET_ART_OUT}
  DEPENDS tartlet-bake-atlas ${TARTLET_ART_PNGS} ${TARTLET_ART_SIDECARS} ${TARTLET_ART_LIST}
  COMMENT "Baking the sprite atlas"
  VERBATIM)
add_custom_target(tartlet_art DEPENDS ${TARTLET_ART_OUT}/atlas.txt ${TARTLET_ART_SERVED})
add_dependencies(tartlet_assets tartlet_art)

# The window and desktop icon, a picture of its own beside the atlas.
set(TARTLET_ICON_PNG ${TARTLET_ASSET_OUT}/icon.png)
add_custom_command(OUTPUT ${TARTLET_ICON_PNG}
  COMMAND ${TARTLET_RSVG_CONVERT} --format=png --output=${TARTLET_ICON_PNG} ${CMAKE_SOURCE_DIR}/assets/icon/tartlet.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/icon/tartlet.svg
  COMMENT "Rendering the icon"
  VERBATIM)
add_custom_target(tartlet_icon DEPENDS ${TARTLET_ICON_PNG})
add_dependencies(tartlet_assets tartlet_icon)
