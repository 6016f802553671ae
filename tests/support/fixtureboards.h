// Small hand-made levels for the analysis and its gates, each showing one thing.
#pragma once

#include "boards.h"

#include <string>

namespace fixture {

// The rail cannon turns the cannon under the exit, round and round, never for good.
inline const std::string cannotbelost = drawn({"     6", "m    2"});
// Fire at the open exit, or push the box into the line, where it sticks for good.
inline const std::string coinflip = drawn({"     7", "3   o 1", "     2"});
// Either cannon breaks the one-hit wall before the exit.
inline const std::string twofamilies = drawn({"3 b 6", "", "  2"});
// Pushed right, the box blocks the exit's row for good, though it still moves twice.
inline const std::string deeptrap = drawn({"", "", "", "", "", "  3   o   6", "", "", "      2"});
// The cannon's shot enters the open exit and changes nothing; the other cannon's shot
// changes nothing and does not win.
inline const std::string unchangedwin = [] {
    std::string level = drawn({"4", "", "7"});
    level[399] = '2';
    return level;
}();
// Every rail click pulls the rail cannon; only under the exit does its shot win.
inline const std::string railpull = drawn({"     7", "kiiiii"});
inline const std::string nowin = drawn({"2", "", "     6"});
// A mirror no shot ever reaches, beside a level won in two clicks.
inline const std::string decoy = drawn({"3  6", "", "", "         f"});
// A small puzzle: the two cannons of the top row turn each other until one faces the slime in
// the exit's column and wipes it out; then the shot from below comes round the two mirrors.
inline const std::string puzzle =
    board({"11111161", "125000s1", "14000001", "1e0000c1", "10000001", "10000001", "11111111"});

// The cannon on the left turns the one on the right three times, from facing down to facing
// right; that one opens the exit, then wins: three turn-only clicks of five.
inline const std::string cannonchain = drawn({"", " 3  4     6"});
// The small puzzle in the middle of the board: the margins round it differ by one row.
inline const std::string centredpuzzle = [] {
    std::string level(tiles::cellcount, '0');
    for (int p = 0; p < tiles::cellcount; ++p) {
        const int row = tiles::rowof(p), column = tiles::columnof(p);
        if (row < 7 && column < 8) {
            level[std::size_t(tiles::cellat(row + 6, column + 6))] = puzzle[std::size_t(p)];
        }
    }
    return level;
}();

} // namespace fixture
