#include "analysis.h"

#include "boardclick.h"
#include "boardgraph.h"
#include "rulebook.h"
#include "splitmix64.h"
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

} // namespace

struct analyser::state {
    boardclick clicks;
    boardgraph graph;
    boardclick probeclicks;
    boardgraph probegraph;
    bool complete = false; // the graph and towin are those of a complete analysis

    std::vector<std::uint32_t> towin;     // clicks to the nearest win, never for a dead board
    std::vector<std::size_t> firstbefore; // the boards with a move to each board: by board,
    std::vector<std::uint32_t> before;    // where its list begins in before
    std::vector<std::size_t> fillat;
    std::vector<std::uint32_t> queue;
    std::vector<std::uint64_t> ways;
    std::vector<std::vector<multiset>> familiesto;
    std::vector<multiset> winning;
    std::vector<double> chance;
    std::vector<double> nextchance;
    std::string changed;

    void findtowin();
    void countwins(int par, figures& out);
    int traps(const std::vector<std::int16_t>& win) const;
    double randomwin(int budget, bool piecefirst);
    std::vector<std::int16_t> deadwood(std::string_view level, int par, const options& opts,
                                       analyser& self);
};

// Breadth first from the boards with a winning click, along the moves taken backwards.
void analyser::state::findtowin() {
    const std::size_t n = graph.size();
    firstbefore.assign(n + 1, 0);
    for (const boardgraph::edge& e : graph.alledges()) {
        if (e.to != boardgraph::won) {
            ++firstbefore[e.to + 1];
        }
    }
    for (std::size_t b = 0; b < n; ++b) {
        firstbefore[b + 1] += firstbefore[b];
    }
    before.resize(firstbefore[n]);
    fillat.assign(firstbefore.begin(), firstbefore.end() - 1);
    towin.assign(n, never);
    queue.clear();
    for (std::uint32_t b = 0; b < n; ++b) {
        for (const boardgraph::edge& e : graph.edges(b)) {
            if (e.to == boardgraph::won) {
                if (towin[b] == never) {
                    towin[b] = 1;
                    queue.push_back(b);
                }
            } else {
                before[fillat[e.to]++] = b;
            }
        }
    }
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const std::uint32_t b = queue[q];
        for (std::size_t k = firstbefore[b]; k < firstbefore[b + 1]; ++k) {
            const std::uint32_t p = before[k];
            if (towin[p] == never) {
                towin[p] = towin[b] + 1;
                queue.push_back(p);
            }
        }
    }
}

