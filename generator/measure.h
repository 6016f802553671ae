// The generator's one door to the solver and the rules: a level's figures, and its win
// played click by click. Everything else in the generator sees only what this gives.
#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace generator {

struct limits {
    long maxboards = 50'000;                   // a larger graph is not measured
    const std::atomic<bool>* cancel = nullptr; // set by another thread: stop at once
};

// The fewest clicks that win, from a search that stops at the first win.
struct solution {
    enum class kind { solved, unsolvable, toolarge, cancelled } what = kind::unsolvable;
    int par = 0;
    std::vector<std::int16_t> win;
};
solution solve(std::string_view level, const limits& lim);

// What the shots of a win do: the kinds of tile action they use (a cannon turned, a mirror
// turning the shot, a box pushed, ...), and whether they break the room's outer wall.
struct winplay {
    int kinds = 0;           // kinds of tile action the win uses
    int together = 0;        // shots of the win whose flight uses two kinds or more
    bool wallbroken = false; // a cell of wall holds something else after a click of the win
};
winplay playwin(std::string_view level, const std::vector<std::int16_t>& win,
                const std::vector<std::int16_t>& wall);

// A level's figures over its whole graph of reachable boards.
struct figures {
    solution best;
    long boards = 0;       // reachable boards, the start among them
    bool complete = false; // the whole graph was seen
    // Over the whole graph; nothing while they are not measured.
    std::optional<double> dead, random3, random10;
    std::optional<long> traps, runs, families;
    std::vector<std::int16_t> deadwood;
};
figures analyse(std::string_view level, const limits& lim);

// Whether the figures pass the gates every puzzle of ours must pass; nothing where the
// figures cannot tell.
std::optional<bool> puzzlegates(const figures& f);

} // namespace generator
