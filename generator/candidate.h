// A candidate level: a room, the board that holds it, and the theme it is about; and the
// changes that make one candidate from another.
#pragma once

#include "rng.h"
#include "room.h"
#include "theme.h"

#include <cstdint>
#include <string>
#include <vector>

namespace generator {

struct candidate {
    room shape;
    std::string board; // 400 tile codes
    theme about;
};

// A new room of a random shape with a few random pieces of the theme; with any theme, it
// draws a theme of its own.
candidate newcandidate(const theme& runtheme, rng& r);

// One to three random changes: a piece added, moved, removed or changed, a wall added or
// removed inside the room, the room reshaped, or the exit moved. Afterwards the candidate
// holds every code of its theme and something to fire.
void mutate(candidate& c, rng& r);

// The cells inside the room that hold a piece but a rail, which goes with its cannons.
std::vector<std::int16_t> pieces(const candidate& c);

// The cells of the rail cannon or rail at cell and of the straight run of rail it belongs
// to, so that a rail and its cannons move and go as one; none for a cell that holds neither.
std::vector<std::int16_t> railgroup(const std::string& board, std::int16_t cell);

} // namespace generator
