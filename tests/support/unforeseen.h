// A search made to meet a change its board layout did not foresee: the layout is told that a
// hit leaves a 1-hit wall as it is, while the rules break it to floor. A cannon in row 1 fires
// at the wall, which stands between it and the exit, so the first click breaks it.
#pragma once

#include "boardpacking.h"
#include "boards.h"
#include "search.h"
#include "tiles.h"

#include <cstdint>
#include <string>

namespace unforeseen {

inline constexpr std::int16_t wallcell = 22; // row 1, column 2

// The level: the cannon, the 1-hit wall, then the exit.
inline std::string level() {
    return board({"", "30b006"});
}

// A layout blind to what a hit does to a tile of code.
inline search::boardpacking blindto(const std::string& l, char code) {
    rules::hittable blind = rules::hits;
    for (rules::hitrule& rule : blind[static_cast<unsigned char>(code)]) {
        rule.becomes = 0;
    }
    return search::boardpacking(l, blind);
}

// The search's own answer over that layout.
inline search::result result(unsigned threads = 1) {
    search::options opts;
    opts.threads = threads;
    return search::solve(blindto(level(), tiles::code::onehitwall), opts);
}

} // namespace unforeseen
