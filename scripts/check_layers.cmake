# Fails when a folder of src/ includes a header of a folder above it.
# Run as: cmake -DSRC=<src folder> -P check_layers.cmake
# A folder may include its own headers and those of folders on a lower level.
set(levels
  data 0
  ui 1 reports 1
  app 2 qtui 2
  ledger 3 forms 3
  masterdata 4
  lookup 5
  stock 6 finance 6 quality 6 stats 6 admin 6
  documents 7 printing 7 periods 7
  product 8)
list(LENGTH levels n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET levels ${i} name)
  list(GET levels ${j} level)
  set(level_${name} ${level})
endforeach()

set(faults "")
file(GLOB folders RELATIVE ${SRC} ${SRC}/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${SRC}/${folder})
    continue()
  endif()
  if(NOT DEFINED level_${folder})
    string(APPEND faults "\n  src/${folder}: a folder without a level in scripts/check_layers.cmake")
    continue()
  endif()
  file(GLOB_RECURSE files ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      if(target STREQUAL folder OR NOT DEFINED level_${target})
        continue()
      endif()
      if(NOT level_${target} LESS level_${folder})
        file(RELATIVE_PATH rel ${SRC} ${file})
        string(APPEND faults "\n  src/${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes of a folder on the same or a higher level:${faults}")
endif()
