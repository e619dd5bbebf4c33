# Fails when an include in the source tree points up the layers:
#   app/  ->  game/, player/, wordset/  ->  widgets/  ->  base/
# A folder may include from its own layer and the layers below it; nothing
# outside app/ includes app/. A folder that is in no layer fails too, so
# that a new one is placed before it is used.
#   cmake -DSOURCE_DIR=<folder of the layers> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

set(below_base base)
set(below_widgets base widgets)
set(below_game base widgets game player wordset)
set(below_player ${below_game})
set(below_wordset ${below_game})
set(below_app base widgets game player wordset app)

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h.in")
if(NOT files)
    message(FATAL_ERROR "No source files in ${SOURCE_DIR}")
endif()
set(faults "")
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" folder "${file}")
    if(folder STREQUAL file)
        continue() # the top of the tree: the build's own files
    endif()
    if(NOT DEFINED below_${folder})
        string(APPEND faults "${file}: the folder ${folder}/ is in no layer\n")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"/]+)/.*$" "\\1" target "${line}")
        if(NOT target IN_LIST below_${folder})
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
            string(APPEND faults "${file} includes ${included}, which is above it\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that point up the layers:\n${faults}")
endif()
message(STATUS "Every include points down the layers (${SOURCE_DIR})")
