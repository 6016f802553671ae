# The levels we ship: the files named in the file column of levelset.tsv, LEVEL1.dat,
# LEVEL2.dat, ... in order. Any other file in levels/ is a level of the player's own, and is
# never installed. The level core's reader checks the rest of each line; tst_levels checks
# that these names are exactly the table's rows.
#
#   zarpo_shipped_levels(<variable>): sets the variable to the file names, in the table's order.

set(ZARPO_LEVELSET ${CMAKE_CURRENT_LIST_DIR}/../levelset.tsv)

function(zarpo_shipped_levels out)
  # A new row must configure the build again, or it would not be installed.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZARPO_LEVELSET})
  file(READ ${ZARPO_LEVELSET} table)
  # Only the first column is wanted: the characters a CMake list treats specially go first.
  string(REGEX REPLACE "[][;\\\\\r]" "" table "${table}")
  string(REPLACE "\n" ";" lines "${table}")
  set(names)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(number EQUAL 1)
      if(NOT line MATCHES "^file\ttitle\tpar\t")
        message(FATAL_ERROR "${ZARPO_LEVELSET} line 1: not the header of the table")
      endif()
      continue()
    endif()
    if(line STREQUAL "")
      continue()
    endif()
    string(FIND "${line}" "\t" tab)
    string(SUBSTRING "${line}" 0 ${tab} name)
    list(LENGTH names count)
    math(EXPR count "${count} + 1")
    if(NOT name STREQUAL "LEVEL${count}.dat")
      message(FATAL_ERROR
              "${ZARPO_LEVELSET} line ${number}: the file ${name} where LEVEL${count}.dat belongs")
    endif()
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${ZARPO_LEVELSET} names no level to ship")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
