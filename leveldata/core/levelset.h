// The table of the levels we ship, levelset.tsv beside levels/ and pictures/: a header line,
// then one line per level in playing order, its columns separated by tabs, in UTF-8. The
// level files themselves hold their 400 tile codes and nothing else; what a level is called
// and what it is meant to be live here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace levelset {

inline constexpr const char* tablefile = "levelset.tsv";
inline constexpr std::string_view header = "file\ttitle\tpar\tkind\tidea\tteaches\twrong\tdecoys";

enum class levelkind : std::uint8_t { tutorial, puzzle, showpiece };

struct level {
    std::string file;  // LEVELn.dat, n its place in the set counted from 1
    std::string title; // what the player knows it by; no two alike
    int par = 0;       // the fewest clicks that win it
    levelkind kind = levelkind::puzzle;
    std::string idea;    // the one thought the player must have to win it
    std::string teaches; // tutorial: the tile codes it introduces; may be empty
    std::string wrong;   // tutorial: the clicks of the wrong way its idea warns against, cells
                         // separated by spaces; may be empty
    std::string decoys;  // cells of deliberate decoys, separated by spaces; may be empty
};

struct readresult {
    bool ok = false;
    std::vector<level> levels; // in the table's order
    std::string error;         // for a person, naming the line, when !ok
};

// The table from its text. Line ends may be LF or CRLF. An error names the line: a column
// count other than eight, an empty file, title or idea, a par that is no whole number above
// 0, a kind that is none of tutorial, puzzle, showpiece, a file named twice, or a file that
// is not LEVELn.dat at the n-th row; text that is not UTF-8, a wrong header, or no level.
readresult parse(std::string_view text);

// The table in the file at path; a file that cannot be read is an error with the reason.
readresult read(const std::string& path = tablefile);

std::string_view kindname(levelkind kind);

} // namespace levelset
