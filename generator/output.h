// What a run leaves: a level file for each level it found, and a line of figures for each.
#pragma once

#include "archive.h"
#include "levelwriter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace generator {

// The file name of a level found in a run of seed: the seed, the theme, the par and the room
// size, so that the levels of one run never share a name, e.g. "gen1-cs-par09-small.dat".
std::string filename(const elite& e, std::uint64_t seed);

// One line of its figures, without the line end.
std::string figuresline(std::string_view name, const elite& e);

// A level file written into folder under name, or, where a file is there under it (a level
// of an earlier run, perhaps edited since), under the first free name numbered from 2 on,
// "gen1-cs-par09-small-2.dat": a file that is there is never replaced.
struct placed {
    std::string name; // the name it was written under, or tried last
    levelfile::writeresult result;
};
inline constexpr int mostnumbered = 1000;
placed writefree(const std::string& folder, const std::string& name, std::string_view level);

} // namespace generator
