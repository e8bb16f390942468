# cmake -P in_scratch.cmake -- <command> <argument>...: runs a test's command
# in a directory of its own, new in the temporary directory, whose path
# stands for "@SCRATCH@" in the arguments; removes it afterwards, whatever
# the command did. The command's output is the test's; the script fails when
# the command fails. Two runs of one test at once (two ctest runs of one
# build tree, or of two clones) never share a file.
cmake_minimum_required(VERSION 3.25)

set(command "")
set(taking FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(taking)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(taking TRUE)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "usage: cmake -P in_scratch.cmake -- COMMAND [ARGUMENT...]")
endif()

if(NOT "$ENV{TMPDIR}" STREQUAL "")
  set(temp "$ENV{TMPDIR}")
elseif(WIN32 AND NOT "$ENV{TEMP}" STREQUAL "")
  set(temp "$ENV{TEMP}")
else()
  set(temp /tmp)
endif()
# A random name of 12 characters (string(RANDOM) is seeded from the system's
# random source): a name another run picks at the same moment would take
# about 36^12 tries.
while(TRUE)
  string(RANDOM LENGTH 12 ALPHABET abcdefghijklmnopqrstuvwxyz0123456789 token)
  set(scratch "${temp}/velk_test_${token}")
  if(NOT EXISTS "${scratch}")
    break()
  endif()
endwhile()
file(MAKE_DIRECTORY "${scratch}")

set(arguments "")
foreach(argument IN LISTS command)
  string(REPLACE "@SCRATCH@" "${scratch}" argument "${argument}")
  list(APPEND arguments "${argument}")
endforeach()
execute_process(COMMAND ${arguments} WORKING_DIRECTORY "${scratch}" RESULT_VARIABLE status)
file(REMOVE_RECURSE "${scratch}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${arguments}: exit status ${status}")
endif()
