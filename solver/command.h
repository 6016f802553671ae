// zarposolve's command line, apart from the process around it: the tests call it with their
// own streams.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace search {

// args: the arguments after the program's name. terminal: whether err is a terminal, where a
// long search shows how far it has gone. Returns the exit status.
int solvecommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool terminal);

} // namespace search
