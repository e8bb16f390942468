# Writes OUTPUT, the C++ header of an applet's CQ names by slot: the
# `param` lines of its design INPUT (<Name>.hap) that come before the
# design's self-description, which opens with the debug entry count of
# process 0. The header defines NAMESPACE::kCqParameterNames, in the design's
# order; a handler family finds its slots in it at compile time, so a name
# the design lacks stops the compilation of the family that binds it.
set(self_description Device1_Process0_Debug_Entries)
file(STRINGS ${INPUT} params REGEX "^param ")
set(names "")
set(count 0)
set(described OFF)
foreach(line IN LISTS params)
  # A text value with ';' is split by the list; its pieces do not start a line.
  if(NOT line MATCHES "^param ([A-Za-z0-9_]+)[ \t]")
    continue()
  endif()
  if(CMAKE_MATCH_1 STREQUAL self_description)
    set(described ON)
    break()
  endif()
  string(APPEND names "    \"${CMAKE_MATCH_1}\",  // ${count}\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT described)
  message(FATAL_ERROR "${INPUT}: no ${self_description}, where the CQ parameters the applet drives end")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT}: no CQ parameter before ${self_description}")
endif()
get_filename_component(design ${INPUT} NAME)
string(CONCAT text
  "// Generated from ${design} at build time: the design's CQ parameters the\n"
  "// applet drives, by slot (its leading param lines).\n"
  "#pragma once\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "inline constexpr const char* kCqParameterNames[] = {\n${names}};\n\n"
  "}  // namespace ${NAMESPACE}\n")
file(WRITE ${OUTPUT} "${text}")
