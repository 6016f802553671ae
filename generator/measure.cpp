#include "measure.h"

#include "analysis.h"
#include "gates.h"
#include "play.h"
#include "rules.h"
#include "tiles.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string>

namespace generator {

namespace c = tiles::code;

namespace {

// Told of each hit of a win's shots: the kinds of tile action they take part in.
struct actionwatch {
    std::bitset<rules::actions> used;

    void pulled(const rules::clickresult& click) {
        if (!click.redrawn.empty()) {
            used.set(std::size_t(rules::action::pullrail));
        }
    }
    void hit(const std::string& board, std::int16_t cell, std::uint8_t dir) {
        const auto ahead = rules::neighbour(cell, dir);
        const rules::action does =
            rules::hitaction(board[std::size_t(cell)], dir,
                             ahead ? tiles::codeat(board, *ahead) : std::optional<char>());
        if (does != rules::action::none) {
            used.set(std::size_t(does));
        }
    }
};

// Each thread analyses level after level, keeping the memory of one for the next.
quality::analyser& analyser() {
    thread_local quality::analyser one;
    return one;
}

// The gates a puzzle fails; with no dead wood in the figures, those that need it pass.
std::vector<std::string> failedgates(std::string_view level, const quality::figures& q) {
    const quality::design row{"", q.par.value_or(0), quality::levelkind::puzzle, "", "", "", ""};
    const quality::gatelevel one{row, level, &q};
    quality::gateoptions opts;
    opts.set = false;
    std::vector<std::string> failed;
    for (const quality::failure& f : quality::gates({&one, 1}, analyser(), opts)) {
        failed.push_back(f.gate);
    }
    return failed;
}

// Each candidate is judged on the thread that judges it: a run shares out candidates, not
// the boards of one, and a judge that called on every core for each graph would only wait
// for them, the more so beside others doing the same.
quality::options onethread(const limits& lim) {
    quality::options opts;
    opts.maxboards = lim.maxboards;
    opts.threads = 1;
    return opts;
}

quality::figures cancelledfigures() {
    quality::figures f;
    f.what = search::result::kind::cancelled;
    return f;
}

} // namespace

bool cancelled(const limits& lim) {
    return lim.cancel && lim.cancel->load(std::memory_order_relaxed);
}

quality::probe fewestclicks(std::string_view level, int bound, const limits& lim) {
    return analyser().fewestclicks(level, bound, lim.maxboards, lim.cancel);
}

bool solvedwhole(const quality::figures& f) {
    return f.what == search::result::kind::solved && f.complete;
}

quality::figures analyse(std::string_view level, const limits& lim, gatecheck& gates) {
    gates = {};
    quality::options opts = onethread(lim);
    opts.deadwood = false;
    opts.walled = false;
    opts.cancel = lim.cancel;
    quality::figures f = analyser().analyse(level, opts);
    if (cancelled(lim) || f.what == search::result::kind::cancelled) {
        return cancelledfigures();
    }
    if (!solvedwhole(f)) {
        return f;
    }
    gates.failed = failedgates(level, f);
    if (!gates.failed.empty()) {
        return f;
    }
    // Dead wood re-solves the level twice for every piece, and the walled level is a second
    // graph: only for a level that passes the rest of the gates, added to its figures.
    opts.deadwood = true;
    opts.walled = true;
    quality::figures withdeadwood = analyser().addlater(level, f, opts);
    if (cancelled(lim) || withdeadwood.what == search::result::kind::cancelled) {
        f.what = search::result::kind::cancelled;
        return f;
    }
    if (withdeadwood.what == search::result::kind::unforeseen) {
        return withdeadwood;
    }
    gates.failed = failedgates(level, withdeadwood);
    gates.passed = gates.failed.empty();
    return withdeadwood;
}

std::vector<std::size_t> nonearcopies(const std::vector<std::string_view>& levels,
                                      const limits& lim) {
    quality::options opts = onethread(lim);
    opts.deadwood = false;
    opts.walled = false;
    std::vector<quality::figures> figured;
    figured.reserve(levels.size()); // the gates keep pointers to them
    std::vector<quality::gatelevel> kept;
    std::vector<std::size_t> places;
    quality::gateoptions gateopts;
    gateopts.set = false;
    gateopts.roomandwin = false; // only the near-copy rule is asked for
    gateopts.maxboards = lim.maxboards;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        figured.push_back(analyser().analyse(levels[i], opts));
        const quality::figures& f = figured.back();
        const quality::design row{"", f.par.value_or(0), quality::levelkind::puzzle, "", "", "",
                                  ""};
        kept.push_back({row, levels[i], &f});
        const int last = int(kept.size()) - 1;
        const std::vector<quality::failure> failed = quality::gates(kept, analyser(), gateopts);
        if (std::any_of(failed.begin(), failed.end(), [&](const quality::failure& why) {
                return why.level == last && why.gate == "near-copy";
            })) {
            kept.pop_back();
        } else {
            places.push_back(i);
        }
    }
    return places;
}

winplay playwin(std::string_view level, const std::vector<std::int16_t>& win,
                const std::vector<std::int16_t>& wall) {
    std::string board(level);
    rules::flight shot;
    std::vector<std::int16_t> changed;
    winplay play;
    std::bitset<rules::actions> all;
    for (const std::int16_t cell : win) {
        actionwatch watch;
        changed.clear();
        const rules::playresult move = rules::play(board, cell, shot, changed, watch);
        all |= watch.used;
        if (watch.used.count() >= 2) {
            ++play.together;
        }
        for (const std::int16_t w : wall) {
            const char code = board[std::size_t(w)];
            if (code != c::wall && !rules::isexit(code)) {
                play.wallbroken = true;
            }
        }
        if (move.what == rules::playresult::kind::won) {
            break;
        }
    }
    play.kinds = int(all.count());
    return play;
}

} // namespace generator
