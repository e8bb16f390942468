# The shared core's layers (applets/common), lowest first: a folder builds
# only on the folders of the layers before its own and on its own folder.
# Folders in one entry are peers and include nothing of each other.
#
#   engine <- image_path <- rows <- {area_trigger, line_scan} <- recipe
#
# Included, this file only names the order (VELK_CORE_LAYERS and
# VELK_CORE_FOLDERS). Run as a script,
#   cmake -DCORE_DIR=<applets/common> [-DSTAMP=<file>] -P CheckLayers.cmake
# it reads every quoted include of the core's sources and fails, naming the
# file and line, on an include of a core header that names no folder (only
# applets/common is on the include path) or whose folder is not below the
# including file's own; with STAMP it touches that file when all is well.
set(VELK_CORE_LAYERS engine image_path rows "area_trigger line_scan" recipe)
set(VELK_CORE_FOLDERS)
foreach(layer IN LISTS VELK_CORE_LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  list(APPEND VELK_CORE_FOLDERS ${folders})
endforeach()

if(NOT CMAKE_SCRIPT_MODE_FILE OR NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()
cmake_minimum_required(VERSION 3.20)

if(NOT CORE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake: CORE_DIR names no directory")
endif()
get_filename_component(root "${CORE_DIR}/../.." ABSOLUTE)

# The layer of each folder, and the folder of each core header by its name.
set(index 0)
foreach(layer IN LISTS VELK_CORE_LAYERS)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
set(order)
foreach(layer IN LISTS VELK_CORE_LAYERS)
  if(layer MATCHES " ")
    string(REPLACE " " ", " layer "{${layer}}")
  endif()
  list(APPEND order "${layer}")
endforeach()
string(REPLACE ";" " <- " order "${order}")

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CORE_DIR}" "${CORE_DIR}/*")
set(problems)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${CORE_DIR}/${entry}" AND NOT DEFINED layer_of_${entry})
    list(APPEND problems "applets/common/${entry}: a folder of no layer (add it to VELK_CORE_LAYERS in cmake/CheckLayers.cmake)")
  endif()
endforeach()
foreach(folder IN LISTS VELK_CORE_FOLDERS)
  file(GLOB headers RELATIVE "${CORE_DIR}/${folder}" "${CORE_DIR}/${folder}/*.h")
  foreach(header IN LISTS headers)
    set(folder_of_${header} ${folder})
  endforeach()
endforeach()

foreach(folder IN LISTS VELK_CORE_FOLDERS)
  set(own ${layer_of_${folder}})
  file(GLOB sources RELATIVE "${CORE_DIR}" "${CORE_DIR}/${folder}/*.h" "${CORE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(READ "${CORE_DIR}/${source}" text)
    # Each quoted include, with the text before it to count its line.
    set(rest "${text}")
    set(line 1)
    while(TRUE)
      string(REGEX MATCH "(^|\n)[ \t]*#[ \t]*include[ \t]*\"([^\"\n]*)\"" found "${rest}")
      if(NOT found)
        break()
      endif()
      set(name "${CMAKE_MATCH_2}")
      string(FIND "${rest}" "${found}" at)
      string(LENGTH "${found}" length)
      math(EXPR cut "${at} + ${length}")
      string(SUBSTRING "${rest}" 0 ${cut} before)
      string(REGEX MATCHALL "\n" newlines "${before}")
      list(LENGTH newlines count)
      math(EXPR line "${line} + ${count}")
      string(SUBSTRING "${rest}" ${cut} -1 rest)

      set(at "applets/common/${source}:${line}")
      if(name MATCHES "^([^/]+)/")
        set(target ${CMAKE_MATCH_1})
        if(DEFINED layer_of_${target} AND NOT target STREQUAL folder)
          set(theirs ${layer_of_${target}})
          if(theirs EQUAL own)
            list(APPEND problems "${at}: includes \"${name}\": ${target} is beside ${folder}, not below it (the order is ${order})")
          elseif(theirs GREATER own)
            list(APPEND problems "${at}: includes \"${name}\": ${target} is above ${folder} (the order is ${order})")
          endif()
        endif()
      elseif(DEFINED folder_of_${name})
        list(APPEND problems "${at}: includes \"${name}\" without its folder: write \"${folder_of_${name}}/${name}\"")
      endif()
    endwhile()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  string(REPLACE ";" "\n" problems "${problems}")
  message(FATAL_ERROR "The shared core's includes run against its layers (${count}):\n${problems}\n")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
