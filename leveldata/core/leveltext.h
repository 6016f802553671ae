// A board as text, for the clipboard: 20 lines of 20 tile codes written out, and such a text
// (or one run of 400 codes) read back into a level string, with the reason and the place
// when it is no board. Standard library only.
#pragma once

#include <string>
#include <string_view>

namespace leveltext {

// The board as 20 lines of 20 codes, each ending with a line feed. A cell that a short level
// lacks, or that holds a character that does not print, shows as '?'.
std::string boardlines(std::string_view level);

struct readresult {
    bool ok = false;
    std::string level; // 400 tile codes when ok
    std::string error; // why the text is no board, and where, when !ok
};

// Reads 20 lines of 20 codes, or 400 codes in one line. "/" is left out wherever it stands,
// as in a level file; lines end with LF or CRLF, and blank lines at the end are no rows. A
// character that is none of the 25 codes is refused with its line and column, both counted
// from 1 in characters of the text as written (the text is UTF-8).
readresult readboard(std::string_view text);

} // namespace leveltext
