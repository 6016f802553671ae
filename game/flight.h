// One flying shot, a cell per tick, under the rules. Standard library only: the game window
// drives it from its timer; the solver and the benchmarks drive it in a loop.
#pragma once

#include "rules.h"

#include <bitset>
#include <cstdint>
#include <string>

namespace rules {

class flight {
public:
    std::int16_t shotpos = 0;
    std::uint8_t shotdir = 0;

    // A cannon at pos fires in direction dir.
    void start(std::int16_t pos, std::uint8_t dir);

    struct tick {
        enum class kind : std::uint8_t {
            atedge,       // the next cell is off the board: the shot ends where it is
            baddirection, // shotdir is no direction; nothing was changed
            looped,  // moved into a cell it already entered the same way over the same board
            entered, // moved one cell: the tile there acts next, through hit()
        } what = kind::atedge;
        std::int16_t left = 0; // for looped and entered: the cell the shot left
    };

    // The first half of a tick: the edge test, the guard and the move, in that order.
    tick move();

    // The second half, after entered: the tile the shot is in acts on it.
    hitresult hit(std::string& datafile);

private:
    // A shot that enters a cell in a direction it already entered it during this flight,
    // with the board unchanged since, would go on repeating itself. A shot fired from a
    // cannon cannot do that (it would have to come back through the cannon, which stops
    // it), but nothing else then guards the game from a flight without end.
    std::bitset<400 * 4> entered;
};

// Flies a shot from a cannon at pos in direction dir until it ends, with no window.
struct flightend {
    flight::tick::kind how = flight::tick::kind::atedge; // how the last tick went
    outcome last = outcome::stops; // for entered: stops, won or badcode
    std::int16_t shotpos = 0;
    long steps = 0; // cells entered
};
flightend fly(std::string& datafile, std::int16_t pos, std::uint8_t dir);

} // namespace rules
