# The country table is made at build time from the iso-codes package's list of ISO 3166-1 (the
# alpha-2, alpha-3 and numeric codes of every country) into ISO3166Table.inc, rows of
#   {"Name", "AL", "ALB", 8},
# that ISO3166.cpp includes. The names are the English short names the game has always shown: the
# qualifier of a name in parentheses ("Korea (Republic of)"), no trailing article, and the names as
# they stood before the renamings since 2017 ("Swaziland", "Turkey"). Three rows are the game's
# own: Russia in Russian, "USA", and Taiwan's comma form; they keep the place of the standard's
# name. Rows are in the order of the names, letters compared without case and accents.
#
# This one file serves twice: included from src/core/CMakeLists.txt it declares the step, and run
# as `cmake -P ISO3166Table.cmake` it writes the table.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# The rows where our name differs from the package's: alpha-2, name, and for the game's own
# names the standard's name to sort by.
set(TARTLET_COUNTRY_NAMES
    "BO|Bolivia (Plurinational State of)"
    "CD|Congo (Democratic Republic of the)"
    "CZ|Czech Republic"
    "FM|Micronesia (Federated States of)"
    "GB|United Kingdom of Great Britain and Northern Ireland"
    "IR|Iran (Islamic Republic of)"
    "KP|Korea (Democratic People's Republic of)"
    "KR|Korea (Republic of)"
    "MD|Moldova (Republic of)"
    "MK|Macedonia (the former Yugoslav Republic of)"
    "SZ|Swaziland"
    "TR|Turkey"
    "VA|Holy See"
    "VE|Venezuela (Bolivarian Republic of)"
    "VG|Virgin Islands (British)"
    "VI|Virgin Islands (U.S.)"
    "RU|Россия|Russian Federation"
    # The comma form, though the standard writes this qualifier in parentheses like the others.
    "TW|Taiwan, Province of China"
    # Sorted as "United States", so that it comes before the Minor Outlying Islands.
    "US|USA|United States")
set(TARTLET_COUNTRY_COUNT 249)

function(tartlet_country_sort_key name out)
  set(key "${name}")
  foreach(pair "Å;A" "å;a" "ç;c" "é;e" "è;e" "ô;o" "ü;u")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}" "${to}" key "${key}")
  endforeach()
  string(TOLOWER "${key}" key)
  set(${out} "${key}" PARENT_SCOPE)
endfunction()

function(tartlet_write_country_table)
  file(READ ${JSON} text)
  string(JSON count LENGTH "${text}" "3166-1")
  if(NOT count EQUAL TARTLET_COUNTRY_COUNT)
    message(FATAL_ERROR "${JSON} lists ${count} countries; the game's table has ${TARTLET_COUNTRY_COUNT}. "
                        "Check the new entries and add their names here.")
  endif()
  set(keys)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON alpha2 GET "${text}" "3166-1" ${i} alpha_2)
    string(JSON alpha3 GET "${text}" "3166-1" ${i} alpha_3)
    string(JSON numeric GET "${text}" "3166-1" ${i} numeric)
    string(JSON name GET "${text}" "3166-1" ${i} name)
    set(sortName "${name}")
    foreach(entry ${TARTLET_COUNTRY_NAMES})
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 code)
      if(code STREQUAL alpha2)
        list(GET fields 1 name)
        list(LENGTH fields fieldCount)
        set(sortName "${name}")
        if(fieldCount EQUAL 3)
          list(GET fields 2 sortName)
        endif()
      endif()
    endforeach()
    string(REGEX REPLACE "^0+([0-9])" "\\1" numeric "${numeric}")
    string(REPLACE "\\" "\\\\" name "${name}")
    string(REPLACE "\"" "\\\"" name "${name}")
    tartlet_country_sort_key("${sortName}" key)
    list(APPEND keys "${key}")
    set("row_${key}" "    {\"${name}\", \"${alpha2}\", \"${alpha3}\", ${numeric}},\n")
  endforeach()
  list(SORT keys)
  set(out "// Made by the build from the iso-codes package; edit src/core/countries/ISO3166Table.cmake.\n")
  foreach(key ${keys})
    string(APPEND out "${row_${key}}")
  endforeach()
  file(WRITE ${OUT}.new "${out}")
  file(RENAME ${OUT}.new ${OUT})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  tartlet_write_country_table()
  return()
endif()

set(TARTLET_ISO3166_JSON /usr/share/iso-codes/json/iso_3166-1.json)
if(NOT EXISTS ${TARTLET_ISO3166_JSON})
  message(FATAL_ERROR "The country table needs ${TARTLET_ISO3166_JSON} (Debian: iso-codes); "
                      "tools/install-packages installs it.")
endif()
set(TARTLET_ISO3166_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/ISO3166Table.inc)
add_custom_command(
  OUTPUT ${TARTLET_ISO3166_TABLE}
  COMMAND ${CMAKE_COMMAND} -DJSON=${TARTLET_ISO3166_JSON} -DOUT=${TARTLET_ISO3166_TABLE} -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${TARTLET_ISO3166_JSON} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Making the country table"
  VERBATIM)
target_sources(tartlet_game PRIVATE ${TARTLET_ISO3166_TABLE})
target_include_directories(tartlet_game PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
