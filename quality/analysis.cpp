#include "analysis.h"

#include "boardgraph.h"
#include "play.h"
#include "randomplayer.h"
#include "rulebook.h"
#include "splitmix64.h"
#include "threadpool.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace quality {

namespace {

using kind = search::result::kind;
constexpr std::uint32_t never = std::numeric_limits<std::uint32_t>::max();

std::uint64_t saturatingadd(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// A multiset of clicks told by two sums of a random number for each cell: the order of the
// clicks is lost, their counts are not, and two different multisets share both sums with a
// chance of one in 2^128.
struct multiset {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    auto operator<=>(const multiset&) const = default;
};

const auto cellweights = [] {
    std::array<multiset, tiles::cellcount> weights{};
    std::uint64_t state = 0x66616d696c79;
    for (multiset& w : weights) {
        w.a = splitmix64(state);
        w.b = splitmix64(state);
    }
    return weights;
}();

multiset with(multiset m, std::int16_t click) {
    m.a += cellweights[std::size_t(click)].a;
    m.b += cellweights[std::size_t(click)].b;
    return m;
}

void dedup(std::vector<multiset>& set) {
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
}

int runsof(const std::vector<std::int16_t>& win) {
    int runs = 0;
    for (std::size_t i = 0; i < win.size(); ++i) {
        runs += i == 0 || win[i] != win[i - 1] ? 1 : 0;
    }
    return runs;
}

// Plays clicks on board as the game does; whether the last of them won (a win ends the game:
// clicks after it are not played).
bool playclicks(std::string& board, std::span<const std::int16_t> clicks) {
    rules::flight shot;
    std::vector<std::int16_t> changed;
    for (const std::int16_t cell : clicks) {
        if (rules::play(board, cell, shot, changed).what == rules::playresult::kind::won) {
            return true;
        }
    }
    return false;
}

// How often a long phase looks at the cancel flag: every this many boards.
constexpr std::size_t cancelcheck = 1 << 14;

} // namespace

struct analyser::state {
    boardgraph graph;
    std::optional<search::threadpool> threads; // started for the first large graph, then kept
    bool complete = false; // the graph and towin are those of a complete analysis
    bool nowin = false;    // and no board of it has a winning move: towin is left empty

    std::vector<std::uint32_t> towin; // clicks to the nearest win, never for a dead board
    std::string changed;

    randomplayer random;

    bool cancelled(const options& opts) const { return opts.cancel && opts.cancel->load(); }
    // Where layer d of the graph ends.
    std::size_t layerend(std::size_t d) const {
        const auto& layers = graph.layers();
        return d + 1 < layers.size() ? layers[d + 1] : graph.size();
    }

    bool findtowin(const options& opts);
    bool countwins(int par, figures& out, const options& opts);
    int traps(const std::vector<std::int16_t>& win) const;
    std::vector<std::int16_t> deadwood(std::string_view level, int par, const options& opts,
                                       analyser& self);
    // The walled figures and the dead wood, as opts ask for them, of the level whose graph is
    // held; false when cancelled first.
    bool addlater(std::string_view level, figures& out, const options& opts, analyser& self);
};

// Breadth first from the boards with a winning click, along the moves taken backwards.
bool analyser::state::findtowin(const options& opts) {
    const std::size_t n = graph.size();
    // The boards with a move to each board: where its list ends in before, once filled.
    std::vector<std::size_t> lastbefore(n + 1, 0);
    for (std::uint32_t b = 0; b < n; ++b) {
        if (b % cancelcheck == 0 && cancelled(opts)) {
            return false;
        }
        for (const boardgraph::edge& e : graph.edges(b)) {
            if (e.to != boardgraph::won) {
                ++lastbefore[e.to + 1];
            }
        }
    }
    for (std::size_t b = 0; b < n; ++b) {
        lastbefore[b + 1] += lastbefore[b];
    }
    std::vector<std::uint32_t> before(lastbefore[n]);
    towin.assign(n, never);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t b = 0; b < n; ++b) {
        if (b % cancelcheck == 0 && cancelled(opts)) {
            return false;
        }
        for (const boardgraph::edge& e : graph.edges(b)) {
            if (e.to == boardgraph::won) {
                if (towin[b] == never) {
                    towin[b] = 1;
                    queue.push_back(b);
                }
            } else {
                before[lastbefore[e.to]++] = b;
            }
        }
    }
    // Each list now ends where the next began: board b's runs from lastbefore[b - 1].
    for (std::size_t q = 0; q < queue.size(); ++q) {
        if (q % cancelcheck == 0 && cancelled(opts)) {
            return false;
        }
        const std::uint32_t b = queue[q];
        for (std::size_t k = b == 0 ? 0 : lastbefore[b - 1]; k < lastbefore[b]; ++k) {
            const std::uint32_t p = before[k];
            if (towin[p] == never) {
                towin[p] = towin[b] + 1;
                queue.push_back(p);
            }
        }
    }
    return true;
}

