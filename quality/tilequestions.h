// The questions the figures of a win and of a room ask about a tile, each answered in one
// place: what a piece is, which tiles are fixed cannons, and what kind of change a click made
// to a cell.
#pragma once

#include "rulebook.h"
#include "tiles.h"

namespace quality::tilequestion {

namespace code = tiles::code;

// A piece: a cell that is neither floor nor wall.
constexpr bool piece(char c) {
    return c != code::floor && c != code::wall;
}

constexpr bool fixedcannon(char c) {
    return c == code::cannonup || c == code::cannonright || c == code::cannondown ||
           c == code::cannonleft;
}

// The code a piece is compared by when two levels are laid over each other: a fixed cannon
// is one code whatever its direction.
constexpr char likeness(char c) {
    return fixedcannon(c) ? code::cannonup : c;
}

constexpr bool rail(char c) {
    return rules::israil(c);
}

constexpr bool mirror(char c) {
    return rules::mirrorof(c) != nullptr;
}

constexpr bool path(char c) {
    return c == code::vpath || c == code::hpath;
}

// A cell a shot changed on its way through without stopping: a one-pass it closed, or a
// path it flipped.
constexpr bool onepassclosed(char before, char after) {
    return before == code::onepass && after == code::wall;
}
constexpr bool pathflipped(char before, char after) {
    return path(before) && path(after);
}

constexpr bool exitopened(char before, char after) {
    return before == code::exit && after == code::exitopen;
}

// A wall that a hit cracks or breaks.
constexpr bool breakable(char c) {
    return c == code::twohitwall || c == code::onehitwall;
}

} // namespace quality::tilequestion
