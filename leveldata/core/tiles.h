// The tile codes of a Zarpo level: one header shared by the game, the editor, the level
// files, the picture tool and the solver, so that every part names a tile the same way.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tiles {

// One character of a level string.
namespace code {
inline constexpr char floor = '0';
inline constexpr char wall = '1';
inline constexpr char cannonup = '2';
inline constexpr char cannonright = '3';
inline constexpr char cannondown = '4';
inline constexpr char cannonleft = '5';
inline constexpr char exit = '6';
inline constexpr char exitopen = '7';
inline constexpr char onepass = '8';
inline constexpr char twohitwall = 'a';
inline constexpr char onehitwall = 'b';
inline constexpr char lumirror = 'c';
inline constexpr char rdmirror = 'd';
inline constexpr char rumirror = 'e';
inline constexpr char ldmirror = 'f';
inline constexpr char vpath = 'g';
inline constexpr char hpath = 'h';
inline constexpr char hrail = 'i';
inline constexpr char vrail = 'j';
inline constexpr char cannonrailu = 'k';
inline constexpr char cannonraild = 'l';
inline constexpr char cannonrailr = 'm';
inline constexpr char cannonraill = 'n';
inline constexpr char box = 'o';
inline constexpr char slime = 's';
} // namespace code

inline constexpr int count = 25;

struct tile {
    char code;
    std::string_view picture; // file name in pictures/, empty for the floor
    std::string_view name;
};

// Row k is slot k of the picture store and entry k of the editor's palette.
inline constexpr std::array<tile, count> catalogue{{
    {code::floor, "", "floor"},
    {code::wall, "wall.gif", "wall"},
    {code::cannonup, "cannonup.gif", "cannonup"},
    {code::cannonright, "cannonright.gif", "cannonright"},
    {code::cannondown, "cannondown.gif", "cannondown"},
    {code::cannonleft, "cannonleft.gif", "cannonleft"},
    {code::exit, "exit.gif", "exit"},
    {code::exitopen, "exitopen.gif", "exitopen"},
    {code::onepass, "onepass.gif", "onepass"},
    {code::twohitwall, "2hitwall.gif", "2hitwall"},
    {code::onehitwall, "1hitwall.gif", "1hitwall"},
    {code::lumirror, "lumirror.gif", "lumirror"},
    {code::rdmirror, "rdmirror.gif", "rdmirror"},
    {code::rumirror, "rumirror.gif", "rumirror"},
    {code::ldmirror, "ldmirror.gif", "ldmirror"},
    {code::vpath, "vpath.gif", "vpath"},
    {code::hpath, "hpath.gif", "hpath"},
    {code::hrail, "hrail.gif", "hrail"},
    {code::vrail, "vrail.gif", "vrail"},
    {code::cannonrailu, "cannonrailu.gif", "cannonrailu"},
    {code::cannonraild, "cannonraild.gif", "cannonraild"},
    {code::cannonrailr, "cannonrailr.gif", "cannonrailr"},
    {code::cannonraill, "cannonraill.gif", "cannonraill"},
    {code::box, "box.gif", "box"},
    {code::slime, "slime.gif", "slime"},
}};

inline constexpr std::string_view shotpicture = "shot.gif";

// Slot of a tile code, or nothing for a character that is no tile code. Exact and
// case-sensitive: 'A' is not 'a'.
constexpr std::optional<int> slotof(char c) {
    for (int k = 0; k < count; ++k) {
        if (catalogue[k].code == c) {
            return k;
        }
    }
    return std::nullopt;
}

constexpr bool istilecode(char c) {
    return slotof(c).has_value();
}

// Board geometry: cell index = row * columns + column, row 0 at the top, column 0 at the left.
inline constexpr int columns = 20;
inline constexpr int rows = 20;
inline constexpr int cellcount = columns * rows;

constexpr int rowof(int cell) {
    return cell / columns;
}
constexpr int columnof(int cell) {
    return cell % columns;
}
constexpr int cellat(int row, int column) {
    return row * columns + column;
}

// The neighbour of every cell in each direction (0 up, 1 right, 2 down, 3 left), -1 where it
// lies off the board: up is off in the top row, right in the last column, down in the bottom
// row, left in column 0. Nothing on the board wraps round to another row.
inline constexpr auto neighbours = [] {
    std::array<std::array<std::int16_t, 4>, cellcount> next{};
    for (int p = 0; p < cellcount; ++p) {
        const int row = rowof(p);
        const int column = columnof(p);
        next[p][0] = row == 0 ? -1 : std::int16_t(p - columns);
        next[p][1] = column == columns - 1 ? -1 : std::int16_t(p + 1);
        next[p][2] = row == rows - 1 ? -1 : std::int16_t(p + columns);
        next[p][3] = column == 0 ? -1 : std::int16_t(p - 1);
    }
    return next;
}();

// The code of a cell, or nothing where the level string is too short to hold one.
constexpr std::optional<char> codeat(std::string_view level, int cell) {
    if (cell < 0 || static_cast<std::size_t>(cell) >= level.size()) {
        return std::nullopt;
    }
    return level[static_cast<std::size_t>(cell)];
}

// The first cell of a level that holds no tile code: a character that is none (code), or
// the end of a string too short for the board (no code).
struct badcell {
    std::int16_t cell;
    std::optional<char> code;
};
constexpr std::optional<badcell> firstbadcell(std::string_view level) {
    for (int p = 0; p < cellcount; ++p) {
        const auto code = codeat(level, p);
        if (!code || !istilecode(*code)) {
            return badcell{std::int16_t(p), code};
        }
    }
    return std::nullopt;
}

} // namespace tiles
