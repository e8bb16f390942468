# Installs the build tree BUILD_DIR into PREFIX and checks the layout; then,
# with PART "host", runs the installed fghost (through EMULATOR when
# cross-built) against each of APPLETS: list, save, load, with the designs
# embedded and loaded from the installed files, where the loader's trace shows
# which dispatcher an applet's installation-directory walk loaded (it must be
# the installed one); with PART "package", builds and runs a host project
# against the installed package, and the C host example of examples/ against
# the installed package and applets; with PART "uninstall", installs into a
# prefix that already holds other files and folders, runs the uninstall
# command README gives, and checks that the prefix holds what it held before.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" APPLETS "${APPLETS}")

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
if(PART STREQUAL "uninstall")
  # What a shared prefix such as /usr/local holds besides the installation: a
  # file in a folder the installation writes to, a folder beside one of its
  # own, and an empty folder of nobody's.
  file(WRITE ${PREFIX}/bin/other-tool "")
  file(WRITE ${PREFIX}/lib/other${LIB_SUFFIX} "")
  file(MAKE_DIRECTORY ${PREFIX}/lib/cmake/other ${PREFIX}/share/empty)
  file(GLOB_RECURSE before LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
  file(GLOB_RECURSE before_files ${PREFIX}/*)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}):\n${out}")
endif()

set(expected
  bin/fghost${EXE_SUFFIX} bin/logrelay${LIB_SUFFIX}
  lib/pentaro${LIB_SUFFIX} lib/delmora${LIB_SUFFIX} lib/velk_hw${LIB_SUFFIX} lib/velk_sim${LIB_SUFFIX}
  include/velk/fg_applet.h include/velk/fg_types.h include/velk/platform_abi.h include/velk_sim.h
  lib/cmake/velk_applets/velk_appletsConfig.cmake lib/cmake/velk_applets/velk_appletsConfigVersion.cmake
  lib/cmake/velk_applets/velk_applets_targets.cmake)
foreach(applet IN LISTS APPLETS)
  list(APPEND expected lib/${applet}${LIB_SUFFIX} share/velk_applets/hap/${applet}.hap)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()
# Nothing of the tests is installed.
file(GLOB_RECURSE test_files RELATIVE ${PREFIX} ${PREFIX}/*Test* ${PREFIX}/*_tests*)
if(test_files)
  fail("test files installed: ${test_files}")
endif()

if(EMULATOR)
  set(trace WINEDEBUG=+loaddll)
else()
  set(trace LD_DEBUG=files)
endif()
get_filename_component(prefix_name ${PREFIX} NAME)

# Runs the installed fghost with `environment` and the arguments; fails
# unless its exit status is zero exactly when `succeeds` is true. The
# environment variables that name an installation directory are removed, so
# that only the walk from the applet's own path can find one.
function(run_host succeeds environment)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=VELKDIR5_64 --unset=VELKDIR5
            ${environment} ${EMULATOR} ${PREFIX}/bin/fghost${EXE_SUFFIX} ${ARGN}
    WORKING_DIRECTORY ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if((rc EQUAL 0) AND NOT succeeds)
    fail("installed fghost ${ARGN} succeeded, expected a failure:\n${out}\n${err}")
  elseif(NOT (rc EQUAL 0) AND succeeds)
    fail("installed fghost ${ARGN} failed (${rc}):\n${out}\n${err}")
  endif()
  set(host_output "${out}" PARENT_SCOPE)
  set(host_errors "${err}" PARENT_SCOPE)
endfunction()

foreach(applet IN LISTS APPLETS)
  if(NOT PART STREQUAL "host")
    break()
  endif()
  set(file ${PREFIX}/${applet}.wqf)
  run_host(TRUE "" ${applet} list save ${file} load ${file})
  if(NOT host_output MATCHES "FG_WIDTH")
    fail("${applet} list shows no FG_WIDTH:\n${host_output}")
  endif()
  if(NOT EXISTS ${file})
    fail("${applet} saved no file")
  endif()

  # The design loaded from the installed file, the saved file loaded into it,
  # then a refused get: the refusal is logged, which loads the dispatcher the
  # walk finds, and the dispatcher writes the message to the log file.
  set(log ${PREFIX}/${applet}.log)
  run_host(FALSE "__VELK_FORCE_EXTERNAL_HAP=1;VELK_HAP_PATH=${PREFIX}/share/velk_applets/hap;${trace};VELK_LOG_THRESHOLD=0;VELK_LOG_FILE=${log}"
    ${applet} load ${file} get 1)
  if(NOT EXISTS ${log})
    fail("${applet}: no dispatcher wrote the log:\n${host_output}\n${host_errors}")
  endif()
  file(READ ${log} logged)
  if(NOT logged MATCHES "unknown SDK parameter '1'")
    fail("${applet}: the refused get was not logged:\n${logged}")
  endif()
  string(REPLACE ";" "," trace_lines "${host_errors}")  # the lines become list items
  string(REGEX MATCHALL "[^\n]*logrelay[^\n]*" loads "${trace_lines}")
  if(NOT loads)
    fail("${applet}: the loader's trace shows no dispatcher:\n${host_errors}")
  endif()
  foreach(line IN LISTS loads)
    if(NOT line MATCHES "${prefix_name}")
      fail("${applet}: a dispatcher outside the installation was loaded:\n${line}")
    endif()
  endforeach()
endforeach()

# Configures and builds the host project in `source` against the package in
# `build`, with the compiler and flags of this tree.
function(build_host_project source build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_PREFIX_PATH=${PREFIX}
            -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
            -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  endif()
  if(NOT rc EQUAL 0)
    fail("the host project ${source} could not build against the package (${rc}):\n${out}")
  endif()
endfunction()

# A host project finds the package, compiles against the installed headers
# and runs against the installed control API; the C host example opens an
# installed applet, sets, saves, loads and gets (natively built trees only;
# the cross build has no compiler configured for a second project here).
if(PART STREQUAL "package" AND NOT EMULATOR)
  set(consumer ${PREFIX}/consumer-build)
  build_host_project(${CMAKE_CURRENT_LIST_DIR}/consumer ${consumer})
  execute_process(COMMAND ${consumer}/consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT (rc EQUAL 0 AND out MATCHES "write log capacity"))
    fail("the host built against the package failed (${rc}):\n${out}")
  endif()

  set(example ${PREFIX}/example-build)
  build_host_project(${CMAKE_CURRENT_LIST_DIR}/../../examples ${example})
  execute_process(COMMAND ${example}/host ${PREFIX}/host.wqf WORKING_DIRECTORY ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT (rc EQUAL 0 AND out MATCHES "^Orvalin: FG_WIDTH 1000 after loading " AND EXISTS ${PREFIX}/host.wqf))
    fail("the host example failed (${rc}):\n${out}")
  endif()
endif()
# The README's uninstall command, run on the list of files the installation
# wrote. The list is taken from the prefix, not from the tree's
# install_manifest.txt, which the other install tests rewrite meanwhile; it
# holds the same paths, one a line.
if(PART STREQUAL "uninstall")
  file(READ ${README} readme)
  # A fenced block of its own, from "xargs -d '\n' rm -f < build/..." on.
  string(REGEX MATCH "\n(xargs -d '\\\\n' rm -f < build/install_manifest\\.txt[^`]*)```" found "${readme}")
  if(NOT found)
    fail("${README} gives no uninstall command (a block beginning with xargs and build/install_manifest.txt)")
  endif()
  set(manifest ${PREFIX}-manifest.txt)
  file(GLOB_RECURSE installed ${PREFIX}/*)
  list(REMOVE_ITEM installed ${before_files})
  list(JOIN installed "\n" listed)
  file(WRITE ${manifest} "${listed}\n")
  string(REPLACE "build/install_manifest.txt" "${manifest}" command "${CMAKE_MATCH_1}")
  execute_process(COMMAND bash -c "${command}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("the uninstall command failed (${rc}):\n${command}\n${out}")
  endif()
  file(GLOB_RECURSE after LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
  if(NOT after STREQUAL before OR NOT IS_DIRECTORY ${PREFIX})
    fail("after the uninstall the prefix holds\n  ${after}\nnot what it held before the install\n  ${before}")
  endif()
  file(REMOVE ${manifest})
endif()
file(REMOVE_RECURSE ${PREFIX})
