// One flying shot, a cell per tick, under the rules: the one stepper of every flight. The game
// window steps it from its timer, a cell per tick; play (play.h) steps it to the end at once
// for the solver, the tests and the benchmarks. Standard library only.
#pragma once

#include "rules.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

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
            looped,       // moved into a cell it already entered the same way over the same board
            entered,      // moved one cell: the tile there acts next, through hit()
        } what = kind::atedge;
        std::int16_t left = 0; // for looped and entered: the cell the shot left
    };

    // The first half of a tick: the edge test, the guard and the move, in that order.
    tick move();

    // The second half, after entered: the tile the shot is in acts on it. A shot that does
    // not go on has ended; start begins the next one.
    hitresult hit(std::string& datafile);

private:
    // A shot that enters a cell in a direction it entered it before, over the same board,
    // goes on repeating itself for ever. A shot fired from a cannon cannot do that (it
    // would have to come back through its cannon, which stops it), but a flight started
    // anywhere else can, and paths that switch back and forth bring an earlier board back.
    // Each board the flight has seen is told apart by a hash kept up to date from the cells
    // the rules change; beside it, the cell and direction pairs entered over that board.
    using enteredset = std::bitset<400 * 4>;
    struct seenboard {
        std::uint64_t hash;
        enteredset entered;
    };
    enteredset entered;             // over the board as it is now
    std::uint64_t boardhash = 0;    // of the board as it is now
    std::vector<seenboard> earlier; // boards this flight has left, kept only once it changes

    void switchboard(std::uint64_t hash);
};

} // namespace rules
