// zarposolve: the fewest clicks that win each level file, or a replay of clicks.
#include "command.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return search::solvecommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