// A sequence of par clicks that wins stands after i clicks on a board i clicks from the start
// and par - i from a win: any other would give a shorter win. So the wins in par clicks are
// the paths through those boards, layer by layer, and the families that reach a board of a
// layer are those of its parents in the layer before, each with the click that leads on.
bool analyser::state::countwins(int par, figures& out, const options& opts) {
    const std::size_t layers = graph.layers().size() - 1;
    const std::size_t below =
        std::size_t(par) < layers ? graph.layers()[std::size_t(par)] : graph.size();
    const auto onpath = [&](std::uint32_t b, std::size_t d) {
        return towin[b] != never && d + towin[b] == std::size_t(par);
    };
    std::vector<std::uint64_t> ways(below, 0);
    ways[0] = 1;
    // The distinct families that reach each board of this layer and the next, by board.
    std::vector<std::pair<std::uint32_t, multiset>> here{{0, multiset{}}};
    std::vector<std::pair<std::uint32_t, multiset>> next;
    std::vector<multiset> winning;
    bool capped = false;
    // Sorts the families found, drops the repeats and stops counting them once one board
    // has familycap of them.
    const auto settle = [&](std::vector<std::pair<std::uint32_t, multiset>>& list) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        for (std::size_t i = 0; i < list.size() && !capped;) {
            std::size_t j = i;
            while (j < list.size() && list[j].first == list[i].first) {
                ++j;
            }
            capped = long(j - i) >= familycap;
            i = j;
        }
        if (capped) {
            list.clear();
        }
    };
    out.wins = 0;
    for (std::size_t d = 0; d < std::size_t(par) && d < layers; ++d) {
        next.clear();
        std::size_t settled = 0; // of next, after its last settling
        std::size_t at = 0;      // of here
        for (std::uint32_t b = std::uint32_t(graph.layers()[d]); b < layerend(d); ++b) {
            if (b % cancelcheck == 0 && cancelled(opts)) {
                return false;
            }
            if (!onpath(b, d)) {
                continue;
            }
            while (at < here.size() && here[at].first < b) {
                ++at;
            }
            std::size_t end = at;
            while (end < here.size() && here[end].first == b) {
                ++end;
            }
            for (const boardgraph::edge& e : graph.edges(b)) {
                if (e.to == boardgraph::won) {
                    if (d + 1 != std::size_t(par)) {
                        continue;
                    }
                    out.wins = saturatingadd(out.wins, ways[b]);
                    for (std::size_t i = at; i < end && !capped; ++i) {
                        winning.push_back(with(here[i].second, e.click));
                    }
                } else if (e.to >= graph.layers()[d + 1] && e.to < layerend(d + 1) &&
                           onpath(e.to, d + 1)) {
                    ways[e.to] = saturatingadd(ways[e.to], ways[b]);
                    for (std::size_t i = at; i < end && !capped; ++i) {
                        next.emplace_back(e.to, with(here[i].second, e.click));
                    }
                }
            }
            at = end;
            // Many parents: drop the repeats now and then, not only at the end of the layer.
            if (!capped && next.size() > 2 * settled + 4 * std::size_t(familycap)) {
                settle(next);
                settled = next.size();
            }
            if (!capped && long(winning.size()) > 4 * familycap) {
                dedup(winning);
                capped = long(winning.size()) >= familycap;
            }
        }
        if (!capped) {
            settle(next);
        }
        here.swap(next);
    }
    if (!capped) {
        dedup(winning);
        capped = long(winning.size()) >= familycap;
    }
    out.familiescapped = capped;
    out.families = capped ? familycap : long(winning.size());
    return true;
}

