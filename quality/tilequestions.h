// The questions the figures of a win and of a room ask about a tile, put to the rule book in
// one place: what a piece is, which tiles are fixed cannons, and what kind of change a click
// made to a cell.
#pragma once

#include "rulebook.h"
#include "tiles.h"

namespace quality::tilequestion {

constexpr bool piece(char c) {
    return rules::ispiece(c);
}

constexpr bool fixedcannon(char c) {
    return rules::isfixedcannon(c);
}

// The code a piece is compared by when two levels are laid over each other: a fixed cannon
// is one code whatever its direction.
constexpr char likeness(char c) {
    return fixedcannon(c) ? rules::fixedcannon(rules::up) : c;
}

constexpr bool rail(char c) {
    return rules::israil(c);
}

// What a hit does to a tile of code c, whichever way the shot comes: the first kind of action
// of the four directions, a push onto floor for a tile that is pushed, that changes the tile;
// none for a tile no hit changes.
constexpr rules::action kindof(char c) {
    for (std::uint8_t d = 0; d < 4; ++d) {
        const rules::action a = rules::hitaction(c, d, tiles::code::floor);
        if (a != rules::action::none && a != rules::action::turnshot) {
            return a;
        }
    }
    return rules::action::none;
}

// A cell a shot changed on its way through without stopping: a one-pass it closed, or a
// path it flipped.
constexpr bool closedontheway(char before, char after) {
    return kindof(before) == rules::action::passonce &&
           after == rules::hits[static_cast<unsigned char>(before)][0].becomes;
}
constexpr bool flippedontheway(char before, char after) {
    return kindof(before) == rules::action::passpath && kindof(after) == rules::action::passpath;
}

// One fixed cannon turned into another.
constexpr bool turned(char before, char after) {
    return kindof(before) == rules::action::turncannon && fixedcannon(after);
}

} // namespace quality::tilequestion
