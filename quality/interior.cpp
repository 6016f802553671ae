#include "interior.h"

#include "tilequestions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quality {

namespace {

namespace c = tiles::code;

constexpr int smallestwalled = 6;

cellset floorof(std::string_view level) {
    cellset floor;
    for (std::size_t p = 0; p < std::size_t(tiles::cellcount); ++p) {
        floor.set(p, level[p] == c::floor);
    }
    return floor;
}

} // namespace

cellset interiorof(std::string_view level) {
    const cellset floor = floorof(level);
    // The floor reached from the edge: flooded from every floor cell on the edge.
    cellset outside;
    std::vector<std::int16_t> queue;
    for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
        const int row = tiles::rowof(p), column = tiles::columnof(p);
        const bool edge =
            row == 0 || row == tiles::rows - 1 || column == 0 || column == tiles::columns - 1;
        if (edge && floor[std::size_t(p)]) {
            outside.set(std::size_t(p));
            queue.push_back(p);
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        for (const std::int16_t next : tiles::neighbours[std::size_t(queue[q])]) {
            if (next >= 0 && floor[std::size_t(next)] && !outside[std::size_t(next)]) {
                outside.set(std::size_t(next));
                queue.push_back(next);
            }
        }
    }
    cellset inside;
    for (std::size_t p = 0; p < std::size_t(tiles::cellcount); ++p) {
        inside.set(p, level[p] != c::wall && !outside[p]);
    }
    return inside;
}

rectangle largestrectangle(const cellset& cells) {
    // sum[r][k]: the cells of the set in rows 0 to r - 1, columns 0 to k - 1.
    std::array<std::array<int, tiles::columns + 1>, tiles::rows + 1> sum{};
    for (int r = 0; r < tiles::rows; ++r) {
        for (int k = 0; k < tiles::columns; ++k) {
            sum[r + 1][k + 1] = sum[r][k + 1] + sum[r + 1][k] - sum[r][k] +
                                (cells[std::size_t(tiles::cellat(r, k))] ? 1 : 0);
        }
    }
    rectangle best;
    int bestcells = 0;
    // In reading order of the top-left cell, then of the bottom-right: the first of the
    // largest is kept.
    for (int top = 0; top < tiles::rows; ++top) {
        for (int left = 0; left < tiles::columns; ++left) {
            for (int bottom = top; bottom < tiles::rows; ++bottom) {
                for (int right = left; right < tiles::columns; ++right) {
                    const int area = (bottom - top + 1) * (right - left + 1);
                    const int in = sum[bottom + 1][right + 1] - sum[top][right + 1] -
                                   sum[bottom + 1][left] + sum[top][left];
                    if (in != area) {
                        break; // wider ones hold the same gap
                    }
                    if (area > bestcells) {
                        bestcells = area;
                        best = {top, left, bottom, right};
                    }
                }
            }
        }
    }
    return best;
}

roomfigures roomof(std::string_view level) {
    roomfigures out;
    const cellset inside = interiorof(level);
    const cellset floor = floorof(level);
    out.interior = int(inside.count());
    for (std::size_t p = 0; p < std::size_t(tiles::cellcount); ++p) {
        out.pieces += inside[p] && tilequestion::piece(level[p]) ? 1 : 0;
    }
    out.density = out.interior == 0 ? 0 : double(out.pieces) / double(out.interior);
    const rectangle empty = largestrectangle(inside & floor);
    out.emptyrect = empty.bottom < 0 ? 0 : empty.cells();
    const rectangle box = boundingbox(level);
    const auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
    out.centred = box.bottom >= 0 && near(box.left, tiles::columns - 1 - box.right) &&
                  near(box.top, tiles::rows - 1 - box.bottom);
    return out;
}

rectangle boundingbox(std::string_view level) {
    rectangle box{tiles::rows, tiles::columns, -1, -1};
    for (int p = 0; p < tiles::cellcount; ++p) {
        if (level[std::size_t(p)] != c::floor) {
            box.top = std::min(box.top, tiles::rowof(p));
            box.bottom = std::max(box.bottom, tiles::rowof(p));
            box.left = std::min(box.left, tiles::columnof(p));
            box.right = std::max(box.right, tiles::columnof(p));
        }
    }
    return box.bottom < 0 ? rectangle{} : box;
}

walling walledoff(std::string_view level, const cellset& used) {
    walling out;
    out.level.assign(level.substr(0, tiles::cellcount));
    cellset open = interiorof(level) & floorof(level) & ~used;
    for (;;) {
        const rectangle r = largestrectangle(open);
        if (r.bottom < 0 || r.cells() < smallestwalled) {
            return out;
        }
        for (int row = r.top; row <= r.bottom; ++row) {
            for (int column = r.left; column <= r.right; ++column) {
                const int p = tiles::cellat(row, column);
                out.level[std::size_t(p)] = c::wall;
                open.reset(std::size_t(p));
            }
        }
        out.cells += r.cells();
        ++out.rectangles;
    }
}

} // namespace quality
