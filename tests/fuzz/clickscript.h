// The rules fuzzer's input: a board and the moves played on it, in one byte string that any
// mutation leaves readable. The seed maker writes it, the fuzzer reads it.
//
//   bytes 0 and 1  the board's length L, little-endian, in the low 10 bits (0 to 1023); the
//                  top bit set reads each board byte b as tile code b % 25 of the catalogue
//   next L bytes   the board, a level string of any bytes (fewer when the input ends first)
//   then 3 bytes   a move each: what, then a cell, little-endian, taken modulo 400
//
// Boards of any bytes are mostly bad codes, which stop a shot at once; boards of tile codes
// only let the fuzzer reach the long flights, the pushes and the loops.
//
// what % 4 is 0 or 1: a click on the cell, as the game window plays it;
//             2:      a shot flying from the cell in direction (what / 4) % 4;
//             3:      a shot flying from the cell in direction what / 4, which from 4 on is no
//                     direction at all.
#pragma once

#include "tiles.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace clickscript {

struct move {
    enum class kind { click, shot } what = kind::click;
    std::int16_t cell = 0;
    std::uint8_t direction = 0; // for a shot
};

struct script {
    std::string board;
    bool tilecodes = false; // the board was read as tile codes
    std::vector<move> moves;
};

inline constexpr std::size_t longestboard = 1023;
inline constexpr unsigned tilecodesbit = 0x8000;

inline script decode(const std::uint8_t* data, std::size_t size) {
    script s;
    if (size < 2) {
        return s;
    }
    const unsigned word = data[0] | unsigned(data[1]) << 8;
    const std::size_t length = word & longestboard;
    std::size_t at = 2;
    const std::size_t boardbytes = std::min(length, size - at);
    s.board.assign(reinterpret_cast<const char*>(data + at), boardbytes);
    s.tilecodes = (word & tilecodesbit) != 0;
    if (s.tilecodes) {
        for (char& c : s.board) {
            c = tiles::catalogue[static_cast<unsigned char>(c) % tiles::count].code;
        }
    }
    at += boardbytes;
    for (; at + 3 <= size; at += 3) {
        const std::uint8_t what = data[at];
        move m;
        m.cell = std::int16_t((data[at + 1] | unsigned(data[at + 2]) << 8) % 400);
        switch (what % 4) {
        case 2:
            m.what = move::kind::shot;
            m.direction = std::uint8_t(what / 4 % 4);
            break;
        case 3:
            m.what = move::kind::shot;
            m.direction = std::uint8_t(what / 4);
            break;
        default:
            break;
        }
        s.moves.push_back(m);
    }
    return s;
}

inline std::string encode(const script& s) {
    std::string bytes;
    const std::size_t length = std::min(s.board.size(), longestboard);
    const unsigned word = unsigned(length) | (s.tilecodes ? tilecodesbit : 0);
    bytes += char(word & 0xff);
    bytes += char(word >> 8);
    for (std::size_t i = 0; i < length; ++i) {
        // Read as tile codes, a slot gives its code again; a bad code becomes the floor.
        bytes += s.tilecodes ? char(tiles::slotof(s.board[i]).value_or(0)) : s.board[i];
    }
    for (const move& m : s.moves) {
        // A direction of 4 or more fits in what only up to 63.
        const bool nodirection = m.direction > 3;
        std::uint8_t what = 0;
        if (m.what == move::kind::shot) {
            what = nodirection ? std::uint8_t(3 + 4 * std::min<int>(m.direction, 63))
                               : std::uint8_t(2 + 4 * m.direction);
        }
        bytes += char(what);
        bytes += char(m.cell & 0xff);
        bytes += char(m.cell >> 8);
    }
    return bytes;
}

} // namespace clickscript
