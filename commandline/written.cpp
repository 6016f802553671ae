#include "written.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace commandline {

bool written(std::string_view program, std::string_view text, std::ostream& out,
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

bool hasstandardoutput(std::string_view program, std::ostream& err) {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) {
        return true;
    }
    err << program << ": the results cannot be written: " << std::strerror(errno) << "\n";
    return false;
}

} // namespace commandline
