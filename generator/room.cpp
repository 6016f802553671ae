#include "room.h"

#include "tiles.h"

#include <algorithm>

namespace generator {

namespace {

constexpr int side = tiles::columns;

// A rectangle of cells within the board's border, so that its wall fits on the board.
struct rect {
    int row, column, height, width;
};

rect drawnrect(rng& r, int largest) {
    rect x;
    x.height = r.between(3, largest);
    x.width = r.between(3, largest);
    x.row = r.between(1, side - 1 - x.height);
    x.column = r.between(1, side - 1 - x.width);
    return x;
}

void fill(std::bitset<tiles::cellcount>& inside, const rect& x) {
    for (int row = x.row; row < x.row + x.height; ++row) {
        for (int column = x.column; column < x.column + x.width; ++column) {
            inside[std::size_t(row * side + column)] = true;
        }
    }
}

bool overlapsortouches(const rect& a, const rect& b) {
    const bool rows = a.row <= b.row + b.height && b.row <= a.row + a.height;
    const bool columns = a.column <= b.column + b.width && b.column <= a.column + a.width;
    // Touching only at a corner would join the two through a wall's corner, not a side.
    const bool cornersonly = (a.row == b.row + b.height || b.row == a.row + a.height) &&
                             (a.column == b.column + b.width || b.column == a.column + a.width);
    return rows && columns && !cornersonly;
}

int insideneighbours(const std::bitset<tiles::cellcount>& inside, int cell, bool diagonals) {
    const int row = cell / side;
    const int column = cell % side;
    int n = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if ((dr == 0 && dc == 0) || (!diagonals && dr != 0 && dc != 0)) {
                continue;
            }
            const int r = row + dr;
            const int c = column + dc;
            if (r >= 0 && r < side && c >= 0 && c < side && inside[std::size_t(r * side + c)]) {
                ++n;
            }
        }
    }
    return n;
}

// The room moved so that its wall's margins differ by at most a cell, left against right and
// top against bottom: every level sits in the middle of its board.
std::bitset<tiles::cellcount> centred(const std::bitset<tiles::cellcount>& inside) {
    int top = side, bottom = -1, left = side, right = -1;
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        if (inside[std::size_t(cell)]) {
            top = std::min(top, cell / side);
            bottom = std::max(bottom, cell / side);
            left = std::min(left, cell % side);
            right = std::max(right, cell % side);
        }
    }
    if (bottom < 0) {
        return inside;
    }
    // The wall's margins are one less than the room's on each side: their difference is the
    // same.
    const int down = ((side - 1 - bottom) - top) / 2;
    const int across = ((side - 1 - right) - left) / 2;
    std::bitset<tiles::cellcount> moved;
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        if (inside[std::size_t(cell)]) {
            moved[std::size_t((cell / side + down) * side + cell % side + across)] = true;
        }
    }
    return moved;
}

} // namespace

std::vector<std::int16_t> room::wall() const {
    std::vector<std::int16_t> cells;
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        if (!inside[std::size_t(cell)] && insideneighbours(inside, cell, true) > 0) {
            cells.push_back(std::int16_t(cell));
        }
    }
    return cells;
}

std::vector<std::int16_t> room::exitspots() const {
    std::vector<std::int16_t> cells;
    for (const std::int16_t cell : wall()) {
        if (insideneighbours(inside, cell, false) == 1) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::string room::drawn(char exitcode) const {
    std::string board(tiles::cellcount, tiles::code::floor);
    for (const std::int16_t cell : wall()) {
        board[std::size_t(cell)] = tiles::code::wall;
    }
    if (exit >= 0) {
        board[std::size_t(exit)] = exitcode;
    }
    return board;
}

room makeroom(rng& r) {
    room shape;
    // Small rooms are the most use: most good levels fit in one.
    const int largest = r.permille(600) ? 8 : 16;
    const rect first = drawnrect(r, largest);
    fill(shape.inside, first);
    if (r.permille(400)) {
        for (int tries = 0; tries < 20; ++tries) {
            const rect second = drawnrect(r, largest);
            if (overlapsortouches(first, second)) {
                fill(shape.inside, second);
                break;
            }
        }
    }
    shape.inside = centred(shape.inside);
    shape.exit = r.pick(shape.exitspots());
    return shape;
}

roomsize sizeclass(const room& shape) {
    const int area = shape.area();
    return area <= 30 ? roomsize::small : area <= 80 ? roomsize::medium : roomsize::large;
}

const char* sizename(roomsize size) {
    switch (size) {
    case roomsize::small:
        return "small";
    case roomsize::medium:
        return "medium";
    case roomsize::large:
        return "large";
    }
    return "";
}

} // namespace generator
