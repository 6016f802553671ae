// The gates of a level's room and of what its win does: turn-only clicks, how the win opens,
// how full and how centred the room is, and its boards once the floor its win never uses is
// walled off.
#pragma once

#include "analysis.h"
#include "levelset.h"

#include <span>
#include <string>
#include <vector>

namespace quality {

// A gate failed: which, in a word or two, and why, for a person.
struct verdict {
    std::string gate;
    std::string why;
};

// The thresholds of the gates below.
inline constexpr double mostturnshare = 0.6;
inline constexpr int mostturnrun = 4;
inline constexpr double leastdensity = 0.10;
inline constexpr int mostemptyrect = 30;
inline constexpr long leastwalledboards = 5'000;

// Every level: emptyrect at most 30, centred, and the par of the walled level unchanged.
// Puzzles and showpieces: turnshare at most 0.6, turnrun at most 4, density at least 0.10.
// Showpieces: walledboards at least 5,000.
std::vector<verdict> roomandwingates(levelset::levelkind kind, const figures& f);

// The set's rule on openings: at most two puzzles and showpieces open alike, letters and
// classes. By level, the openings shared by more, naming the others. Levels without a win,
// and tutorials, are left out.
std::vector<std::pair<std::size_t, verdict>>
sharedopenings(std::span<const levelset::levelkind> kinds, std::span<const figures* const> found,
               std::span<const std::string_view> names);

} // namespace quality
