// zarpogen's command line, apart from the process around it: the tests call it with their own
// streams.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace generator {

// args: the arguments after the program's name. threads: how many to use unless --threads
// says. terminal: whether err is a terminal, where the run shows how far it has gone.
// interrupt: set by Ctrl+C; the run then writes what it found. Returns the exit status.
int gencommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool terminal, unsigned threads, const std::atomic<bool>* interrupt);

} // namespace generator
