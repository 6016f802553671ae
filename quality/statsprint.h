// The figures of a level written out: a block for a person to read, or one line of JSON for a
// program. zarposolve --stats prints them; a generator can print its candidates the same way.
#pragma once

#include "analysis.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace quality {

// A block of lines: the file's name, then a line a figure.
void printblock(std::ostream& out, std::string_view file, const figures& f);

// One JSON object on one line: file, par, win, boards, complete, dead, wins, families, traps,
// random3, random10, deadwood, runs, then the figures of the room and the win (winprint.h).
// par is null when no win was found; the figures after complete are null when the whole graph
// was not seen, and deadwood when it was not asked for.
void printjson(std::ostream& out, std::string_view file, const figures& f);

// A JSON number: the shortest form that reads back as the same double.
std::string jsonnumber(double value);

// A JSON string, quotes included: '"', '\' and control characters escaped, and each byte that
// is not part of a well-formed UTF-8 character written as U+FFFD.
std::string jsonstring(std::string_view text);

} // namespace quality
