#include "play.h"

namespace rules {

playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed) {
    unwatched none;
    return play(board, index, shot, changed, none);
}

} // namespace rules
