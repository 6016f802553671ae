// zarposolve: the fewest clicks that win each level file, or a replay of clicks.
#include "solvecommand.h"
#include "written.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char* argv[]) {
    // With no standard output, the first level file opened would take its place: say so
    // before any search, which could only end in results that cannot be written.
    if (!commandline::hasstandardoutput("zarposolve", std::cerr)) {
        return 2;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    return search::solvecommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
