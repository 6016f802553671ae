// A theme: the tile codes a level is about. Every level of a theme holds each of its codes;
// beside them it holds only fixed cannons, the rails its rail cannons ride, walls and the exit.
#pragma once

#include "rng.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

class theme {
public:
    // Any theme: each new room draws one or two codes of its own.
    theme() = default;

    // From codes as typed after --theme, e.g. "sc" for slime with a mirror. A rail (i or j)
    // stands for either rail cannon that rides it; 7 starts the exit open. Nothing, with the
    // reason in error, for a character that is no tile code, or a tile every room holds
    // anyway (floor 0, wall 1, the exit 6).
    static std::optional<theme> parse(std::string_view codes, std::string& error);

    // A theme drawn at random, for a new room of a run with any theme.
    static theme drawn(rng& r);

    bool any() const { return !chosen; }
    bool startsopen() const { return openexit; }

    // The piece codes a mutation may put down: the fixed cannons and the theme's own.
    const std::string& palette() const { return pieces; }

    // Whether the board holds every code of the theme.
    bool metby(std::string_view board) const;
    // The codes missing from the board, one of each requirement's choices.
    std::vector<std::string> unmet(std::string_view board) const;

    // The theme's name, the codes as normalised: sorted, each once.
    const std::string& name() const { return text; }

private:
    static std::string fixedcannons(); // one for each direction, up first, clockwise
    void add(char code);
    void finish();

    std::vector<std::string> needs; // each: codes of which the board must hold one
    std::string pieces = fixedcannons();
    std::string text;
    bool openexit = false;
    bool chosen = false; // given, if only of fixed cannons, or drawn for a room
};

// The theme a board shows: its codes other than floor, walls, the exits, fixed cannons and
// rails, sorted, each once, and 7 first when its exit starts open. The archive files levels
// under it.
std::string themeof(std::string_view board);

} // namespace generator
