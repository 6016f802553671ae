// Levels of a million boards and more, for the benchmarks and the tests that need a search
// of seconds and hundreds of megabytes. Standard library only.
#pragma once

#include "tiles.h"

#include <string>
#include <vector>

// Ten fixed cannons, all facing up, in two rows of five three cells apart: each cannon's shot
// turns the cannon next to it in the way it faces, or runs off the board. No exit, so the
// search sees every one of the 4^10 boards before it calls the level unsolvable.
inline std::string tencannonfield() {
    std::string level(tiles::cellcount, '0');
    for (const int row : {2, 5}) {
        for (const int column : {2, 5, 8, 11, 14}) {
            level[std::size_t(tiles::cellat(row, column))] = '2';
        }
    }
    return level;
}

// Five full rails of rail cannons and a short one, and a closed exit no shot reaches:
// 3,779,136 boards, none of them won, some 270 MB for the search.
inline std::string railyard() {
    std::vector<std::string> rows{std::string(20, '1')};
    for (const int n : {18, 18, 18, 18, 18, 2}) {
        rows.push_back("1l" + std::string(std::size_t(n - 1), 'i') +
                       std::string(std::size_t(18 - n), '1') + "1");
        rows.push_back("1" + std::string(18, '0') + "1");
    }
    for (int k = 0; k < 3; ++k) {
        rows.push_back(std::string(20, '1'));
        rows.push_back("1" + std::string(18, '0') + "1");
    }
    rows.resize(18);
    rows.push_back(std::string(20, '1'));
    rows.push_back(std::string(9, '1') + "6" + std::string(10, '1'));
    std::string level;
    for (const std::string& row : rows) {
        level += row;
    }
    return level;
}
