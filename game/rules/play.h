// One move with no window: a board click as the game window handles it, with the shot's
// whole flight run at once by the same stepper the window ticks. The solver, zarposolve
// --play, the tests, the benchmarks and the fuzzer all click through here, so a board
// changes the same way in each of them as it does in the game.
#pragma once

#include "flight.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rules {

struct playresult {
    enum class kind : std::uint8_t {
        nothing, // the clicked tile takes no clicks
        played,  // a rail pulled, or a shot flew and stopped (the board may be unchanged)
        won,     // the shot entered the open exit
        badcode, // the shot entered a cell holding no tile code; the game ends there
    } what = kind::nothing;
    std::int16_t shotpos = 0; // for a shot: the cell it ended in
    long cells = 0;           // for a shot: the cells it entered
};

// Clicks cell index of board. Every cell the click changed is appended to changed, in the
// order of the changes; a cell changed twice is appended twice. The flight is the caller's,
// so that its memory is reused from one click to the next.
playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed);

// A cell a shot entered, and the code it held as the shot came in ('\0' past the end of a
// short board).
struct entry {
    std::int16_t cell;
    char code;
};

// The same click, and every cell its shot entered appended to entered, in order: for the
// figures that follow a win's shots. Play itself stays as lean as the search needs it.
playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed, std::vector<entry>& entered);

} // namespace rules
