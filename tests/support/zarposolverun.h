// zarposolve's command run in the test's own process, with streams of its own. A test that
// runs it links zarpo_solvecommand, so that the rest of the support links no solver.
#pragma once

#include "solvecommand.h"

#include <sstream>
#include <string>
#include <vector>

struct zarposolverun {
    int status;
    std::string out;
    std::string err;
};

// args: the arguments after the program's name. terminal: whether stderr is to be taken for
// a terminal, where a long search shows how far it has gone.
inline zarposolverun runzarposolve(const std::vector<std::string>& args, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = search::solvecommand(args, out, err, terminal);
    return {status, out.str(), err.str()};
}
