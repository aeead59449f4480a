# The content bundles are made at build time from assets/templates/core/bundles/<name>/ (one
# folder a bundle, its templates as text). Each becomes a zip with "manifest.txt" (the files'
# SHA-256 and sizes); then the platform's manifest bundle ("Linux", holding manifest.yaml with
# every bundle's hash and dependencies) is made last. The zips land twice:
#   build/web/tolv/abs1/Linux/<name>      what the game server serves (its web_dir is build/web)
#   build/assets/bundles/<name>/<key>.zip the cache the game ships with, copied into a player's
#                                         cache on first use, so a first offline run has its icons
# Content bundles are keyed by their hash, the manifest bundle by content version 0 (the version
# of a start that does not ask the server).
#
# This one file serves twice: included from src/game.cmake it declares the step, and run as
# `cmake -P MakeBundles.cmake` it makes the bundles.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  set(platform Linux)
  set(served ${OUT}/web/tolv/abs1/${platform})
  set(seeded ${OUT}/assets/bundles)
  set(stage ${OUT}/bundles-stage)
  file(REMOVE_RECURSE ${stage} ${served} ${seeded})
  file(MAKE_DIRECTORY ${served} ${seeded})

  # Zips `folder` (its files, and a manifest.txt made from them) into `zip`.
  function(tartlet_make_bundle folder zip)
    file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
    list(SORT files)
    set(manifest "tartlet-bundle 1\n")
    foreach(name ${files})
      file(SHA256 ${folder}/${name} hash)
      file(SIZE ${folder}/${name} size)
      string(APPEND manifest "${hash} ${size} ${name}\n")
    endforeach()
    file(WRITE ${folder}/manifest.txt "${manifest}")
    # The zip tool, not cmake's: the platform opens bundles with libzip's consistency check, which
    # refuses the data descriptors that cmake's writer leaves.
    # It names its output *.zip whatever it is asked, so the zip is renamed after.
    execute_process(COMMAND ${ZIP} -q -X -D ${zip}.zip manifest.txt ${files}
                    WORKING_DIRECTORY ${folder} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not zip ${folder}")
    endif()
    file(RENAME ${zip}.zip ${zip})
  endfunction()

  set(listing "# Every content bundle: its content hash (SHA-256 of the zip) and the bundles it needs.\nbundles:\n")
  file(GLOB bundles RELATIVE ${SRC} ${SRC}/*)
  list(SORT bundles)
  foreach(bundle ${bundles})
    if(NOT IS_DIRECTORY ${SRC}/${bundle})
      continue()
    endif()
    file(COPY ${SRC}/${bundle} DESTINATION ${stage})
    tartlet_make_bundle(${stage}/${bundle} ${served}/${bundle})
    file(SHA256 ${served}/${bundle} hash)
    file(MAKE_DIRECTORY ${seeded}/${bundle})
    file(COPY_FILE ${served}/${bundle} ${seeded}/${bundle}/h-${hash}.zip)
    set(deps "")
    if(EXISTS ${SRC}/${bundle}.deps)
      file(STRINGS ${SRC}/${bundle}.deps deps)
      list(JOIN deps ", " deps)
    endif()
    string(APPEND listing "  - {name: ${bundle}, hash: ${hash}, dependencies: [${deps}]}\n")
  endforeach()
  file(MAKE_DIRECTORY ${stage}/${platform})
  file(WRITE ${stage}/${platform}/manifest.yaml "${listing}")
  tartlet_make_bundle(${stage}/${platform} ${served}/${platform})
  file(MAKE_DIRECTORY ${seeded}/${platform})
  file(COPY_FILE ${served}/${platform} ${seeded}/${platform}/v-0.zip)
  file(REMOVE_RECURSE ${stage})
  return()
endif()

find_program(TARTLET_ZIP zip REQUIRED)
set(TARTLET_BUNDLE_SOURCE ${CMAKE_SOURCE_DIR}/assets/templates/core/bundles)
file(GLOB_RECURSE TARTLET_BUNDLE_FILES CONFIGURE_DEPENDS ${TARTLET_BUNDLE_SOURCE}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/web/tolv/abs1/Linux/Linux
  COMMAND ${CMAKE_COMMAND} -DSRC=${TARTLET_BUNDLE_SOURCE} -DOUT=${CMAKE_BINARY_DIR} -DZIP=${TARTLET_ZIP}
          -P ${CMAKE_CURRENT_LIST_DIR}/MakeBundles.cmake
  DEPENDS ${TARTLET_BUNDLE_FILES} ${CMAKE_CURRENT_LIST_DIR}/MakeBundles.cmake
  COMMENT "Making the content bundles"
  VERBATIM)
add_custom_target(tartlet_bundles ALL DEPENDS ${CMAKE_BINARY_DIR}/web/tolv/abs1/Linux/Linux)
