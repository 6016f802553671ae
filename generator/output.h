// What a run leaves: a level file for each level it found, and a line of figures for each.
#pragma once

#include "archive.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace generator {

// The file name of a level found in a run of seed: the seed, the theme, the par and the room
// size, so that the levels of one run never share a name, e.g. "gen1-cs-par09-small.dat".
std::string filename(const elite& e, std::uint64_t seed);

// One line of its figures, without the line end.
std::string figuresline(std::string_view name, const elite& e);

struct writeresult {
    bool ok = false;
    std::string error; // the system's reason when !ok
};

// Creates or replaces the file with exactly the bytes of the level, no line end. The bytes go
// to a new file beside it, flushed to the disk, then renamed over it, so a write that fails
// or is cut short leaves an older file whole and no stray file behind.
writeresult writelevel(const std::string& path, std::string_view level);

} // namespace generator
