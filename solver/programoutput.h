// What a command-line program prints on its standard output reaches the file or pipe behind
// it, or the program says why not and fails: a full disk, /dev/full or a closed output is a
// failure, never a run that merely printed nothing.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>

namespace search {

// Writes text through to out; when it cannot, tells err why, as PROGRAM: ..., and gives false.
inline bool written(std::string_view program, std::string_view text, std::ostream& out,
                    std::ostream& err) {
    errno = 0;
    out << text << std::flush;
    if (out) {
        return true;
    }
    const int why = errno;
    err << program << ": the results cannot be written: "
        << (why != 0 ? std::strerror(why) : "the output failed") << "\n";
    return false;
}

// Whether the process has a standard output. Without one, the first file the program opens
// would take its place, and results meant for the output would land in that file.
inline bool hasstandardoutput(std::string_view program, std::ostream& err) {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) {
        return true;
    }
    err << program << ": the results cannot be written: " << std::strerror(errno) << "\n";
    return false;
}

} // namespace search
