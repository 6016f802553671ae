// The rule book: what each tile does when it is clicked, when a shot enters it and when a
// shot pushes it, as tables. The rules apply them to a level string; the solver reads them to
// know which codes a cell can ever come to hold. A new tile or a changed rule is written here,
// once, and the game, its hints, the editor's Check and zarposolve all follow it.
#pragma once

#include "tiles.h"

#include <array>
#include <cstdint>

namespace rules {

// Directions of the shot, as stored in shotdir.
enum : std::uint8_t { up = 0, right = 1, down = 2, left = 3 };

enum class outcome : std::uint8_t { goeson, stops, won, badcode };

// ---- Clicks ------------------------------------------------------------------------------

// A rail, and the rail cannons that ride it. A click on the rail pulls the first of them found
// where its unbroken run from the clicked cell ends, forward first, then backward.
struct rail {
    char code;
    std::uint8_t forward;
    std::uint8_t backward;
    char first; // the cannon looked for first where the run ends
    char second;
};
inline constexpr std::array<rail, 2> rails{{
    {tiles::code::hrail, right, left, tiles::code::cannonrailu, tiles::code::cannonraild},
    {tiles::code::vrail, down, up, tiles::code::cannonraill, tiles::code::cannonrailr},
}};

constexpr bool israil(char c) {
    for (const rail& r : rails) {
        if (r.code == c) {
            return true;
        }
    }
    return false;
}

// The rail a code is, or null.
constexpr const rail* railof(char c) {
    for (const rail& r : rails) {
        if (r.code == c) {
            return &r;
        }
    }
    return nullptr;
}

inline constexpr std::uint8_t nodirection = 0xff;

// By code: the direction a cannon of that code fires in, or nodirection for a tile that does
// not fire.
inline constexpr auto firedirections = [] {
    namespace code = tiles::code;
    std::array<std::uint8_t, 256> fires{};
    fires.fill(nodirection);
    const auto set = [&](char c, std::uint8_t d) { fires[static_cast<unsigned char>(c)] = d; };
    set(code::cannonup, up);
    set(code::cannonright, right);
    set(code::cannondown, down);
    set(code::cannonleft, left);
    set(code::cannonrailu, up);
    set(code::cannonraild, down);
    set(code::cannonrailr, right);
    set(code::cannonraill, left);
    return fires;
}();

constexpr std::uint8_t firedirection(char c) {
    return firedirections[static_cast<unsigned char>(c)];
}

// Whether a click on a tile of this code does anything: a cannon fires, a rail pulls.
inline constexpr auto clicktable = [] {
    std::array<bool, 256> takes{};
    for (int c = 0; c < 256; ++c) {
        takes[std::size_t(c)] = firedirection(char(c)) != nodirection || israil(char(c));
    }
    return takes;
}();

constexpr bool takesclick(char c) {
    return clicktable[static_cast<unsigned char>(c)];
}

// ---- Mirrors -----------------------------------------------------------------------------

inline constexpr std::uint8_t pushes = 0xfe;

// Each mirror turns a shot that comes from one of its two reflecting sides and is pushed by a
// shot from either of the other two. Pushed onto its partner, it joins it into a box.
struct mirror {
    char code;
    char partner;
    std::array<std::uint8_t, 4> turn; // by direction of travel: the new direction, or pushes
};
inline constexpr std::array<mirror, 4> mirrors{{
    //                                                     up      right   down    left
    {tiles::code::lumirror, tiles::code::rdmirror, {pushes, up, left, pushes}},
    {tiles::code::rdmirror, tiles::code::lumirror, {right, pushes, pushes, down}},
    {tiles::code::rumirror, tiles::code::ldmirror, {pushes, pushes, right, up}},
    {tiles::code::ldmirror, tiles::code::rumirror, {left, down, pushes, pushes}},
}};

constexpr const mirror* mirrorof(char c) {
    for (const mirror& m : mirrors) {
        if (m.code == c) {
            return &m;
        }
    }
    return nullptr;
}

// ---- Hits --------------------------------------------------------------------------------

// What a shot that enters a tile does to it and to itself, by the tile's code and the shot's
// direction of travel. A tile that turns into another while the shot goes on through it shows
// its new picture at once.
struct hitrule {
    outcome result = outcome::badcode; // a code that is no tile code
    char becomes = 0;                  // the code the tile turns into; 0: it keeps its own
    std::uint8_t shotdir = 0;          // the direction the shot flies on in
    bool pushed = false;               // the tile is pushed one cell on (see push); the shot stops
};
using hittable = std::array<std::array<hitrule, 4>, 256>;

inline constexpr hittable hits = [] {
    namespace code = tiles::code;
    hittable table{};
    for (int c = 0; c < 256; ++c) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            table[std::size_t(c)][d].shotdir = d;
        }
    }
    const auto every = [&](char c, outcome result, char becomes = 0) {
        for (hitrule& rule : table[static_cast<unsigned char>(c)]) {
            rule.result = result;
            rule.becomes = becomes;
        }
    };
    every(code::floor, outcome::goeson);
    every(code::wall, outcome::stops);
    // A fixed cannon turns a quarter clockwise.
    every(code::cannonup, outcome::stops, code::cannonright);
    every(code::cannonright, outcome::stops, code::cannondown);
    every(code::cannondown, outcome::stops, code::cannonleft);
    every(code::cannonleft, outcome::stops, code::cannonup);
    every(code::exit, outcome::stops, code::exitopen);
    every(code::exitopen, outcome::won);
    every(code::onepass, outcome::goeson, code::wall);
    every(code::twohitwall, outcome::stops, code::onehitwall);
    every(code::onehitwall, outcome::stops, code::floor);
    for (const char c : {code::hrail, code::vrail, code::cannonrailu, code::cannonraild,
                         code::cannonrailr, code::cannonraill}) {
        every(c, outcome::stops);
    }
    // A path lets through a shot along it and switches to the other path; a shot across stops.
    every(code::vpath, outcome::stops);
    every(code::hpath, outcome::stops);
    for (const std::uint8_t d : {up, down}) {
        table[static_cast<unsigned char>(code::vpath)][d] = {outcome::goeson, code::hpath, d};
    }
    for (const std::uint8_t d : {right, left}) {
        table[static_cast<unsigned char>(code::hpath)][d] = {outcome::goeson, code::vpath, d};
    }
    for (const mirror& m : mirrors) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            hitrule& rule = table[static_cast<unsigned char>(m.code)][d];
            rule = m.turn[d] == pushes ? hitrule{outcome::stops, 0, d, true}
                                       : hitrule{outcome::goeson, 0, m.turn[d], false};
        }
    }
    for (const char c : {code::box, code::slime}) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            table[static_cast<unsigned char>(c)][d] = {outcome::stops, 0, d, true};
        }
    }
    return table;
}();

// ---- Pushes ------------------------------------------------------------------------------

// A tile pushed from its cell onto the next one on, which holds there: what the two cells
// hold afterwards, and whether the window redraws the next cell.
struct pushrule {
    char from;
    char onto;
    bool redraws;
};

constexpr pushrule push(char tile, char there) {
    namespace code = tiles::code;
    if (const mirror* m = mirrorof(tile)) {
        if (there == code::floor) {
            return {code::floor, tile, true};
        }
        if (there == m->partner) {
            return {code::floor, code::box, true}; // the two mirrors join into a box
        }
        return {tile, there, true};
    }
    if (tile == code::slime) {
        // Slime moves onto floor; pushed against anything else, it and that tile both vanish.
        return {code::floor, there == code::floor ? code::slime : code::floor, true};
    }
    // A box moves onto floor only.
    return there == code::floor ? pushrule{code::floor, tile, true} : pushrule{tile, there, false};
}

} // namespace rules
