// Test boards written as rows that show the board. Each row is padded to 20 cells and the
// board to 20 rows with the fill code, so a test names only the corner it is about.
#pragma once

#include "tiles.h"

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string board(std::initializer_list<std::string_view> rows, char fill = '0') {
    std::string level;
    for (std::string_view row : rows) {
        std::string line(row.substr(0, tiles::columns));
        line.resize(tiles::columns, fill);
        level += line;
    }
    level.resize(tiles::cellcount, fill);
    return level;
}

// A board written as rows in which a space is floor.
inline std::string drawn(std::initializer_list<std::string_view> rows) {
    std::string level = board(rows);
    for (char& code : level) {
        code = code == ' ' ? '0' : code;
    }
    return level;
}

// A board of fill with the given codes placed at cells.
inline std::string boardwith(std::initializer_list<std::pair<int, char>> cells, char fill = '0') {
    std::string level(tiles::cellcount, fill);
    for (const auto& [cell, code] : cells) {
        level[static_cast<std::size_t>(cell)] = code;
    }
    return level;
}

// A level written out as text, row by row: between after each row but the last, end after it.
inline std::string boardrows(const std::string& level, std::string_view between,
                             std::string_view end) {
    std::string text;
    for (int row = 0; row < tiles::rows; ++row) {
        text += level.substr(std::size_t(row) * tiles::columns, tiles::columns);
        text += row < tiles::rows - 1 ? between : end;
    }
    return text;
}

// Twelve cannons facing up in three rows, each shot turning the cannon it meets, and no exit:
// millions of boards, so that a search runs for seconds.
inline std::string cannonfield() {
    std::string level(tiles::cellcount, '0');
    for (const int row : {2, 5, 8}) {
        for (const int column : {2, 5, 8, 11}) {
            level[std::size_t(tiles::cellat(row, column))] = '2';
        }
    }
    return level;
}
