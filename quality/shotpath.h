// The cells a click's shot enters, each with the code it held as the shot came in ('\0' past
// the end of a short board): a watcher of play (play.h) for the figures that follow a win's
// shots.
#pragma once

#include "play.h"
#include "tiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quality {

struct shotpath {
    struct entry {
        std::int16_t cell;
        char code;
    };
    std::vector<entry> entered;

    void pulled(const rules::clickresult&) {}
    void hit(const std::string& board, std::int16_t cell, std::uint8_t /*dir*/) {
        entered.push_back({cell, tiles::codeat(board, cell).value_or('\0')});
    }
};

} // namespace quality
