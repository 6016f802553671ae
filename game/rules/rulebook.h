// The rule book: what each tile does when it is clicked, when a shot enters it and when a
// shot pushes it, as tables, and the questions the programs ask of a tile, answered from them.
// The rules apply the tables to a level string; the solver reads them to know which codes a
// cell can ever come to hold; the analysis and the generator ask which tiles are pieces, which
// ride a rail and what a hit does. A new tile or a changed rule is written here, once, and the
// game, its hints, the editor's Check, zarposolve and zarpogen all follow it.
#pragma once

#include "tiles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace rules {

// Directions of the shot, as stored in shotdir.
enum : std::uint8_t { up = 0, right = 1, down = 2, left = 3 };

enum class outcome : std::uint8_t { goeson, stops, won, badcode };

// The kinds of tile action a click takes part in: what a hit or a rail pull does to a tile.
enum class action : std::uint8_t {
    none, // the tile only stopped the shot, let it by, or did not move
    turncannon,
    openexit,
    passonce,
    crackwall,
    turnshot,
    pushmirror,
    joinmirrors,
    passpath,
    pushbox,
    pushslime,
    wipeslime,
    pullrail,
};
inline constexpr int actions = int(action::pullrail) + 1; // none among them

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

// The rail a rail cannon rides, or null for a code that is none.
constexpr const rail* ridden(char c) {
    for (const rail& r : rails) {
        if (r.first == c || r.second == c) {
            return &r;
        }
    }
    return nullptr;
}

constexpr bool israilcannon(char c) {
    return ridden(c) != nullptr;
}

// The rail a code is or rides, or null: a rail and its cannons lie along one line.
constexpr const rail* railwith(char c) {
    return railof(c) ? railof(c) : ridden(c);
}

// The cannons that ride a rail, in the catalogue's order.
constexpr std::array<char, 2> railcannons(const rail& r) {
    std::array<char, 2> cannons{};
    std::size_t n = 0;
    for (const tiles::tile& t : tiles::catalogue) {
        if (ridden(t.code) == &r) {
            cannons[n++] = t.code;
        }
    }
    return cannons;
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

constexpr bool fires(char c) {
    return firedirection(c) != nodirection;
}

// A cannon that rides no rail: a hit turns it.
constexpr bool isfixedcannon(char c) {
    return fires(c) && !israilcannon(c);
}

// The fixed cannon that fires in direction d (0..3).
constexpr char fixedcannon(std::uint8_t d) {
    for (const tiles::tile& t : tiles::catalogue) {
        if (isfixedcannon(t.code) && firedirection(t.code) == d) {
            return t.code;
        }
    }
    return 0;
}

// Whether a click on a tile of this code does anything: a cannon fires, a rail pulls.
inline constexpr auto clicktable = [] {
    std::array<bool, 256> takes{};
    for (int c = 0; c < 256; ++c) {
        takes[std::size_t(c)] = fires(char(c)) || israil(char(c));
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
// Beside each hit rule, the kind of action the hit is, unless it pushes the tile (see push).
// Kept apart from the rules, which a flight reads at every cell, so that they stay small.
using actiontable = std::array<std::array<action, 4>, 256>;

struct hitbook {
    hittable rules{};
    actiontable actions{};
};

inline constexpr hitbook hitswritten = [] {
    namespace code = tiles::code;
    hitbook book;
    for (int c = 0; c < 256; ++c) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            book.rules[std::size_t(c)][d].shotdir = d;
        }
    }
    const auto one = [&](char c, std::uint8_t d, hitrule rule, action does = action::none) {
        book.rules[static_cast<unsigned char>(c)][d] = rule;
        book.actions[static_cast<unsigned char>(c)][d] = does;
    };
    const auto every = [&](char c, outcome result, char becomes = 0, action does = action::none) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            one(c, d, {result, becomes, d, false}, does);
        }
    };
    every(code::floor, outcome::goeson);
    every(code::wall, outcome::stops);
    // A fixed cannon turns a quarter clockwise.
    every(code::cannonup, outcome::stops, code::cannonright, action::turncannon);
    every(code::cannonright, outcome::stops, code::cannondown, action::turncannon);
    every(code::cannondown, outcome::stops, code::cannonleft, action::turncannon);
    every(code::cannonleft, outcome::stops, code::cannonup, action::turncannon);
    every(code::exit, outcome::stops, code::exitopen, action::openexit);
    every(code::exitopen, outcome::won);
    every(code::onepass, outcome::goeson, code::wall, action::passonce);
    every(code::twohitwall, outcome::stops, code::onehitwall, action::crackwall);
    every(code::onehitwall, outcome::stops, code::floor, action::crackwall);
    for (const char c : {code::hrail, code::vrail, code::cannonrailu, code::cannonraild,
                         code::cannonrailr, code::cannonraill}) {
        every(c, outcome::stops);
    }
    // A path lets through a shot along it and switches to the other path; a shot across stops.
    every(code::vpath, outcome::stops);
    every(code::hpath, outcome::stops);
    for (const std::uint8_t d : {up, down}) {
        one(code::vpath, d, {outcome::goeson, code::hpath, d, false}, action::passpath);
    }
    for (const std::uint8_t d : {right, left}) {
        one(code::hpath, d, {outcome::goeson, code::vpath, d, false}, action::passpath);
    }
    for (const mirror& m : mirrors) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            if (m.turn[d] == pushes) {
                one(m.code, d, {outcome::stops, 0, d, true});
            } else {
                one(m.code, d, {outcome::goeson, 0, m.turn[d], false}, action::turnshot);
            }
        }
    }
    for (const char c : {code::box, code::slime}) {
        for (std::uint8_t d = 0; d < 4; ++d) {
            one(c, d, {outcome::stops, 0, d, true});
        }
    }
    return book;
}();
inline constexpr hittable hits = hitswritten.rules;
inline constexpr actiontable hitactions = hitswritten.actions;

