# velk_default_test_timeout(<seconds>): ctest ends every test of this build
# tree that sets no TIMEOUT of its own after <seconds> and reports it as
# failed by name ("***Timeout"), so that a test that stalls (a wine server
# that never answers, a lock never released) fails the run instead of hanging
# it. ctest reads the default from DartConfiguration.tcl at the top of the
# build tree, where the CTest module would write it (this project includes
# no CTest module, which would add its dashboard targets); it holds for
# `ctest --test-dir <tree>` and ctest run in the tree's top directory, and
# `ctest --timeout` overrides it.
function(velk_default_test_timeout seconds)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/DartConfiguration.tcl CONTENT "TimeOut: ${seconds}\n")
endfunction()
