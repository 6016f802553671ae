# The levels we ship: the files named in the table of tests/levelpars.h, each a quoted
# "LEVELn.dat" there. Any other file in levels/ is a level of the player's own, and is never
# installed. tst_levels checks that these names are exactly the table's rows.
#
#   zarpo_shipped_levels(<variable>): sets the variable to the file names, in the table's order.

set(ZARPO_LEVELPARS ${CMAKE_CURRENT_LIST_DIR}/../tests/levelpars.h)

function(zarpo_shipped_levels out)
  # A new row must configure the build again, or it would not be installed.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZARPO_LEVELPARS})
  file(READ ${ZARPO_LEVELPARS} table)
  string(REGEX MATCHALL "\"LEVEL[0-9]+\\.dat\"" names "${table}")
  list(TRANSFORM names REPLACE "\"" "")
  list(REMOVE_DUPLICATES names)
  if(NOT names)
    message(FATAL_ERROR "${ZARPO_LEVELPARS} names no level to ship")
  endif()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
