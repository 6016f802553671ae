// zarposolve's command line, apart from the process around it: the tests call it with their
// own streams.
#pragma once

#include "search.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace search {

// args: the arguments after the program's name. terminal: whether err is a terminal, where a
// long search shows how far it has gone. Returns the exit status.
int solvecommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool terminal);

// What zarposolve says of one level's result: the line on out, or the reason on err; returns
// the exit status it makes.
int report(const std::string& name, const result& res, std::ostream& out, std::ostream& err);

} // namespace search
