// One flying shot, a cell per tick, under the rules: the one stepper of every flight. The game
// window steps it from its timer, a cell per tick; play (play.h) steps it to the end at once
// for the solver, the tests and the benchmarks. Standard library only.
#pragma once

#include "rules.h"

#include <array>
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

    // The first half of a tick: the edge test, the guard and the move, in that order. Here,
    // so that a whole flight's loop inlines it.
    tick move() {
        tick t;
        // The edge test comes first; a direction that is none has no edge, so the guard
        // catches it.
        if (shotdir > left) {
            t.what = tick::kind::baddirection;
            return t;
        }
        const std::int16_t next = neighbours[std::size_t(shotpos)][shotdir];
        if (next < 0) {
            t.what = tick::kind::atedge;
            return t;
        }
        t.left = shotpos;
        shotpos = next;
        std::uint8_t& over = enteredover[static_cast<std::size_t>(shotpos) * 4 + shotdir];
        if (over == now) {
            t.what = tick::kind::looped;
            return t;
        }
        over = now;
        t.what = tick::kind::entered;
        return t;
    }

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
    //
    // Most flights are a few cells long and never change the board they fly over, so nothing
    // is cleared between them: each pair holds the number of the board it was last entered
    // over, and a new flight or a new board takes the next number. The pairs entered over the
    // board as it is now are those that hold its number.
    static constexpr std::size_t pairs = tiles::cellcount * 4;
    using enteredset = std::array<std::uint64_t, pairs / 64>;
    struct seenboard {
        std::uint64_t hash;
        enteredset entered;
    };
    std::array<std::uint8_t, pairs> enteredover{}; // by pair: the number of a board, 0 for none
    std::uint8_t now = 0;                          // the number of the board as it is now
    std::uint64_t boardhash = 0;                   // of the board as it is now
    std::vector<seenboard> earlier; // boards this flight has left, kept only once it changes

    void nextboard();
    void switchboard(std::uint64_t hash);
};

} // namespace rules
