// A candidate's figures and its score: what the generator rewards and what it holds against
// a level.
#pragma once

#include "candidate.h"
#include "measure.h"

#include <optional>
#include <string>

namespace generator {

struct judgement {
    quality::figures f;
    gatecheck gates;
    winplay play;
    int pieces = 0;     // pieces in the room, a rail cannon with its rail counted once
    int longestrun = 0; // the most equal clicks one after another in the win: a grind
    int lock = 0;       // the most runs in a stretch of the win that clicks two cells turn
                        // about: a combination lock
    double score = 0;

    bool gated() const { return gates.passed; }
};

judgement judge(const candidate& c, const limits& lim);

// The longest run of one click; the most runs of clicks in a stretch that clicks only two
// cells, turn about.
int longestrun(const std::vector<std::int16_t>& win);
int longestlock(const std::vector<std::int16_t>& win);

} // namespace generator
