# Runs the zarposolve program itself: cmake -DSOLVER=... -DWORK=... -P zarposolve_program.cmake
# Checks its exit statuses, and that the usage goes to stderr after what is wrong with a wrong
# command line, and to stdout on --help.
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

check("" 2 "^$" "^zarposolve: no level file given\nusage: zarposolve ")
check("--nonsense;open.dat" 2 "^$" "^zarposolve: unknown option --nonsense\nusage: zarposolve ")
check("--help" 0 "^usage: zarposolve " "^$")
check("open.dat" 0 "^open.dat: solvable in 2 clicks: 40 40\n$" "^$")
check("open.dat;empty.dat" 1 "^open.dat: solvable in 2 clicks: 40 40\nempty.dat: unsolvable\n$"
      "^$")
check("missing.dat;open.dat" 2 "^open.dat: solvable" "missing.dat cannot be read")
check("--play;40 40;open.dat" 0 "\n30000007000000000000\n.*\nwon\n$" "^$")

# Files no editor made: each is told of on stderr, and the file after it is still solved.
file(MAKE_DIRECTORY ${WORK}/folder.dat)
file(CREATE_LINK /proc/self/mem ${WORK}/failingreads.dat SYMBOLIC)
file(CREATE_LINK /dev/zero ${WORK}/endless.dat SYMBOLIC)
file(WRITE ${WORK}/zero.dat "")
file(WRITE "${WORK}/Nível ñ.dat" "${before}30000006${after}")
check("folder.dat;open.dat" 2 "^open.dat: solvable" "^zarposolve: folder.dat cannot be read: Is a directory\n$")
check("failingreads.dat;open.dat" 2 "^open.dat: solvable"
      "^zarposolve: failingreads.dat cannot be read: Input/output error\n$")
check("endless.dat;open.dat" 2 "^open.dat: solvable"
      "^zarposolve: endless.dat cannot be read: Is a device, not a regular file\n$")
check("zero.dat;open.dat" 2 "^open.dat: solvable" "zero.dat: cell 0 is missing")
check("Nível ñ.dat" 0 "^Nível ñ.dat: solvable in 2 clicks: 40 40\n$" "^$")
