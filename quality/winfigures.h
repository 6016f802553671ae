// What the clicks of a level's printed win do, one after another as the game plays them: how
// many of them only turn a cannon, the longest run of such clicks, and how the win opens. A
// click's effect is what its whole flight changed: the board before it against the board
// after it.
#pragma once

#include "tiles.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quality {

using cellset = std::bitset<tiles::cellcount>;

// What a click did, the first of these that applies: a rail pull; then, leaving aside the
// one-passes its shot closed and the paths it flipped on the way, the exit opened, slime
// moved or gone, a mirror moved or joined, a box moved, a wall cracked or broken, one fixed
// cannon turned, only paths flipped; anything else.
enum class clickclass : char {
    railpull = 'R',
    exitopened = 'O',
    slime = 'S',
    mirror = 'M',
    box = 'B',
    cracked = 'C',
    turned = 'T',
    pathsonly = 'P',
    other = 'X',
};

// The first clicks of a win looked at for its opening.
inline constexpr std::size_t openingclicks = 4;

struct winfigures {
    // Clicks that changed one fixed cannon into another and nothing else but one-passes their
    // shot closed on the way.
    int turnonly = 0;
    double turnshare = 0; // turnonly over the clicks of the win
    int turnrun = 0;      // the most turn-only clicks one after another
    // The first four clicks as letters in order of first use, "AAAB" one cell three times and
    // then another, a slash, and the class of each: "AAAB/TTTT". Fewer for a shorter win.
    std::string opening;
    // Every cell a shot of the win entered or a click of it changed.
    cellset touched;
};

// The figures of win on level, played click by click from the start. Clicks after a win are
// not played; a click that is no cell, or that meets a cell holding no tile code, ends the
// count there.
winfigures figuresofwin(std::string_view level, std::span<const std::int16_t> win);

// The class of a click that turned before into after.
clickclass classof(std::string_view before, std::string_view after, bool railpull);

// Whether a click that turned before into after only turned one fixed cannon, closing
// nothing but one-passes on the way.
bool turnonly(std::string_view before, std::string_view after);

} // namespace quality
