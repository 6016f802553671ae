// A line of progress on a terminal that a long run keeps rewriting, at most ten times a
// second, and wipes when it ends; nothing at all where the stream is no terminal, so that a
// log or a pipe holds only results.
#pragma once

#include <chrono>
#include <ostream>
#include <string_view>

namespace commandline {

class terminalline {
public:
    // quiet: how long a run goes before its line first shows, so that quick runs show none.
    terminalline(std::ostream& err, bool terminal, std::chrono::milliseconds quiet = {})
        : err(err), terminal(terminal), quiet(quiet) {}
    ~terminalline();
    terminalline(const terminalline&) = delete;
    terminalline& operator=(const terminalline&) = delete;

    // Whether a new line should be shown now; when it is, show must follow.
    bool due(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

    void show(std::string_view text);

private:
    std::ostream& err;
    bool terminal;
    std::chrono::milliseconds quiet;
    bool shownonce = false;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown; // when the line was last written
};

} // namespace commandline
