# Runs the QML module's lint target (Qt's own qmllint command line) and fails on every warning but
# the few that Qt 6.4's tooling raises on sound code:
# - an outer component's id read inside a component that a Loader instantiates: the pragma that
#   would declare those components bound is refused by Qt 6.4's Loader at run time;
# - a property looked up on Qt's generic types (a Loader's `item`, a JavaScript method of a list,
#   a key of a map), which the tooling cannot type;
# - calling an action, which controls hold in a `var` property.
# Usage: cmake -DBUILD_DIR=<build folder> -P qml_lint.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target vorrald_app_qmllint
  OUTPUT_VARIABLE output ERROR_VARIABLE output)

string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
list(LENGTH lines count)
set(faults "")
set(index 0)
while(index LESS count)
  list(GET lines ${index} line)
  math(EXPR index "${index} + 1")
  if(NOT line MATCHES "^Warning: ([^:]+):[0-9]+:([0-9]+): (.*)$")
    continue()
  endif()
  set(file "${CMAKE_MATCH_1}")
  set(column "${CMAKE_MATCH_2}")
  set(message "${CMAKE_MATCH_3}")
  if(message MATCHES "^Property \"[^\"]+\" not found on type \"Q"
     OR message MATCHES "^Property \"action\" is a variant property")
    continue()
  endif()
  if(message STREQUAL "Unqualified access" AND index LESS count)
    # The next line is the source line; the name starts at the warning's column.
    list(GET lines ${index} source)
    math(EXPR start "${column} - 1")
    string(SUBSTRING "${source}" ${start} -1 rest)
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${rest}")
    file(READ "${file}" text)
    if(name AND text MATCHES "[ \t{;]id: *${name}[ \t\n;}]")
      continue()
    endif()
  endif()
  string(APPEND faults "${line}\n")
endwhile()

if(NOT output MATCHES "qmllint")
  message(FATAL_ERROR "The lint target did not run qmllint:\n${output}")
endif()
if(faults)
  message(FATAL_ERROR "QML lint warnings:\n${faults}")
endif()
message(STATUS "QML lint: no warning beyond what Qt 6.4's tooling cannot see")
