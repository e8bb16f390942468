# An applet's own tests, end to end: its *_test.cpp files in one executable
# that opens the built applet through its exports on the simulated board,
# and the host listing the applet's parameters (the output matching
# `last_parameter`, the last one's line), rendering port 0's parameter-info
# tree as GenICam XML and exiting 0, and saving the configuration, loading
# the file again and reading the applet's version. Called from the applet's
# test directory, which adds the host runs that are the applet's own.
include_guard(GLOBAL)

function(velk_applet_tests applet last_parameter)
  string(TOLOWER ${applet} dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  velk_test_executable(${dir}_tests ${sources})
  # velk_test_executable names the support directory of the directory that calls it.
  target_include_directories(${dir}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/support
                                                  ${VELK_APPLET_COMMON_DIR} ${PROJECT_SOURCE_DIR}/include)
  # The applet the shared fixture of its own tests opens (own_applet.h).
  target_compile_definitions(${dir}_tests PRIVATE VELK_OWN_APPLET="${applet}")
  add_dependencies(${dir}_tests ${applet} pentaro delmora velk_hw logrelay)
  add_test(NAME ${dir}_tests COMMAND ${dir}_tests)

  add_test(NAME ${dir}_fghost_list COMMAND fghost ${applet} list)
  velk_expect_output(${dir}_fghost_list "${last_parameter}")

  add_test(NAME ${dir}_fghost_xml COMMAND fghost ${applet} xml 0)
  velk_expect_output(${dir}_fghost_xml "</RegisterDescription>" UNDER_WINE_ONLY)

  # The closing get shows that the host ran to its end.
  velk_add_scratch_test(${dir}_fghost_save_load fghost ${applet} save @SCRATCH@/host.wqf load @SCRATCH@/host.wqf
                        get FG_APPLET_VERSION)
  velk_expect_output(${dir}_fghost_save_load "FG_APPLET_VERSION = [0-9]+" UNDER_WINE_ONLY)
endfunction()
