#include "measure.h"

#include "analysis.h"
#include "flight.h"
#include "gates.h"
#include "rules.h"
#include "tiles.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string>

namespace generator {

namespace c = tiles::code;

namespace {

// The kinds of tile action a shot or a rail pull can take part in.
enum action : unsigned {
    turncannon,
    openexit,
    passonce,
    crackwall,
    turnshot,
    pushmirror,
    joinmirrors,
    passpath,
    pushbox,
    pushslime,
    wipeslime,
    pullrail,
    actions
};
using actionset = std::bitset<actions>;

// The action of one hit on the tile of code that the shot entered, or nothing when the tile
// only stopped the shot or let it by. ahead is the code the cell ahead holds after the hit.
std::optional<action> actionof(char code, const rules::hitresult& hit, char ahead) {
    const bool changed = hit.changed || hit.changedahead;
    switch (code) {
    case c::cannonup:
    case c::cannonright:
    case c::cannondown:
    case c::cannonleft:
        return turncannon;
    case c::exit:
        return openexit;
    case c::onepass:
        return passonce;
    case c::twohitwall:
    case c::onehitwall:
        return crackwall;
    case c::lumirror:
    case c::rdmirror:
    case c::rumirror:
    case c::ldmirror:
        if (hit.result == rules::outcome::goeson) {
            return turnshot;
        }
        if (!changed) {
            return std::nullopt;
        }
        return ahead == c::box ? joinmirrors : pushmirror;
    case c::vpath:
    case c::hpath:
        return changed ? std::optional<action>(passpath) : std::nullopt;
    case c::box:
        return changed ? std::optional<action>(pushbox) : std::nullopt;
    case c::slime:
        if (!changed) {
            return std::nullopt;
        }
        return ahead == c::slime ? pushslime : wipeslime;
    default:
        return std::nullopt;
    }
}

// Plays one click as the game does; the actions it took. Whether it won, in won.
actionset click(std::string& board, std::int16_t cell, rules::flight& shot, bool& won) {
    actionset used;
    const rules::clickresult click = rules::click(board, cell);
    if (click.action == rules::clickresult::kind::railpull && !click.redrawn.empty()) {
        used.set(pullrail);
    }
    if (click.action != rules::clickresult::kind::fire) {
        return used;
    }
    shot.start(cell, click.shotdir);
    while (shot.move().what == rules::flight::tick::kind::entered) {
        const std::int16_t p = shot.shotpos;
        const std::int16_t q = rules::neighbours[std::size_t(p)][shot.shotdir];
        const char code = board[std::size_t(p)];
        const rules::hitresult hit = shot.hit(board);
        const char ahead = q < 0 ? c::wall : board[std::size_t(q)];
        if (const auto a = actionof(code, hit, ahead)) {
            used.set(*a);
        }
        if (hit.result != rules::outcome::goeson) {
            won = hit.result == rules::outcome::won;
            break;
        }
    }
    return used;
}

// Each thread analyses level after level, keeping the memory of one for the next.
quality::analyser& analyser() {
    thread_local quality::analyser one;
    return one;
}

bool cancelled(const limits& lim) {
    return lim.cancel && lim.cancel->load(std::memory_order_relaxed);
}

} // namespace

probe fewestclicks(std::string_view level, int bound, const limits& lim) {
    const quality::probe found = analyser().fewestclicks(level, bound, lim.maxboards, lim.cancel);
    probe p;
    if (cancelled(lim)) {
        p.what = probe::kind::cancelled;
        return p;
    }
    switch (found.what) {
    case quality::probe::kind::won:
        p.what = probe::kind::won;
        p.par = found.par;
        break;
    case quality::probe::kind::nowin:
    case quality::probe::kind::badcode:
        p.what = probe::kind::nowin;
        break;
    case quality::probe::kind::gaveup:
        p.what = probe::kind::toolarge;
        break;
    case quality::probe::kind::unforeseen:
        p.what = probe::kind::unforeseen;
        break;
    }
    return p;
}

namespace {

figures copied(const quality::figures& q) {
    figures f;
    f.what = q.what == search::result::kind::unforeseen ? figures::kind::unforeseen
             : q.par && q.complete                      ? figures::kind::solved
             : q.complete                               ? figures::kind::unsolvable
                                                        : figures::kind::toolarge;
    f.par = q.par.value_or(0);
    f.win = q.win;
    f.boards = q.boards;
    f.complete = q.complete;
    f.dead = q.dead;
    f.random3 = q.random3;
    f.random10 = q.random10;
    f.traps = q.traps;
    f.runs = q.runs;
    f.families = q.families;
    f.familiescapped = q.familiescapped;
    return f;
}

// The gates a puzzle fails; with no dead wood in the figures, those that need it pass.
std::vector<std::string> failedgates(std::string_view level, const quality::figures& q) {
    const quality::design row{"", q.par.value_or(0), quality::levelkind::puzzle, "", "", "", ""};
    const quality::gatelevel one{row, level, &q};
    quality::gateoptions opts;
    opts.set = false;
    opts.roomandwin = false; // not yet weighed by the judge
    std::vector<std::string> failed;
    for (const quality::failure& f : quality::gates({&one, 1}, analyser(), opts)) {
        failed.push_back(f.gate);
    }
    return failed;
}

} // namespace

figures analyse(std::string_view level, const limits& lim) {
    quality::options opts;
    opts.maxboards = lim.maxboards;
    opts.deadwood = false;
    opts.walled = false;
    opts.cancel = lim.cancel;
    quality::figures q = analyser().analyse(level, opts);
    if (cancelled(lim) || q.what == search::result::kind::cancelled) {
        figures f;
        f.what = figures::kind::cancelled;
        return f;
    }
    figures f = copied(q);
    if (f.what != figures::kind::solved) {
        return f;
    }
    f.failed = failedgates(level, q);
    if (!f.failed.empty()) {
        return f;
    }
    // Dead wood re-solves the level twice for every piece: only for a level that passes the
    // rest of the gates.
    opts.deadwood = true;
    q = analyser().analyse(level, opts);
    if (cancelled(lim) || q.what == search::result::kind::cancelled) {
        f.what = figures::kind::cancelled;
        return f;
    }
    if (q.what == search::result::kind::unforeseen) {
        return copied(q);
    }
    f.failed = failedgates(level, q);
    f.gated = f.failed.empty();
    return f;
}

std::vector<std::size_t> nonearcopies(const std::vector<std::string_view>& levels,
                                      const limits& lim) {
    quality::options opts;
    opts.maxboards = lim.maxboards;
    opts.deadwood = false;
    opts.walled = false;
    std::vector<quality::figures> figured;
    figured.reserve(levels.size()); // the gates keep pointers to them
    std::vector<quality::gatelevel> kept;
    std::vector<std::size_t> places;
    quality::gateoptions gateopts;
    gateopts.set = false;
    gateopts.roomandwin = false;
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
    winplay play;
    actionset all;
    for (const std::int16_t cell : win) {
        bool won = false;
        const actionset used = click(board, cell, shot, won);
        all |= used;
        if (used.count() >= 2) {
            ++play.together;
        }
        for (const std::int16_t w : wall) {
            const char code = board[std::size_t(w)];
            if (code != c::wall && code != c::exit && code != c::exitopen) {
                play.wallbroken = true;
            }
        }
        if (won) {
            break;
        }
    }
    play.kinds = int(all.count());
    return play;
}

} // namespace generator
