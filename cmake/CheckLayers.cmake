# Build-time check of the library layering: no source under LAYER_DIR may include a header of
# a folder in FORBIDDEN (comma-separated top-level folders above it). Writes STAMP on success.
#
#   cmake -DLAYER_DIR=<dir> -DLAYER_NAME=<target> -DFORBIDDEN=battle,lobby -DSTAMP=<file>
#         -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" forbidden "${FORBIDDEN}")
file(GLOB_RECURSE sources "${LAYER_DIR}/*.h" "${LAYER_DIR}/*.cpp")
set(violations "")
foreach(source ${sources})
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" folder "${line}")
    if(folder IN_LIST forbidden)
      file(RELATIVE_PATH shown "${LAYER_DIR}/.." "${source}")
      string(STRIP "${line}" line)
      string(APPEND violations "\n  ${shown}: ${line}")
    endif()
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR
    "${LAYER_NAME} may not include ${FORBIDDEN} (a library sits above it); give the lower "
    "side an interface that the upper side implements instead:${violations}")
endif()
file(TOUCH "${STAMP}")