// ---- Pushes ------------------------------------------------------------------------------

// A tile pushed from its cell onto the next one on, which holds there: what the two cells
// hold afterwards, whether the window redraws the next cell, and the kind of action it is.
struct pushrule {
    char from;
    char onto;
    bool redraws;
    action does = action::none;
};

constexpr pushrule push(char tile, char there) {
    namespace code = tiles::code;
    if (const mirror* m = mirrorof(tile)) {
        if (there == code::floor) {
            return {code::floor, tile, true, action::pushmirror};
        }
        if (there == m->partner) {
            // The two mirrors join into a box.
            return {code::floor, code::box, true, action::joinmirrors};
        }
        return {tile, there, true};
    }
    if (tile == code::slime) {
        // Slime moves onto floor; pushed against anything else, it and that tile both vanish.
        return there == code::floor ? pushrule{code::floor, code::slime, true, action::pushslime}
                                    : pushrule{code::floor, code::floor, true, action::wipeslime};
    }
    // A box moves onto floor only.
    return there == code::floor ? pushrule{code::floor, tile, true, action::pushbox}
                                : pushrule{tile, there, false};
}

// ---- Questions asked of a tile -----------------------------------------------------------

// The kind of action a shot takes part in when it enters a tile of code c moving in direction
// d (0..3), the next cell on holding ahead (nothing off the board).
constexpr action hitaction(char c, std::uint8_t d, std::optional<char> ahead) {
    if (!hits[static_cast<unsigned char>(c)][d & 3].pushed) {
        return hitactions[static_cast<unsigned char>(c)][d & 3];
    }
    return ahead ? push(c, *ahead).does : action::none;
}

// A piece: a cell that holds neither floor nor wall.
constexpr bool ispiece(char c) {
    return c != tiles::code::floor && c != tiles::code::wall;
}

// The open exit, which a shot wins in, and the exit a hit opens into it.
constexpr bool isexit(char c) {
    const auto wins = [](char code) {
        return hits[static_cast<unsigned char>(code)][0].result == outcome::won;
    };
    return wins(c) || wins(hits[static_cast<unsigned char>(c)][0].becomes);
}

// A piece but a rail: a rail is laid, moved and taken away with the cannons that ride it.
constexpr bool ispiecebutrail(char c) {
    return ispiece(c) && !israil(c);
}

// A piece but a rail or an exit: a rail carries its cannons and the exit ends the level, so
// these are the pieces a level may turn out to do without.
constexpr bool ispiecebutrailorexit(char c) {
    return ispiecebutrail(c) && !isexit(c);
}

// A piece that can be spent or stuck for good: one a shot pushes (a box into a corner, a
// mirror onto its partner, slime into a wall), or one a hit turns into codes that never turn
// back into it (a one-pass closed, a wall cracked, the exit opened). Cannons that turn, paths
// that switch and rails that pull can always be brought back.
constexpr bool isspendable(char c) {
    if (!ispiece(c)) {
        return false;
    }
    const auto& each = hits[static_cast<unsigned char>(c)];
    bool becomes = false;
    for (const hitrule& rule : each) {
        if (rule.pushed) {
            return true;
        }
        becomes = becomes || rule.becomes != 0;
    }
    if (!becomes) {
        return false;
    }
    // The codes c can turn into, hit after hit: spent for good unless c is among them.
    std::array<bool, 256> reached{};
    std::array<char, 256> todo{};
    std::size_t count = 0;
    todo[count++] = c;
    while (count > 0) {
        const char at = todo[--count];
        for (const hitrule& rule : hits[static_cast<unsigned char>(at)]) {
            const auto next = static_cast<unsigned char>(rule.becomes);
            if (rule.becomes != 0 && !reached[next]) {
                reached[next] = true;
                todo[count++] = rule.becomes;
            }
        }
    }
    return !reached[static_cast<unsigned char>(c)];
}

} // namespace rules