int analyser::state::traps(const std::vector<std::int16_t>& win) const {
    int found = 0;
    std::uint32_t b = 0;
    for (const std::int16_t click : win) {
        std::uint32_t next = boardgraph::won;
        bool trap = false;
        for (const boardgraph::edge& e : graph.edges(b)) {
            if (e.click == click) {
                next = e.to;
            } else if (e.to != boardgraph::won && towin[e.to] == never) {
                trap = true;
            }
        }
        found += trap ? 1 : 0;
        b = next;
    }
    return found;
}

std::vector<std::int16_t> analyser::state::deadwood(std::string_view level, int par,
                                                    const options& opts, analyser& self) {
    std::vector<std::int16_t> cells;
    for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
        if (!rules::ispiecebutrailorexit(level[std::size_t(p)])) {
            continue;
        }
        bool same = true;
        for (const char instead : {tiles::code::floor, tiles::code::wall}) {
            changed.assign(level.substr(0, tiles::cellcount));
            changed[std::size_t(p)] = instead;
            const probe found =
                self.fewestclicks(changed, par, opts.maxboards, opts.cancel, opts.threads);
            if (found.what != probe::kind::won || found.par != par) {
                same = false;
                break;
            }
        }
        if (same) {
            cells.push_back(p);
        }
    }
    return cells;
}

analyser::analyser() : s(std::make_unique<state>()) {}
analyser::~analyser() = default;

figures analyser::analyse(std::string_view level, const options& opts) {
    figures out;
    s->complete = false;
    s->nowin = false;
    std::vector<std::uint32_t>().swap(s->towin);
    if (const auto bad = tiles::firstbadcell(level)) {
        out.what = kind::badcode;
        out.badcell = bad->cell;
        out.badchar = bad->code;
        return out;
    }
    const auto enter = [&](analysisphase p) {
        if (opts.onphase) {
            opts.onphase(p);
        }
    };
    const auto stopped = [&] {
        s->graph.forgetmoves();
        std::vector<std::uint32_t>().swap(s->towin);
        figures none;
        none.what = kind::cancelled;
        return none;
    };
    enter(analysisphase::boards);
    graphoptions g;
    g.maxboards = opts.maxboards;
    g.threads = opts.threads;
    g.keptthreads = &s->threads;
    g.cancel = opts.cancel;
    g.onprogress = opts.onprogress;
    g.onwin = opts.onwin;
    const boardgraph::ending end = s->graph.build(level, g);
    if (end == boardgraph::ending::cancelled) {
        return stopped();
    }
    if (end == boardgraph::ending::unforeseen) {
        out.what = kind::unforeseen;
        std::tie(out.unforeseencell, out.unforeseencode) = s->graph.unforeseen();
        out.boards = long(s->graph.size());
        return out;
    }
    out.room = roomof(level);
    out.par = s->graph.par();
    out.win = s->graph.win();
    if (out.par) {
        out.onwin = figuresofwin(level, out.win);
    }
    out.boards = long(s->graph.size());
    out.complete = end == boardgraph::ending::complete;
    out.what = out.par ? kind::solved : out.complete ? kind::unsolvable : kind::gaveup;
    if (!out.complete) {
        return out;
    }
    out.runs = runsof(out.win);
    if (!out.par) {
        // No board has a winning move: every one is dead, and no figure needs the moves.
        s->nowin = true;
        s->complete = true;
        out.dead = 1;
    } else {
        enter(analysisphase::moves);
        if (!s->graph.findmoves(opts.threads, s->threads, opts.cancel, opts.onprogress)) {
            return stopped();
        }
        enter(analysisphase::deadboards);
        if (!s->findtowin(opts)) {
            return stopped();
        }
        const long dead = long(std::count(s->towin.begin(), s->towin.end(), never));
        out.dead = double(dead) / double(out.boards);
        enter(analysisphase::wins);
        if (!s->countwins(*out.par, out, opts)) {
            return stopped();
        }
        out.traps = s->traps(out.win);
        enter(analysisphase::randomwins);
        const auto random3 =
            s->random.chance(s->graph, s->towin, never, 3 * *out.par, false, opts.cancel);
        const auto random10 =
            random3 ? s->random.chance(s->graph, s->towin, never, 10 * *out.par, true, opts.cancel)
                    : std::nullopt;
        if (!random10) {
            return stopped();
        }
        out.random3 = *random3;
        out.random10 = *random10;
        // The moves serve no figure after these.
        s->graph.forgetmoves();
        s->complete = true;
    }
    if (!s->addlater(level, out, opts, *this)) {
        return stopped();
    }
    return out;
}

