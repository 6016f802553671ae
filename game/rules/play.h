// One move with no window: a board click as the game window handles it, with the shot's
// whole flight run at once by the same stepper the window ticks. The solver, zarposolve
// --play, the tests, the benchmarks, the fuzzer and the generator all click through here, so
// a board changes the same way in each of them as it does in the game.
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

// Told of what a click does as it does it: a rail click's pull, and each hit of the shot's
// flight, with the board as the shot finds it, before the tile in cell acts on a shot moving
// in dir. This one is told nothing, and costs nothing.
struct unwatched {
    void pulled(const clickresult&) {}
    void hit(const std::string& /*board*/, std::int16_t /*cell*/, std::uint8_t /*dir*/) {}
};

// Clicks cell index of board. Every cell the click changed is appended to changed, in the
// order of the changes; a cell changed twice is appended twice. The flight is the caller's,
// so that its memory is reused from one click to the next.
playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed);

// The same, with a watcher told of the click as it goes (see unwatched).
template <class watcher>
playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed, watcher& watch) {
    playresult result;
    const clickresult click = rules::click(board, index);
    switch (click.action) {
    case clickresult::kind::nothing:
        return result;
    case clickresult::kind::railpull:
        result.what = playresult::kind::played;
        changed.insert(changed.end(), click.redrawn.begin(), click.redrawn.end());
        watch.pulled(click);
        return result;
    case clickresult::kind::fire:
        break;
    }
    // The window's ticks, one after another: the edge test, the guard and the move, then the
    // tile. A shot that would only go round again stops in the cell it moved into, as in the
    // game.
    result.what = playresult::kind::played;
    shot.start(index, click.shotdir);
    while (shot.move().what == flight::tick::kind::entered) {
        ++result.cells;
        const std::int16_t p = shot.shotpos;
        const std::uint8_t d = shot.shotdir;
        watch.hit(static_cast<const std::string&>(board), p, d);
        const hitresult hit = shot.hit(board);
        if (hit.changed) {
            changed.push_back(p);
        }
        if (hit.changedahead) {
            changed.push_back(neighbours[std::size_t(p)][d]);
        }
        if (hit.result == outcome::goeson) {
            continue;
        }
        if (hit.result == outcome::won) {
            result.what = playresult::kind::won;
        } else if (hit.result == outcome::badcode) {
            result.what = playresult::kind::badcode;
        }
        break;
    }
    result.shotpos = shot.shotpos;
    return result;
}

} // namespace rules
