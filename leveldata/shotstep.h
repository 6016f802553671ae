// One tick of a flying shot on a board on screen, the same in the game and in the editor's
// try: the rules' flight moves the shot, the cell it left shows its tile again, the shot's
// picture shows in the cell it entered, and the tile there acts on it. What follows the tick
// (the end of the shot, a win, an error) is the window's own.
#pragma once

#include "flight.h"

#include <cstdint>
#include <functional>
#include <string>

class boardview;
class messenger;

enum class shotstep : std::uint8_t {
    goeson,       // the shot flies on
    ended,        // it stopped: at the edge, on a tile, going round again, or unshown
    won,          // it entered the open exit
    badcode,      // it entered a cell holding no tile code; its picture shows there
    baddirection, // its direction is none; nothing was changed
    programended, // a redraw ended the program
};

// redraw shows one cell from its code in level; it returns false once the program has ended.
// A shot picture that cannot be read is told through messages, and the shot ends.
shotstep stepshot(rules::flight& shot, std::string& level, boardview& board, messenger& messages,
                  const std::function<bool(std::int16_t)>& redraw);
