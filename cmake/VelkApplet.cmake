# velk_embed_file(<target> <file> <symbol>): compiles <file> into <target> as
# `extern "C" const unsigned char <symbol>[]` with `<symbol>_size`.
function(velk_embed_file target file symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# velk_design_cq_names(<Name> <design> <name>): generates <name>_cq_names.h,
# the CQ names the applet drives by slot, from the leading `param` lines of
# its design (cmake/DesignCqNames.cmake), for <Name>_tables and whatever
# links it.
function(velk_design_cq_names name design entry)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/cq_names)
  set(out ${dir}/${entry}_cq_names.h)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${design} -DOUTPUT=${out} -DNAMESPACE=velk::${entry}
            -P ${PROJECT_SOURCE_DIR}/cmake/DesignCqNames.cmake
    DEPENDS ${design} ${PROJECT_SOURCE_DIR}/cmake/DesignCqNames.cmake
    COMMENT "Reading the CQ names of ${design}"
    VERBATIM)
  add_custom_target(${name}_cq_names DEPENDS ${out})
  target_include_directories(${name}_tables PUBLIC ${dir})
  add_dependencies(${name}_tables ${name}_cq_names)
endfunction()

# velk_place_library(<target>): on Windows, where DLLs are runtime artifacts,
# puts the DLL where the shared object goes on Linux (LIBRARY_OUTPUT_DIRECTORY).
function(velk_place_library target)
  if(WIN32)
    get_target_property(dir ${target} LIBRARY_OUTPUT_DIRECTORY)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  endif()
endfunction()

# velk_add_applet(<Name> HAP <file> SOURCES <src>... [TABLES <src>...]
#                 [LIBRARIES <lib>...]):
# one applet library, <Name>.so (<Name>.dll) in lib/, exporting exactly the
# 32 applet functions (on Windows with the ordinals of
# framework/applet_exports.def, importing delmora and velk_hw by ordinal).
# TABLES are compiled once, as the object library <Name>_tables, which the
# applet and any test that reads the tables link. LIBRARIES are linked
# privately, e.g. velk_applet_common. An applet of applets/ is installed
# (the library in lib/, its design in share/velk_applets/hap/) and listed in
# the global property VELK_APPLETS (the fuzz targets and the tests that run over
# every applet); the test applets under
# tests/ are neither.
#
# velk_add_applet(<Name>) alone is an applet of the recipe: its design
# <Name>.hap, its entry <name>.cpp (the name in lower case) and every other
# .cpp of its directory as its tables, linked with velk_applet_common; its CQ
# names (<name>_cq_names.h) are generated from the design.
function(velk_add_applet name)
  set(recipe OFF)
  cmake_parse_arguments(A "" "HAP;OUTPUT_DIRECTORY" "SOURCES;TABLES;LIBRARIES" ${ARGN})
  if(NOT A_HAP AND NOT A_SOURCES)
    string(TOLOWER ${name} entry)
    set(A_HAP ${CMAKE_CURRENT_SOURCE_DIR}/${name}.hap)
    set(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${entry}.cpp)
    file(GLOB A_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM A_TABLES ${A_SOURCES})
    list(APPEND A_LIBRARIES velk_applet_common)
    set(recipe ON)
  endif()
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE velk_framework velk_applet_entry ${A_LIBRARIES})
  if(A_TABLES)
    add_library(${name}_tables OBJECT ${A_TABLES})
    target_include_directories(${name}_tables PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_tables PUBLIC velk_framework ${A_LIBRARIES})
    target_link_libraries(${name} PRIVATE ${name}_tables)
  endif()
  if(recipe)
    velk_design_cq_names(${name} ${A_HAP} ${entry})
  endif()
  velk_embed_file(${name} ${A_HAP} velk_embedded_hap)
  set_target_properties(${name} PROPERTIES PREFIX "")
  if(A_OUTPUT_DIRECTORY)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${A_OUTPUT_DIRECTORY})
  endif()
  velk_place_library(${name})
  if(WIN32)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/framework/applet_exports.def)
    target_link_libraries(${name} PRIVATE delmora_by_ordinal velk_hw_by_ordinal)
    add_dependencies(${name} delmora_by_ordinal_import velk_hw_by_ordinal_import)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    target_link_libraries(${name} PRIVATE delmora velk_hw)
    set_target_properties(${name} PROPERTIES
      BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "$ORIGIN"
      LINK_DEPENDS ${PROJECT_SOURCE_DIR}/framework/applet_exports.map)
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/framework/applet_exports.map
      -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  endif()
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/applets/" at)
  if(at EQUAL 0)
    set_property(GLOBAL APPEND PROPERTY VELK_APPLETS ${name})
    install(TARGETS ${name}
      LIBRARY DESTINATION lib RUNTIME DESTINATION lib ARCHIVE DESTINATION lib EXCLUDE_FROM_ALL)
    install(FILES ${A_HAP} DESTINATION share/velk_applets/hap)
  endif()
endfunction()
