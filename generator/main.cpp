// zarpogen: candidate levels that pass the puzzle gates, made in rooms and judged by the
// analysis of their whole graph.
#include "command.h"
#include "processors.h"
#include "written.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

namespace {

std::atomic<bool> interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only set it so");

extern "C" void oninterrupt(int) {
    interrupted.store(true);
}

} // namespace

int main(int argc, char* argv[]) {
    // With no standard output a level file would be opened in its place: say so before a run.
    if (!commandline::hasstandardoutput("zarpogen", std::cerr)) {
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = oninterrupt;
    sigemptyset(&action.sa_mask);
    // Ctrl+C, a closed terminal and a polite kill alike: the run stops and writes what it found.
    for (const int stop : {SIGINT, SIGHUP, SIGTERM}) {
        sigaction(stop, &action, nullptr);
    }
    // A level file that grows past what the process may write fails as a write that is
    // reported, not as the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return generator::gencommand(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                                 commandline::processors(), &interrupted);
}
