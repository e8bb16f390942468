# What `cmake --install` lays out beside the install rules of the libraries
# (sim/CMakeLists.txt, velk_add_applet):
#   bin/      fghost, logrelay (the dispatcher an applet's installation-directory
#             walk finds there)
#   lib/      the applets, pentaro, delmora, velk_hw, velk_sim
#   include/  velk/ (the public headers) and velk_sim.h (the simulated
#             platform's control API)
#   share/velk_applets/hap/      the applets' designs, for loading from files
#   lib/cmake/velk_applets/      the package: find_package(velk_applets 1.0)
#             gives velk_applets::headers and velk_applets::velk_sim; any 1.x
#             satisfies a request for 1.0 (the exports' contract keeps its
#             major version while it stays compatible)
# The Windows build has the same layout with DLLs in lib/ and bin/.

add_library(velk_headers INTERFACE)
target_include_directories(velk_headers INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:include>)
set_target_properties(velk_headers PROPERTIES EXPORT_NAME headers)
install(TARGETS velk_headers EXPORT velk_applets_targets)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/velk DESTINATION include)

install(TARGETS fghost RUNTIME DESTINATION bin)

install(EXPORT velk_applets_targets NAMESPACE velk_applets:: DESTINATION lib/cmake/velk_applets)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/velk_appletsConfig.cmake
  "include(\"\${CMAKE_CURRENT_LIST_DIR}/velk_applets_targets.cmake\")\n")
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/velk_appletsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/velk_appletsConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/velk_appletsConfigVersion.cmake
        DESTINATION lib/cmake/velk_applets)