bool analyser::state::addlater(std::string_view level, figures& out, const options& opts,
                               analyser& self) {
    const auto enter = [&](analysisphase p) {
        if (opts.onphase) {
            opts.onphase(p);
        }
    };
    if (out.par && opts.walled) {
        enter(analysisphase::walled);
        out.walled = self.walledcount(level, out.onwin->touched, opts);
        if (cancelled(opts)) {
            complete = false;
            return false;
        }
    }
    if (opts.deadwood) {
        enter(analysisphase::deadwood);
        out.deadwood =
            out.par ? deadwood(graph.start(), *out.par, opts, self) : std::vector<std::int16_t>{};
    }
    if ((opts.deadwood || opts.walled) && cancelled(opts)) {
        complete = false;
        return false;
    }
    return true;
}

figures analyser::addlater(std::string_view level, const figures& known, const options& opts) {
    // Only the figures of the graph the analyser holds can be added to.
    if (!s->complete || known.what != kind::solved || !known.complete ||
        s->graph.start() != level.substr(0, tiles::cellcount)) {
        return analyse(level, opts);
    }
    figures out = known;
    if (!s->addlater(level, out, opts, *this)) {
        s->graph.forgetmoves();
        std::vector<std::uint32_t>().swap(s->towin);
        figures none;
        none.what = kind::cancelled;
        return none;
    }
    return out;
}

std::optional<leadsto> analyser::follow(std::span<const std::int16_t> clicks) {
    if (!s->complete || std::any_of(clicks.begin(), clicks.end(), [](std::int16_t c) {
            return c < 0 || c >= tiles::cellcount;
        })) {
        return std::nullopt;
    }
    std::string board = s->graph.start();
    if (playclicks(board, clicks)) {
        return leadsto::win;
    }
    const auto found = s->graph.find(board);
    if (!found) {
        return std::nullopt;
    }
    return s->nowin || s->towin[*found] == never ? leadsto::deadboard : leadsto::liveboard;
}

probe analyser::fewestclicks(std::string_view level, int bound, long maxboards,
                             const std::atomic<bool>* cancel, unsigned threads) {
    probe out;
    search::options o;
    o.threads = threads;
    o.keptthreads = &s->threads;
    o.maxboards = maxboards;
    o.maxdepth = bound;
    o.cancel = cancel;
    const search::result found = search::solve(level, o);
    switch (found.what) {
    case kind::solved:
        out.what = probe::kind::won;
        out.par = found.depth;
        break;
    case kind::unsolvable:
        out.what = probe::kind::nowin;
        break;
    case kind::badcode:
        out.what = probe::kind::badcode;
        break;
    case kind::unforeseen:
        out.what = probe::kind::unforeseen;
        break;
    case kind::gaveup:
    case kind::cancelled:
        out.what = probe::kind::gaveup;
        break;
    }
    return out;
}

walledfigures analyser::walledcount(std::string_view level, const cellset& used,
                                    const options& opts) {
    const walling w = walledoff(level, used);
    walledfigures out;
    out.cells = w.cells;
    out.rectangles = w.rectangles;
    if (w.cells == 0 && s->complete) {
        out.boards = long(s->graph.size());
        out.complete = true;
        out.par = s->graph.par();
        return out;
    }
    const search::boardpacking lay(w.level);
    search::options o;
    o.maxboards = opts.maxboards;
    o.threads = opts.threads;
    o.keptthreads = &s->threads;
    o.cancel = opts.cancel;
    search::graph walledgraph;
    search::explore(lay, o, walledgraph);
    out.boards = long(walledgraph.boards.size());
    out.complete = walledgraph.complete;
    if (walledgraph.found.what == kind::solved) {
        out.par = walledgraph.found.depth;
    }
    return out;
}

search::result answer(const figures& f) {
    search::result res;
    res.what = f.what;
    res.clicks = f.win;
    res.boards = f.boards;
    res.depth = f.par.value_or(0);
    res.badcell = f.badcell;
    res.badchar = f.badchar;
    res.unforeseencell = f.unforeseencell;
    res.unforeseencode = f.unforeseencode;
    return res;
}

figures analyse(std::string_view level, const options& opts) {
    analyser one;
    return one.analyse(level, opts);
}

} // namespace quality
