# Sounds are tunes written as ABC notes in assets/sounds/<folder>/<name>.abc. The build bakes each
# into build/assets/sounds/<folder>/<name>.wav (mono, 44.1 kHz, 16-bit): abc2midi makes MIDI,
# fluidsynth renders it with the General MIDI sound font (to a file, no audio device), and sox
# trims, fades and sets the level. A sound is baked again only when its tune (or this file) changes.
#
# A tune may carry two comment lines that the bake reads:
#   % loop: 32      the tune is a loop of that many seconds, written inside one |: ... :| repeat
#   % peak: -12     the peak level in dBFS (default -9 for a one-shot, -14 for a loop)
#   % length: 0.5   a one-shot is cut after that many seconds (and faded), for bells that ring long
#
# A loop is rendered twice over and the second pass is kept: it begins with the ring of the first
# pass's last notes, exactly what follows its own end, so it joins itself without a click.
#
# This one file serves twice: included from the top CMakeLists.txt it declares the bake, and run
# as `cmake -P Sounds.cmake` it bakes one sound.

set(TARTLET_ONE_SHOT_PEAK_DB -9)
set(TARTLET_LOOP_PEAK_DB -14)
set(TARTLET_SOUND_RATE 44100)
# Anything this far below the peak at either end of a one-shot is trimmed away.
set(TARTLET_SILENCE_THRESHOLD -40d)
set(TARTLET_FADE_IN_S 0.002)
set(TARTLET_FADE_OUT_S 0.12)

function(tartlet_run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # abc2midi reports faults in the notes on its output and still exits with 0.
  if(NOT rc EQUAL 0 OR out MATCHES "Error" OR err MATCHES "Error")
    message(FATAL_ERROR "${what} failed for ${SRC} (${rc}):\n${out}${err}")
  endif()
endfunction()

function(tartlet_bake_one_sound)
  get_filename_component(name ${SRC} NAME_WE)
  set(mid ${WORK}/${name}.mid)
  set(raw ${WORK}/${name}.raw.wav)
  set(trimmed ${WORK}/${name}.trimmed.wav)
  # Written aside and renamed at the end: a failed bake must not leave an output that looks fresh.
  set(baked ${WORK}/${name}.baked.wav)
  file(MAKE_DIRECTORY ${WORK})
  get_filename_component(outdir ${OUT} DIRECTORY)
  file(MAKE_DIRECTORY ${outdir})
  file(REMOVE ${mid} ${raw} ${trimmed} ${baked} ${OUT})

  file(STRINGS ${SRC} loop_line REGEX "^% loop: *[0-9.]+")
  file(STRINGS ${SRC} peak_line REGEX "^% peak: *-?[0-9.]+")
  file(STRINGS ${SRC} length_line REGEX "^% length: *[0-9.]+")
  string(REGEX REPLACE "^% loop: *([0-9.]+).*" "\\1" loop_s "${loop_line}")
  string(REGEX REPLACE "^% peak: *(-?[0-9.]+).*" "\\1" peak_db "${peak_line}")
  string(REGEX REPLACE "^% length: *([0-9.]+).*" "\\1" length_s "${length_line}")

  tartlet_run_step("abc2midi" ${ABC2MIDI} ${SRC} -o ${mid})
  if(NOT EXISTS ${mid})
    message(FATAL_ERROR "abc2midi wrote no MIDI for ${SRC}; does it hold exactly one tune (X:)?")
  endif()
  tartlet_run_step("fluidsynth" ${FLUIDSYNTH} -ni -q -g 0.5 -r ${TARTLET_SOUND_RATE} -T wav -F ${raw} ${SOUNDFONT} ${mid})

  # -R: the same output on every run; -D: no dither, so a bake is repeatable byte for byte.
  set(mono_16bit -R -D -b 16 -r ${TARTLET_SOUND_RATE})
  if(loop_s)
    if(NOT peak_db)
      set(peak_db ${TARTLET_LOOP_PEAK_DB})
    endif()
    tartlet_run_step("sox" ${SOX} ${raw} ${mono_16bit} ${baked} remix - trim ${loop_s} ${loop_s} norm ${peak_db})
  else()
    if(NOT peak_db)
      set(peak_db ${TARTLET_ONE_SHOT_PEAK_DB})
    endif()
    # Trimming leaves the length unknown to sox, and a fade-out needs it: hence two passes. The
    # first also brings the peak to full scale, so that the silence threshold is relative to it.
    set(trim_start silence 1 0.001 ${TARTLET_SILENCE_THRESHOLD})
    tartlet_run_step("sox" ${SOX} ${raw} -R -D -e floating-point -b 32 ${trimmed} remix - norm ${trim_start} reverse
                     ${trim_start} reverse)
    set(cut)
    if(length_s)
      set(cut trim 0 ${length_s})
    endif()
    tartlet_run_step("sox" ${SOX} ${trimmed} ${mono_16bit} ${baked} ${cut} fade t ${TARTLET_FADE_IN_S} 0 ${TARTLET_FADE_OUT_S}
                     norm ${peak_db})
  endif()
  file(RENAME ${baked} ${OUT})
  file(REMOVE ${raw} ${trimmed})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  tartlet_bake_one_sound()
  return()
endif()

find_program(ABC2MIDI abc2midi)
find_program(FLUIDSYNTH fluidsynth)
find_program(SOX sox)
find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH)
foreach(tool ABC2MIDI FLUIDSYNTH SOX SOUNDFONT)
  if(NOT ${tool})
    message(FATAL_ERROR "The sound bake needs abc2midi, fluidsynth, sox and TimGM6mb.sf2 (Debian: abcmidi, "
                        "fluidsynth, sox, timgm6mb-soundfont); tools/install-packages installs them.")
  endif()
endforeach()

file(GLOB_RECURSE TARTLET_SOUND_TUNES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.abc)
set(TARTLET_BAKED_SOUNDS)
foreach(src ${TARTLET_SOUND_TUNES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets/sounds ${src})
  string(REGEX REPLACE "\\.abc$" "" rel ${rel})
  set(out ${TARTLET_ASSET_OUT}/sounds/${rel}.wav)
  get_filename_component(work ${CMAKE_BINARY_DIR}/sound-work/${rel} DIRECTORY)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DOUT=${out} -DWORK=${work} -DABC2MIDI=${ABC2MIDI}
            -DFLUIDSYNTH=${FLUIDSYNTH} -DSOX=${SOX} -DSOUNDFONT=${SOUNDFONT} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${src} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Baking sound ${rel}"
    VERBATIM)
  list(APPEND TARTLET_BAKED_SOUNDS ${out})
endforeach()
add_custom_target(tartlet_sounds DEPENDS ${TARTLET_BAKED_SOUNDS})
add_dependencies(tartlet_assets tartlet_sounds)
