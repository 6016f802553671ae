// What the command-line programs share: numbers read whole from their arguments, and what they
// print on standard output reaching the file or pipe behind it, or the program saying why not
// and failing (a full disk, /dev/full or a closed output is a failure, never a run that merely
// printed nothing).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

namespace search {

// The number the whole of text spells, or nothing: no sign or space around it, no other
// character after it.
template <typename number> std::optional<number> parsenumber(std::string_view text) {
    number n{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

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
