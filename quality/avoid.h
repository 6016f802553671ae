// Whether a level can be won in par clicks without a shot ever entering a tile of one code:
// a tutorial's tile that every shortest win must meet is one it teaches.
#pragma once

#include <cstdint>
#include <string_view>

namespace quality {

enum class avoiding : std::uint8_t {
    possible, // a win in par clicks whose shots never enter a cell holding the code
    never,    // every win in par clicks has a shot that enters one
    gaveup,   // more than the board limit of boards to look through first
};

// Breadth first over the boards reached by clicks whose shots keep off the code, up to par
// clicks deep.
avoiding winavoiding(std::string_view level, char code, int par, long maxboards);

} // namespace quality
