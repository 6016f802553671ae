// The rules of the shot and of board clicks, applied to a level string: what a tile does to a
// shot that enters it, and what a click on a board cell does. The tables they apply are in
// rulebook.h. Works on the level string alone, with the standard library only, so the game
// window, the tests and the solver share this one copy of the rules.
//
// The rules are callee, never caller: they change the level string in place and report
// which cells they changed and which the window must redraw, in the order it must redraw
// them. They know nothing of pictures, timers or windows.
#pragma once

#include "rulebook.h"
#include "tiles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rules {

// The board's neighbour table, by direction up, right, down, left: a shot never wraps.
using tiles::neighbours;
static_assert(up == 0 && right == 1 && down == 2 && left == 3);

// Whether the next cell from p (a cell of the board) in direction d lies off the board. A direction
// outside 0..3 has no next cell to test; the flight guards it separately.
constexpr bool offboard(std::int16_t p, std::uint8_t d) {
    return d <= left && neighbours[std::size_t(p)][d] < 0;
}

// The neighbour of p in direction d (0..3), or nothing when it is off the board.
constexpr std::optional<std::int16_t> neighbour(std::int16_t p, std::uint8_t d) {
    const std::int16_t q = neighbours[std::size_t(p)][d & 3];
    return q < 0 ? std::nullopt : std::optional<std::int16_t>(q);
}

// At most two cells, in the order they were touched.
struct touchedcells {
    std::array<std::int16_t, 2> at{};
    std::uint8_t count = 0;

    void add(std::int16_t cell) { at[count++] = cell; }
    const std::int16_t* begin() const { return at.data(); }
    const std::int16_t* end() const { return at.data() + count; }
    bool empty() const { return count == 0; }
};

// A hit changes no cell but the one the shot entered and the one ahead of it, its neighbour
// in the direction of travel, which only a push changes. A shot that goes on changes no cell
// but its own. Small and flat, so that it stays in registers: it is made for every cell a
// shot enters.
struct hitresult {
    outcome result = outcome::stops;
    std::uint8_t shotdir = 0;  // the direction the shot flies on in, turned by mirrors
    bool changed = false;      // the tile entered took another code
    bool changedahead = false; // the cell ahead took another code
    std::int16_t redrawn = -1; // the cell the window must redraw now, or -1
};

// The shot has just entered cell p moving in direction d (0..3): the tile there acts.
hitresult hittile(std::string& datafile, std::int16_t p, std::uint8_t d);

// The first cell in reading order that holds a cannon, fixed or on a rail; nothing when no
// cell of the board does.
std::optional<std::int16_t> firstcannon(const std::string& datafile);

struct clickresult {
    enum class kind : std::uint8_t { nothing, fire, railpull } action = kind::nothing;
    std::uint8_t shotdir = 0; // for a fire: the cannon's direction
    std::int16_t shotpos = 0; // the clicked cell, or for a rail pull the last cell walked
    touchedcells redrawn;     // for a rail pull: the cannon's old cell, then the clicked cell
};

// A click on cell index (a cell of the board) of a board that is not locked by a win.
//
// A rail pull walks along an unbroken run of rail from the clicked cell, first forward
// (right on a horizontal rail, down on a vertical one), then backward. The first cannon of
// the rail's kinds found right after the run is pulled onto the clicked cell. A walk never
// leaves its row (horizontal) or the board (vertical), and ends after its first move, so a
// second cannon further along is not pulled over the first.
clickresult click(std::string& datafile, std::int16_t index);

} // namespace rules
