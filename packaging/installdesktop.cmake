# Installs the desktop entries, run by `cmake --install`. Their Exec lines name the launcher by
# its full installed path, which is known only now: `--prefix` may differ from the configured
# prefix. The path is quoted and escaped as desktop entries want it, so that a prefix with
# spaces, quotes, dollars or percent signs still starts the launcher.
#
# Set before including: ZARPO_PACKAGING (this folder), ZARPO_STAGE (a scratch folder),
# ZARPO_BINDIR and ZARPO_APPLICATIONS (install folders, relative to the prefix or absolute).

foreach(dir BINDIR APPLICATIONS)
  if(IS_ABSOLUTE "${ZARPO_${dir}}")
    set(${dir} "${ZARPO_${dir}}")
  else()
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${ZARPO_${dir}}")
  endif()
endforeach()

set(launcher "${BINDIR}/zarpo-launch")
if(launcher MATCHES "[\n\r]")
  message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a line end: ${launcher}")
endif()
# Inside a quoted argument a backslash, a double quote, a backquote and a dollar sign are escaped
# with a backslash; then the value as a whole doubles every backslash, and a percent sign is
# written twice so that it is no field code.
string(REPLACE "\\" "\\\\" quoted "${launcher}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(ZARPO_LAUNCHER_EXEC "\"${quoted}\"")

set(entries "")
foreach(id io.github.zarpo.Zarpo io.github.zarpo.ZarpoEdit)
  configure_file("${ZARPO_PACKAGING}/${id}.desktop.in" "${ZARPO_STAGE}/${id}.desktop" @ONLY)
  list(APPEND entries "${ZARPO_STAGE}/${id}.desktop")
endforeach()
file(INSTALL DESTINATION "${APPLICATIONS}" TYPE FILE FILES ${entries})
