// The rules alone: cells stepped per second by a shot flying through a long mirror maze,
// fired by a click with no window.
#include "figures.h"
#include "play.h"
#include "tiles.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A serpentine: the shot runs along a row, two mirrors turn it into the next row the other
// way, and so on down the board, then stops on the bottom wall.
std::string mirrormaze() {
    static_assert(tiles::rows == tiles::columns);
    constexpr int last = tiles::columns - 1; // the last row, and the last column
    std::string level(tiles::cellcount, '0');
    for (int row = 0; row < tiles::rows; ++row) {
        const bool rightward = row % 2 == 0;
        // Moving right, an ldmirror turns the shot down; moving down onto an lumirror turns
        // it left. Moving left, an rdmirror turns it down; down onto an rumirror, right.
        if (rightward) {
            level[std::size_t(tiles::cellat(row, last))] = row < last ? 'f' : '1';
            if (row > 0) {
                level[std::size_t(tiles::cellat(row, 0))] = 'e';
            }
        } else {
            level[std::size_t(tiles::cellat(row, last))] = 'c';
            level[std::size_t(tiles::cellat(row, 0))] = row < last ? 'd' : '1';
        }
    }
    level[0] = '3'; // the cannon, firing right
    return level;
}

} // namespace

int main() {
    std::string level = mirrormaze();
    rules::flight shot;
    std::vector<std::int16_t> changed;
    const rules::playresult one = rules::play(level, 0, shot, changed);
    if (one.cells < 350 || one.what != rules::playresult::kind::played ||
        level[std::size_t(one.shotpos)] != '1') {
        std::printf("the maze is broken: the shot should cross most of the board and stop on "
                    "the wall\n");
        return 1;
    }

    using clock = std::chrono::steady_clock;
    long cells = 0;
    int flights = 0;
    const auto start = clock::now();
    auto elapsed = clock::duration::zero();
    while (elapsed < std::chrono::seconds(2)) {
        for (int i = 0; i < 10000; ++i) {
            changed.clear();
            cells += rules::play(level, 0, shot, changed).cells;
        }
        flights += 10000;
        elapsed = clock::now() - start;
    }
    const double seconds = std::chrono::duration<double>(elapsed).count();
    figure("rules alone, cells stepped per second", double(cells) / seconds / 1e6, "million",
           atleast(100),
           std::to_string(flights) + " flights of " + std::to_string(one.cells) + " cells in " +
               shownumber(seconds, 2) + " s",
           1);
    return 0;
}
