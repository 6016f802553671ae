# Draws every picture afresh and checks that the committed folder holds exactly the same GIF
# files, byte for byte: none changed, none missing, none left over that the tool no longer draws.
#
#   cmake -DTOOL=<drawpictures> -DDRAWN=<scratch folder> -DCOMMITTED=<pictures folder>
#         -P comparepictures.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var TOOL DRAWN COMMITTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "comparepictures.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${DRAWN}")
execute_process(COMMAND "${TOOL}" "${DRAWN}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()

file(GLOB drawn RELATIVE "${DRAWN}" "${DRAWN}/*.gif")
file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.gif")
if(NOT drawn)
  message(FATAL_ERROR "${TOOL} wrote no pictures into ${DRAWN}")
endif()

set(faults "")
foreach(name IN LISTS drawn)
  if(NOT EXISTS "${COMMITTED}/${name}")
    list(APPEND faults "${name} is missing")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DRAWN}/${name}"
                          "${COMMITTED}/${name}" RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND faults "${name} differs from what the tool draws")
  endif()
endforeach()
foreach(name IN LISTS committed)
  if(NOT name IN_LIST drawn)
    list(APPEND faults "${name} is no picture the tool draws")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "The pictures in ${COMMITTED} are out of date:\n  ${report}\n"
                      "Redraw them with: drawpictures ${COMMITTED}")
endif()
list(LENGTH drawn count)
message(STATUS "All ${count} pictures in ${COMMITTED} are as the tool draws them")
