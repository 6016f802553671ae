# Makes sure comparepictures.cmake would notice stale pictures: it must pass an exact copy of
# what the tool draws and fail a copy with one picture changed, one missing or one left over.
#
#   cmake -DTOOL=<drawpictures> -DWORK=<scratch folder> -P comparepictures_selftest.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var TOOL WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "comparepictures_selftest.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${TOOL}" "${WORK}/fresh" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${result}")
endif()
file(GLOB names RELATIVE "${WORK}/fresh" "${WORK}/fresh/*.gif")
list(GET names 0 first)
list(GET names 1 second)

function(copyfresh folder)
  file(COPY "${WORK}/fresh/" DESTINATION "${WORK}/${folder}")
endfunction()

copyfresh(exact)
copyfresh(changed)
file(COPY_FILE "${WORK}/fresh/${second}" "${WORK}/changed/${first}")
copyfresh(missing)
file(REMOVE "${WORK}/missing/${first}")
copyfresh(leftover)
file(COPY_FILE "${WORK}/fresh/${first}" "${WORK}/leftover/old${first}")

set(faults "")
foreach(case exact changed missing leftover)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DTOOL=${TOOL}" "-DDRAWN=${WORK}/drawn" "-DCOMMITTED=${WORK}/${case}"
            -P "${CMAKE_CURRENT_LIST_DIR}/comparepictures.cmake"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(case STREQUAL "exact" AND NOT result EQUAL 0)
    list(APPEND faults "the check fails an exact copy")
  elseif(NOT case STREQUAL "exact" AND result EQUAL 0)
    list(APPEND faults "the check passes a folder with a picture ${case}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "comparepictures.cmake is broken:\n  ${report}")
endif()
