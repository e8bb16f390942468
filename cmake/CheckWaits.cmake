# cmake -DROOT=<repository> -P CheckWaits.cmake: fails, naming the file and
# line, where a source of the project uses a wait of the C++ runtime that can
# lose a wake-up in the Windows cross build: its latch, barrier, semaphores
# and atomic waits. That runtime (GCC 12's, without a futex on
# Windows) builds them on a wait that reads the value before it takes its
# mutex and notifies without it. A mutex with a condition variable, or the
# system's own events, serve instead (tests/support/start_gate.h). A member
# wait of std::atomic is not told apart from a condition variable's here:
# reviews catch that one. It fails on a detached thread too: that runtime's
# thread library can recycle the record of a thread that ended before its
# detach while the next thread starts, which then exits without running
# its function; a thread is joined by whoever starts it.
cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "CheckWaits.cmake: ROOT names no directory")
endif()
file(GLOB_RECURSE sources LIST_DIRECTORIES false
  "${ROOT}/framework/*.cpp" "${ROOT}/framework/*.h" "${ROOT}/applets/*.cpp" "${ROOT}/applets/*.h"
  "${ROOT}/sim/*.cpp" "${ROOT}/sim/*.h" "${ROOT}/tools/*.cpp" "${ROOT}/tools/*.h"
  "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h"
  "${ROOT}/fuzz/*.cpp" "${ROOT}/fuzz/*.h" "${ROOT}/examples/*.c" "${ROOT}/examples/*.cpp")
set(pattern "#[ \t]*include[ \t]*<(latch|barrier|semaphore)>|std::(latch|barrier|counting_semaphore|binary_semaphore)|atomic_(flag_)?(wait|notify)|[.>]detach[ \t]*\\(")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "${pattern}")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(STRIP "${line}" line)
    if(line MATCHES "^(//|/?\\*)")  # a comment
      continue()
    endif()
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "waits or thread starts that can be lost in the Windows build:${found}")
endif()
