# Runs the QML module's lint target (Qt's own qmllint command line) and counts its warnings by kind
# (the message with the names it quotes left out). Each kind has a ceiling below, today's count: a
# kind above its ceiling, or one not listed, fails, so the warnings can only fall. When a count
# falls, lower its ceiling to match. Most of what is left is Qt 6.4's tooling not seeing what is
# sound: an outer component's id read inside a component that a Loader instantiates (the pragma
# that would declare those components bound is refused by Qt 6.4's Loader at run time), and a
# property looked up on Qt's generic types (a JavaScript method of a list, a key of a map).
# Usage: cmake -DBUILD_DIR=<build folder> -P qml_lint.cmake
cmake_minimum_required(VERSION 3.25)

set(ceilings
  "Unqualified access=225"
  "Property \"*\" not found on type \"*\"=5")

execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target vorrald_app_qmllint
  OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT output MATCHES "qmllint")
  message(FATAL_ERROR "The lint target did not run qmllint:\n${output}")
endif()

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(kinds "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^Warning: [^:]+:[0-9]+:[0-9]+: (.*)$")
    continue()
  endif()
  string(REGEX REPLACE "\"[^\"]*\"" "\"*\"" kind "${CMAKE_MATCH_1}")
  string(MAKE_C_IDENTIFIER "${kind}" key)
  if(NOT DEFINED count_${key})
    set(count_${key} 0)
    set(lines_${key} "")
    list(APPEND kinds "${kind}")
  endif()
  math(EXPR count_${key} "${count_${key}} + 1")
  string(APPEND lines_${key} "${line}\n")
endforeach()

set(faults "")
foreach(kind IN LISTS kinds)
  string(MAKE_C_IDENTIFIER "${kind}" key)
  set(ceiling 0)
  foreach(entry IN LISTS ceilings)
    if(entry MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL kind)
      set(ceiling ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(count_${key} GREATER ceiling)
    string(APPEND faults "${count_${key}} warnings \"${kind}\", at most ${ceiling} allowed:\n${lines_${key}}")
  elseif(count_${key} LESS ceiling)
    message(STATUS "QML lint: ${count_${key}} warnings \"${kind}\", below the ceiling of ${ceiling}: lower it")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "QML lint warnings above their ceilings:\n${faults}")
endif()
message(STATUS "QML lint: no kind of warning above its ceiling")
