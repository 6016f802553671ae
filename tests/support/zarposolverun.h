// zarposolve's command run in the test's own process, with streams of its own.
#pragma once

#include <string>
#include <vector>

struct zarposolverun {
    int status;
    std::string out;
    std::string err;
};

// args: the arguments after the program's name. terminal: whether stderr is to be taken for
// a terminal, where a long search shows how far it has gone.
zarposolverun runzarposolve(const std::vector<std::string>& args, bool terminal = false);
