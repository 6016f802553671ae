# Runs the zarposolve program itself: cmake -DSOLVER=... -DWORK=... -P zarposolve_program.cmake
# Checks its exit statuses, and that the usage goes to stderr on a wrong command line and to
# stdout on --help.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(check args expectedstatus outpattern errpattern)
  execute_process(COMMAND ${SOLVER} ${args} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL expectedstatus OR NOT out MATCHES "${outpattern}"
     OR NOT err MATCHES "${errpattern}")
    message(FATAL_ERROR "zarposolve ${args}: exit status ${status} (expected ${expectedstatus})\n"
                        "stdout: ${out}\nstderr: ${err}")
  endif()
endfunction()

# Open the exit at cell 47 from the cannon at 40, then win through it.
string(REPEAT "0" 40 before)
string(REPEAT "0" 352 after)
file(WRITE ${WORK}/open.dat "${before}30000006${after}")
string(REPEAT "0" 400 empty)
file(WRITE ${WORK}/empty.dat "${empty}")

check("" 2 "^$" "^usage: zarposolve ")
check("--nonsense;open.dat" 2 "^$" "^usage: zarposolve ")
check("--help" 0 "^usage: zarposolve " "^$")
check("open.dat" 0 "^open.dat: solvable in 2 clicks: 40 40\n$" "^$")
check("open.dat;empty.dat" 1 "^open.dat: solvable in 2 clicks: 40 40\nempty.dat: unsolvable\n$"
      "^$")
check("missing.dat;open.dat" 2 "^open.dat: solvable" "missing.dat cannot be read")
check("--play;40 40;open.dat" 0 "\n30000007000000000000\n.*\nwon\n$" "^$")
