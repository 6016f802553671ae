// The generator's one door to the solver and the rules: a level's figures from the analysis
// of its whole graph, the gates, and its win played click by click. Everything else in the
// generator sees only what this gives.
#pragma once

#include "analysis.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace generator {

struct limits {
    long maxboards = 50'000;                   // a larger graph is not measured
    const std::atomic<bool>* cancel = nullptr; // set by another thread: stop at once
};

// Whether lim.cancel is set: a probe or figures taken since tell nothing.
bool cancelled(const limits& lim);

// The fewest clicks, at most a bound, that win, as the analysis finds them. unforeseen: a
// click made a change the solver's board layout has no room for, so no figure of the level
// can be trusted.
quality::probe fewestclicks(std::string_view level, int bound, const limits& lim);

// The gates of a puzzle a level fails, each in a word or two, those of its room and of what
// its win does among them. Without dead wood and the walled level, the gates that need them
// are left out; once every other gate passes, both are measured and the gates are held again.
struct gatecheck {
    std::vector<std::string> failed;
    bool passed = false; // the dead wood was looked for, and every gate passes
};

// A level's figures over its whole graph of reachable boards, as the analysis gives them, what
// cancelled once lim.cancel is set; and for a level solved over its whole graph, the gates
// every puzzle of ours must pass.
quality::figures analyse(std::string_view level, const limits& lim, gatecheck& gates);

// A win found over a graph seen whole: the only figures the generator judges a level by.
bool solvedwhole(const quality::figures& f);

// Of levels in order of preference, the places of those that are no near-copy of one kept
// before them, by the gate's own rule.
std::vector<std::size_t> nonearcopies(const std::vector<std::string_view>& levels,
                                      const limits& lim);

// What the shots of a win do: the kinds of tile action they use (a cannon turned, a mirror
// turning the shot, a box pushed, ...), and whether they break the room's outer wall.
struct winplay {
    int kinds = 0;           // kinds of tile action the win uses
    int together = 0;        // shots of the win whose flight uses two kinds or more
    bool wallbroken = false; // a cell of wall holds something else after a click of the win
};
winplay playwin(std::string_view level, const std::vector<std::int16_t>& win,
                const std::vector<std::int16_t>& wall);

} // namespace generator