// A sequence of par clicks that wins stands after i clicks on a board i clicks from the start
// and par - i from a win: any other would give a shorter win. So the wins in par clicks are
// the paths through those boards, layer by layer.
void analyser::state::countwins(int par, figures& out) {
    const std::size_t n = graph.size();
    const auto onpath = [&](std::uint32_t b) {
        return towin[b] != never && graph.depth(b) + towin[b] == std::uint32_t(par);
    };
    ways.assign(n, 0);
    ways[0] = 1;
    if (familiesto.size() < n) {
        familiesto.resize(n);
    }
    familiesto[0].assign(1, multiset{});
    winning.clear();
    bool capped = false;
    out.wins = 0;
    for (std::uint32_t b = 0; b < n && graph.depth(b) < std::uint32_t(par); ++b) {
        if (!onpath(b)) {
            continue;
        }
        std::vector<multiset>& mine = familiesto[b];
        if (!capped) {
            dedup(mine);
            capped = long(mine.size()) >= familycap;
        }
        for (const boardgraph::edge& e : graph.edges(b)) {
            if (e.to == boardgraph::won) {
                if (graph.depth(b) + 1 != std::uint32_t(par)) {
                    continue;
                }
                out.wins = saturatingadd(out.wins, ways[b]);
                if (!capped) {
                    for (const multiset& m : mine) {
                        winning.push_back(with(m, e.click));
                    }
                }
            } else if (graph.depth(e.to) == graph.depth(b) + 1 && onpath(e.to)) {
                ways[e.to] = saturatingadd(ways[e.to], ways[b]);
                if (!capped) {
                    std::vector<multiset>& theirs = familiesto[e.to];
                    for (const multiset& m : mine) {
                        theirs.push_back(with(m, e.click));
                    }
                    // Many parents: drop the repeats now and then, not only at the end.
                    if (long(theirs.size()) > 4 * familycap) {
                        dedup(theirs);
                        capped = long(theirs.size()) >= familycap;
                    }
                }
            }
        }
        // Small lists keep their memory for the next level; large ones give it back.
        if (mine.capacity() > 64) {
            std::vector<multiset>().swap(mine);
        } else {
            mine.clear();
        }
    }
    for (std::uint32_t b = 0; b < n; ++b) {
        familiesto[b].clear();
    }
    if (!capped) {
        dedup(winning);
        capped = long(winning.size()) >= familycap;
    }
    out.familiescapped = capped;
    out.families = capped ? familycap : long(winning.size());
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

// The chance of a win from the start within budget clicks, taken over the graph: with k
// clicks left, a board's chance is the mean of its moves' chances with k - 1 left, a win
// counting 1. Only boards within budget - k clicks of the start, and within k of a win, can
// matter; the boards are in order of their distance from the start.
double analyser::state::randomwin(int budget, bool piecefirst) {
    // A division for every move of every board at every step takes longer than the rest.
    static const std::vector<double> inverse = [] {
        std::vector<double> table(std::size_t(1) << 16);
        for (std::size_t k = 1; k < table.size(); ++k) {
            table[k] = 1.0 / double(k);
        }
        return table;
    }();
    const std::size_t n = graph.size();
    chance.assign(n, 0);
    nextchance.assign(n, 0);
    for (int left = 1; left <= budget; ++left) {
        const std::uint32_t reach = std::uint32_t(budget - left);
        for (std::uint32_t b = 0; b < n && graph.depth(b) <= reach; ++b) {
            if (towin[b] > std::uint32_t(left)) {
                nextchance[b] = 0;
                continue;
            }
            const auto moves = graph.edges(b);
            double sum = 0;
            for (const boardgraph::edge& e : moves) {
                const double value = e.to == boardgraph::won ? 1.0 : chance[e.to];
                sum += piecefirst ? value * inverse[e.pieceshare] : value;
            }
            nextchance[b] = piecefirst ? sum : sum / double(moves.size());
        }
        chance.swap(nextchance);
    }
    return chance[0];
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
            const probe found = self.fewestclicks(changed, par, opts.maxboards, opts.cancel);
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
    if (const auto bad = tiles::firstbadcell(level)) {
        out.what = kind::badcode;
        out.badcell = bad->cell;
        out.badchar = bad->code;
        return out;
    }
    s->clicks.setlevel(level);
    graphoptions g;
    g.maxboards = opts.maxboards;
    g.cancel = opts.cancel;
    g.onprogress = opts.onprogress;
    const boardgraph::ending end = s->graph.build(s->clicks, g);
    if (end == boardgraph::ending::cancelled) {
        out.what = kind::cancelled;
        return out;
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
    s->findtowin();
    s->complete = true;
    const long dead = long(std::count(s->towin.begin(), s->towin.end(), never));
    out.dead = double(dead) / double(out.boards);
    out.runs = runsof(out.win);
    if (out.par) {
        s->countwins(*out.par, out);
        out.traps = s->traps(out.win);
        out.random3 = s->randomwin(3 * *out.par, false);
        out.random10 = s->randomwin(10 * *out.par, true);
    }
    if (out.par && opts.walled) {
        out.walled = walledcount(level, out.onwin->touched, opts);
    }
    if (opts.deadwood) {
        out.deadwood = out.par ? s->deadwood(s->clicks.start(), *out.par, opts, *this)
                               : std::vector<std::int16_t>{};
    }
    if ((opts.deadwood || opts.walled) && opts.cancel && opts.cancel->load()) {
        out = figures{};
        out.what = kind::cancelled;
    }
    return out;
}

std::optional<leadsto> analyser::follow(std::span<const std::int16_t> clicks) {
    if (!s->complete || std::any_of(clicks.begin(), clicks.end(), [](std::int16_t c) {
            return c < 0 || c >= tiles::cellcount;
        })) {
        return std::nullopt;
    }
    std::string board = s->clicks.start();
    if (playclicks(board, clicks).won) {
        return leadsto::win;
    }
    const auto found = s->graph.find(s->clicks, board);
    if (!found) {
        return std::nullopt;
    }
    return s->towin[*found] == never ? leadsto::deadboard : leadsto::liveboard;
}

probe analyser::fewestclicks(std::string_view level, int bound, long maxboards,
                             const std::atomic<bool>* cancel) {
    probe out;
    if (tiles::firstbadcell(level)) {
        out.what = probe::kind::badcode;
        return out;
    }
    s->probeclicks.setlevel(level);
    graphoptions g;
    g.maxboards = maxboards;
    g.maxdepth = bound;
    g.edges = false;
    g.stopatwin = true;
    g.cancel = cancel;
    const boardgraph::ending end = s->probegraph.build(s->probeclicks, g);
    if (end == boardgraph::ending::unforeseen) {
        out.what = probe::kind::unforeseen;
    } else if (const auto par = s->probegraph.par()) {
        out.what = probe::kind::won;
        out.par = *par;
    } else {
        out.what = end == boardgraph::ending::complete ? probe::kind::nowin : probe::kind::gaveup;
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
    s->probeclicks.setlevel(w.level);
    graphoptions g;
    g.maxboards = opts.maxboards;
    g.edges = false;
    g.cancel = opts.cancel;
    const boardgraph::ending end = s->probegraph.build(s->probeclicks, g);
    out.boards = long(s->probegraph.size());
    out.complete = end == boardgraph::ending::complete;
    out.par = s->probegraph.par();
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
