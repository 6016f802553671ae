#include "judge.h"

#include "wingates.h"

#include <algorithm>
#include <cmath>

namespace generator {

namespace {

using quality::mostemptyrect, quality::mostturnrun, quality::mostturnshare;

// A room this full of pieces earns nothing more for its density.
constexpr double fulldensity = 0.3;

// Rewards: runs, traps, a dead share within 30-90%, a low chance that random clicks win,
// tile actions the win uses together, and a room full of pieces. Penalties: pieces, a grind,
// a combination lock, a broken outer wall, a win of turn-only clicks, empty floor, and each
// puzzle gate failed. A graph not seen whole gives no figures of its own.
double scoreof(const judgement& j) {
    const quality::figures& f = j.f;
    double s = 0;
    if (f.complete) {
        s += 1.0 * std::min(f.runs, 10);
        s += 1.5 * std::min(f.traps, 6);
        // Each reward grows all the way to its best, so that a level far from it still has
        // a way to go that the search can follow.
        s += f.dead < 0.3 ? 10.0 * f.dead : f.dead <= 0.9 ? 3.0 : 3.0 - 10.0 * (f.dead - 0.9);
        s += 4.0 * (1.0 - std::sqrt(f.random10));
    }
    s += 1.0 * j.play.kinds + 0.5 * std::min(j.play.together, 4);
    s -= 0.4 * j.pieces;
    s -= 3.0 * std::max(0, j.longestrun - 3);
    s -= 2.0 * std::max(0, j.lock - 4);
    if (j.play.wallbroken) {
        s -= 10.0;
    }
    // A win of turn-only clicks is a chain of cannons turning cannons, and floor no piece
    // stands on a room too large for its idea. Each grows from a step short of the gate's
    // threshold, so that the search leaves room below it and a level past it has a way back.
    if (f.onwin) {
        s -= 20.0 * std::max(0.0, f.onwin->turnshare - (mostturnshare - 0.1));
        s -= 2.0 * std::max(0, f.onwin->turnrun - (mostturnrun - 1));
    }
    s += 10.0 * std::min(f.room.density, fulldensity);
    s -= 0.2 * std::max(0, f.room.emptyrect - mostemptyrect);
    // Every gate failed is a step further from a level that can be written.
    s -= 2.0 * double(j.gates.failed.size());
    return s;
}

} // namespace

int longestrun(const std::vector<std::int16_t>& win) {
    int best = 0;
    for (std::size_t k = 0, n = 0; k < win.size(); ++k) {
        n = k > 0 && win[k] == win[k - 1] ? n + 1 : 1;
        best = std::max(best, int(n));
    }
    return best;
}

int longestlock(const std::vector<std::int16_t>& win) {
    int best = 0;
    for (std::size_t from = 0; from < win.size(); ++from) {
        if (from > 0 && win[from] == win[from - 1]) {
            continue; // a stretch begins where a run begins
        }
        const std::int16_t a = win[from];
        std::optional<std::int16_t> b;
        int blocks = 1;
        for (std::size_t to = from + 1; to < win.size(); ++to) {
            if (win[to] != a && win[to] != b) {
                if (b) {
                    break;
                }
                b = win[to];
            }
            if (win[to] != win[to - 1]) {
                ++blocks;
            }
        }
        if (b) {
            best = std::max(best, blocks);
        }
    }
    return best;
}

judgement judge(const candidate& c, const limits& lim) {
    judgement j;
    j.f = analyse(c.board, lim, j.gates);
    j.pieces = int(pieces(c).size());
    if (solvedwhole(j.f)) {
        j.play = playwin(c.board, j.f.win, c.shape.wall());
        j.longestrun = longestrun(j.f.win);
        j.lock = longestlock(j.f.win);
    }
    j.score = scoreof(j);
    return j;
}

} // namespace generator
