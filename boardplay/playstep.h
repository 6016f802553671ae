// The steps of play on a board on screen, the same in the game and in the editor's try: a
// click on a cell, and one tick of a flying shot. The rules decide; these show what they
// changed. What follows (the timer, the history, a win, an error) is the window's own.
#pragma once

#include "flight.h"

#include <cstdint>
#include <functional>
#include <string>

class boardview;
class messenger;

enum class cellclick : std::uint8_t {
    nothing,      // the clicked tile takes no clicks
    fired,        // a cannon fired: shot holds its cell and direction, for the ticks to move
    pulled,       // a rail pulled its cannon (or found none); the cells it changed are redrawn
    programended, // a redraw ended the program
};

// A click on cell of level, by the rules' click.
cellclick clickcell(std::string& level, std::int16_t cell, rules::flight& shot,
                    const std::function<bool(std::int16_t)>& redraw);

// One tick: the rules' flight moves the shot, the cell it left shows its tile again, the
// shot's picture shows in the cell it entered, and the tile there acts on it.
enum class shotstep : std::uint8_t {
    goeson,       // the shot flies on
    ended,        // it stopped: at the edge, on a tile, going round again, or unshown
    won,          // it entered the open exit
    badcode,      // it entered a cell holding no tile code; its picture shows there
    baddirection, // its direction is none; nothing was changed
    programended, // a redraw ended the program
};

// redraw shows one cell from its code in level, for both; it returns false once the program
// has ended. A shot picture that cannot be read is told through messages, and the shot ends.
shotstep stepshot(rules::flight& shot, std::string& level, boardview& board, messenger& messages,
                  const std::function<bool(std::int16_t)>& redraw);
