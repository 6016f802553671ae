// A room: the cells within an outer wall, one of the wall's cells the exit. Rooms are one
// rectangle or two that overlap or touch, so that some are plain boxes and some are L, T and
// cross shapes; outside the wall the board is floor.
#pragma once

#include "rng.h"
#include "tiles.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace generator {

struct room {
    std::bitset<tiles::cellcount> inside; // the cells within the wall
    std::int16_t exit = -1;               // a cell of the wall

    int area() const { return int(inside.count()); }
    bool within(std::int16_t cell) const {
        return cell >= 0 && cell < tiles::cellcount && inside[cell];
    }

    // The outer wall: every cell outside the room next to it, corners included, in cell order.
    std::vector<std::int16_t> wall() const;
    // The cells of the wall a shot can enter from the room straight on: those beside exactly
    // one cell of the room, so no corner.
    std::vector<std::int16_t> exitspots() const;
    // The board of the empty room: floor inside and out, the wall, and the exit.
    std::string drawn(char exitcode) const;
};

// A room of a random shape and size in the middle of the board, its exit at a random spot.
room makeroom(rng& r);

// How large a room is, for the archive: small, medium or large.
enum class roomsize { small, medium, large };
roomsize sizeclass(const room& shape);
const char* sizename(roomsize size);

} // namespace generator
