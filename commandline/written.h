// What the command-line programs print on standard output reaching the file or pipe behind
// it, or the program saying why not and failing (a full disk, /dev/full or a closed output is
// a failure, never a run that merely printed nothing).
#pragma once

#include <ostream>
#include <string_view>

namespace commandline {

// Writes text through to out; when it cannot, tells err why, as PROGRAM: ..., and gives false.
bool written(std::string_view program, std::string_view text, std::ostream& out, std::ostream& err);

// Whether the process has a standard output. Without one, the first file the program opens
// would take its place, and results meant for the output would land in that file.
bool hasstandardoutput(std::string_view program, std::ostream& err);

} // namespace commandline
