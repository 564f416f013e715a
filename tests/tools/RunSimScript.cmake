# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays a driver script and checks what the driver did.
#
#   cmake -DSIM=path/to/kalvera-sim -DSCRIPT=path/to/name.sim -P RunSimScript.cmake
#
# A cross-built driver runs through -DEMULATOR=<program>, such as Wine.
#
# The script may state how the driver must end, in comment lines of its own:
#   # expect-exit 2
#   # expect-stderr kalvera-sim: line 3: unknown command: jump
# Without them the driver must exit 0 and write nothing to stderr.
#
# name.expected (beside the script; may be left out when the script dumps nothing) holds one
# block per `dump` line of the script, in order. A block starts with a line `---`, optionally
# followed by a label, and lists the keys to check in that dump, one `Key=value` per line:
#   Score=411                 a number, as printed
#   Running=false             a boolean
#   Status=Score:0 Lines:0 Width:11
#   Offers=[66,67]            an array, without spaces
#   Board@14=IIIIIIIIT..      row 14 of the board (Width cells) as a picture
#   View@0=..GGGGGGG..        row 0 of the view (11 cells) as a picture
# Keys a block leaves out are not checked. Lines starting with # and blank lines are ignored.
#
# Board and view rows are the driver's own pictures (the alphabet of game/CellCodes.h).
#
# A script may also stretch one of its lines, for inputs too large to keep in the repository:
#   # stretch-line 3 1048577    pads line 3 with spaces to 1048577 bytes before it is played

cmake_minimum_required(VERSION 3.25)

if(NOT SIM OR NOT SCRIPT)
  message(FATAL_ERROR "usage: cmake -DSIM=<kalvera-sim> -DSCRIPT=<script.sim> -P RunSimScript.cmake")
endif()

# Splits text into lines without letting ; or brackets in them disturb CMake's lists: the
# lines land in <prefix>_0 .. <prefix>_<n-1> and their count in <prefix>_COUNT.
function(split_lines text prefix)
  set(i 0)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" at)
    if(at EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${at} line)
      math(EXPR next "${at} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")
    set(${prefix}_${i} "${line}" PARENT_SCOPE)
    math(EXPR i "${i} + 1")
  endwhile()
  set(${prefix}_COUNT ${i} PARENT_SCOPE)
endfunction()

# The value of `key` in one dump line, written as the .expected files write it.
function(dump_value json key out)
  if(key MATCHES "^(Board|View)@([0-9]+)$")
    string(JSON text ERROR_VARIABLE missing GET "${json}" ${CMAKE_MATCH_1}Rows ${CMAKE_MATCH_2})
    if(missing)
      set(text "")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  string(JSON type ERROR_VARIABLE missing TYPE "${json}" ${key})
  if(missing)
    set(${out} "<no key ${key}>" PARENT_SCOPE)
    return()
  endif()
  string(JSON value GET "${json}" ${key})
  if(type STREQUAL "BOOLEAN")
    if(value)
      set(value true)
    else()
      set(value false)
    endif()
  elseif(type STREQUAL "ARRAY")
    string(REGEX REPLACE "[ \n]" "" value "${value}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# How the script says the driver must end.
set(want_exit 0)
set(want_stderr "")
file(READ "${SCRIPT}" script_text)
split_lines("${script_text}" script)
math(EXPR last "${script_COUNT} - 1")
foreach(i RANGE ${last})
  if(script_${i} MATCHES "^# expect-exit ([0-9]+)$")
    set(want_exit ${CMAKE_MATCH_1})
  elseif(script_${i} MATCHES "^# expect-stderr (.*)$")
    set(want_stderr "${CMAKE_MATCH_1}")
  elseif(script_${i} MATCHES "^# stretch-line ([0-9]+) ([0-9]+)$")
    set(stretch_line ${CMAKE_MATCH_1})
    set(stretch_bytes ${CMAKE_MATCH_2})
  endif()
endforeach()

set(input "${SCRIPT}")
if(DEFINED stretch_line)
  # Rebuilt line by line from the script's text, the one line padded with spaces.
  get_filename_component(stem "${SCRIPT}" NAME_WE)
  set(input "${CMAKE_CURRENT_BINARY_DIR}/${stem}.stretched.sim")
  file(WRITE "${input}" "")
  foreach(i RANGE ${last})
    set(line "${script_${i}}")
    math(EXPR number "${i} + 1")
    if(number EQUAL stretch_line)
      string(LENGTH "${line}" length)
      math(EXPR pad "${stretch_bytes} - ${length}")
      string(REPEAT " " ${pad} spaces)
      string(APPEND line "${spaces}")
    endif()
    file(APPEND "${input}" "${line}\n")
  endforeach()
endif()

execute_process(COMMAND ${EMULATOR} "${SIM}" INPUT_FILE "${input}" RESULT_VARIABLE exit
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "\r?\n$" "" err "${err}")

set(failures "")
if(NOT exit STREQUAL want_exit)
  string(APPEND failures "exit status: expected ${want_exit}, got ${exit}\n")
endif()
if(NOT err STREQUAL want_stderr)
  string(APPEND failures "stderr:\n  expected: ${want_stderr}\n  actual:   ${err}\n")
endif()

# The expected blocks: block k has its label in label_k and its checks in the list check_k.
get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(stem "${SCRIPT}" NAME_WLE)
set(expected_file "${dir}/${stem}.expected")
set(blocks 0)
if(EXISTS "${expected_file}")
  file(READ "${expected_file}" expected_text)
  split_lines("${expected_text}" expected)
  if(expected_COUNT GREATER 0)
    math(EXPR last "${expected_COUNT} - 1")
    foreach(i RANGE ${last})
      set(line "${expected_${i}}")
      math(EXPR number "${i} + 1")
      if(line STREQUAL "" OR line MATCHES "^#")
        continue()
      elseif(line MATCHES "^---[ ]*(.*)$")
        math(EXPR blocks "${blocks} + 1")
        set(label_${blocks} "${CMAKE_MATCH_1}")
        set(check_${blocks} "")
      elseif(line MATCHES "^[A-Za-z]+(@[0-9]+)?=" AND blocks GREATER 0)
        list(APPEND check_${blocks} ${i})
      else()
        message(FATAL_ERROR "${expected_file}:${number}: expected `--- label` or `Key=value`")
      endif()
    endforeach()
  endif()
endif()

split_lines("${out}" dump)
if(NOT dump_COUNT EQUAL blocks)
  string(APPEND failures "dumps: expected ${blocks}, got ${dump_COUNT}\n")
endif()
if(blocks GREATER 0 AND dump_COUNT GREATER 0)
  set(shared ${blocks})
  if(dump_COUNT LESS shared)
    set(shared ${dump_COUNT})
  endif()
  foreach(k RANGE 1 ${shared})
    math(EXPR d "${k} - 1")
    foreach(i IN LISTS check_${k})
      string(REGEX MATCH "^([^=]+)=(.*)$" ignored "${expected_${i}}")
      set(key "${CMAKE_MATCH_1}")
      set(want "${CMAKE_MATCH_2}")
      dump_value("${dump_${d}}" ${key} got)
      if(NOT got STREQUAL want)
        string(APPEND failures "dump ${k} (${label_${k}}), ${key}:\n"
                               "  expected: ${want}\n  actual:   ${got}\n")
      endif()
    endforeach()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "${SCRIPT}\n${failures}")
endif()
