// The room of a level: its interior, the cells that are not wall and cannot be reached from
// the board's edge over floor; how full of pieces it is, its largest empty rectangle, whether
// the room sits in the middle of the board, and the level with the floor a win never uses
// walled off.
#pragma once

#include "winfigures.h"

#include <optional>
#include <string>
#include <string_view>

namespace quality {

struct roomfigures {
    int interior = 0;     // cells of the interior
    int pieces = 0;       // pieces among them
    double density = 0;   // pieces over interior cells, 0 for no interior
    int emptyrect = 0;    // cells of the largest rectangle of interior floor
    bool centred = false; // the margins round the cells that are not floor differ by at most
                          // one cell, left against right and top against bottom
};

// Of a level of 400 tile codes.
cellset interiorof(std::string_view level);
roomfigures roomof(std::string_view level);

// A rectangle of cells, rows top to bottom and columns left to right, both inclusive.
struct rectangle {
    int top = 0, left = 0, bottom = -1, right = -1;
    int cells() const { return (bottom - top + 1) * (right - left + 1); }
};

// The rows and columns that hold every cell of a level of 400 tile codes that is not floor;
// none (no cells) on a board of floor alone.
rectangle boundingbox(std::string_view level);

// The largest rectangle whose every cell is in cells; of equal ones, the one whose top-left
// cell comes first in reading order, then the one whose bottom-right cell does. None (no
// cells) when cells is empty.
rectangle largestrectangle(const cellset& cells);

struct walling {
    std::string level; // the level, the rectangles made wall
    int cells = 0;     // cells walled
    int rectangles = 0;
};

// The level with its unused floor walled off, as the analysis counts it.
struct walledfigures {
    int cells = 0; // walled
    int rectangles = 0;
    long boards = 0;        // reachable in the walled level, or seen before the limit
    bool complete = false;  // every board of it was seen
    std::optional<int> par; // its par; none when no win was found
};

// Walls the largest rectangle of at least 6 interior floor cells that are not in used, and
// again until none is left.
walling walledoff(std::string_view level, const cellset& used);

} // namespace quality
