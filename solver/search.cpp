#include "search.h"

#include "boardclicker.h"
#include "boardpacking.h"
#include "boardstore.h"
#include "threadpool.h"
#include "tiles.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

namespace search {

namespace {

constexpr std::uint32_t noparent = boardstore::noparent;

struct win {
    std::uint32_t from;
    std::int16_t click;
};

struct unforeseenchange {
    std::int16_t cell;
    char code;
};

// Tries every click on a run of boards, one thread's share of a layer; keeps the new boards
// it reaches that were not seen before the layer began.
// Aligned, and with buffers made by the thread that uses them, so that two threads never
// write to one cache line.
class alignas(64) expander {
public:
    explicit expander(const boardpacking& l) : lay(l) {}
    expander(const expander& other) : expander(other.lay) {}
    expander& operator=(const expander&) = delete;

    struct found {
        std::uint64_t hash;
        std::uint32_t from;
        std::int16_t click;
    };
    std::vector<found> boards;
    std::vector<std::uint64_t> keys;            // words() per found board
    std::optional<win> won;                     // the first win on the run
    std::optional<unforeseenchange> unforeseen; // or the first change the layout has no room for
    std::size_t expanded = 0;

    // Every move of each board of the run, while the caller asks for moves: the board a move
    // leads to is known only once the run's new boards are in the store.
    struct rawmove {
        std::uint64_t hash; // of the board it leads to
        boardmove move;     // to: won, or else still to be looked up
    };
    std::vector<rawmove> moves;
    std::vector<std::uint64_t> movekeys;   // words() per move that is no win
    std::vector<std::uint32_t> movecounts; // by board of the run
    bool movesleft = false;                // too many moves: none kept

    // collect: whether to keep new boards, or only look for a win. whole: whether to go on
    // past a win. mostmoves: how many moves to keep at most, none when 0; past them none are
    // kept, and movesleft is set. shared: whether other threads expand the rest of the batch,
    // so that the boards seen before are dropped here, on each thread, rather than by the
    // merge on one: a share alone leaves them to the merge, which looks each board up anyway.
    void expand(const boardstore& seen, std::size_t from, std::size_t to, bool collect, bool whole,
                std::size_t mostmoves, bool shared, const std::atomic<bool>* cancel) {
        boards.clear();
        keys.clear();
        moves.clear();
        movekeys.clear();
        movecounts.clear();
        won.reset();
        unforeseen.reset();
        expanded = 0;
        if (!clicker) {
            // Made on the thread that uses them, with room to spare at the end.
            clicker.emplace(lay);
            child.resize(lay.words() + 8);
        }
        movesleft = false;
        keepmoves = mostmoves;
        dropseen = shared;
        if (mostmoves > 0) {
            clickrun<true>(seen, from, to, collect, whole, cancel);
        } else {
            clickrun<false>(seen, from, to, collect, whole, cancel);
        }
    }

private:
    template <bool withmoves>
    void clickrun(const boardstore& seen, std::size_t from, std::size_t to, bool collect,
                  bool whole, const std::atomic<bool>* cancel) {
        const unsigned words = lay.words();
        for (std::size_t b = from; b < to; ++b) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                return;
            }
            clicker->load(seen.key(b));
            [[maybe_unused]] const std::size_t movesbefore = moves.size();
            for (const std::int16_t cell : lay.clickable()) {
                using kind = boardclicker::outcome::kind;
                const boardclicker::outcome move = clicker->click<withmoves>(cell, child.data());
                if constexpr (withmoves) {
                    if (move.what == kind::moved || move.what == kind::won) {
                        const bool wins = move.what == kind::won;
                        moves.push_back(
                            {move.hash,
                             {wins ? boardmove::won : 0, cell, move.piece, move.railpull}});
                        // A share alone keeps every board found, in the order of its
                        // moves: the merge numbers them, and no key is kept twice.
                        if (!wins && dropseen) {
                            movekeys.insert(movekeys.end(), child.begin(), child.begin() + words);
                        }
                    }
                }
                if (move.what == kind::moved) {
                    if (collect) {
                        boards.push_back({move.hash, std::uint32_t(b), cell});
                        // A word or two: pushed one by one, the copy stays inline.
                        for (unsigned i = 0; i < words; ++i) {
                            keys.push_back(child[i]);
                        }
                    }
                } else if (move.what == kind::won) {
                    if (!won) {
                        won = win{std::uint32_t(b), cell};
                    }
                    if (!whole) {
                        return;
                    }
                } else if (move.what == kind::unforeseen) {
                    // The layout should hold every change any click can make. One it has no
                    // room for would make a wrong board: the search must stop instead.
                    unforeseen = unforeseenchange{move.cell, move.code};
                    return;
                }
            }
            if constexpr (withmoves) {
                movecounts.push_back(std::uint32_t(moves.size() - movesbefore));
                if (moves.size() > keepmoves) {
                    // Too many to keep: the rest of the run is clicked as if none were asked.
                    movesleft = true;
                    std::vector<rawmove>().swap(moves);
                    std::vector<std::uint64_t>().swap(movekeys);
                    std::vector<std::uint32_t>().swap(movecounts);
                    ++expanded;
                    clickrun<false>(seen, b + 1, to, collect, whole, cancel);
                    return;
                }
            }
            ++expanded;
        }
        if (dropseen) {
            forgetseen(seen);
        }
    }

    // Drops the boards found that were seen before, keeping the order of the rest. The
    // lookups run a few boards behind the loads they need, so that those overlap.
    void forgetseen(const boardstore& seen) {
        constexpr std::size_t slotahead = 16;
        constexpr std::size_t boardahead = 8;
        const unsigned words = lay.words();
        const std::size_t n = boards.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i + slotahead < n) {
                seen.prefetchslot(boards[i + slotahead].hash);
            }
            if (i + boardahead < n) {
                seen.prefetchboard(boards[i + boardahead].hash);
            }
            const std::uint64_t* key = keys.data() + i * words;
            if (seen.contains(boards[i].hash, key)) {
                continue;
            }
            if (kept != i) {
                boards[kept] = boards[i];
                std::copy(key, key + words, keys.begin() + std::ptrdiff_t(kept * words));
            }
            ++kept;
        }
        boards.resize(kept);
        keys.resize(kept * words);
    }

    const boardpacking& lay;
    std::size_t keepmoves = 0;
    bool dropseen = true;
    std::optional<boardclicker> clicker;
    std::vector<std::uint64_t> child;
};

// Boards expanded between two calls of onprogress, and between two merges into the store.
constexpr std::size_t batch = 1 << 15;
// Fewer boards than this are not worth a thread of their own.
constexpr std::size_t pershare = 1 << 11;

} // namespace

result solve(std::string_view level, const options& opts) {
    result res;
    if (const auto bad = tiles::firstbadcell(level)) {
        res.what = result::kind::badcode;
        res.badcell = bad->cell;
        res.badchar = bad->code;
        return res;
    }
    return solve(boardpacking(level), opts);
}

namespace {

// Tells the caller the moves of each board of a batch in turn, now that every board they
// lead to is in the store; whether it wants more. numbered: for a share alone, the number of
// each board it found, as the merge placed them: those its moves lead to, in their order.
bool tellmoves(const boardstore& seen, const std::vector<expander>& workers, std::size_t shares,
               std::size_t from, const std::vector<std::uint32_t>& numbered, const options& opts) {
    std::vector<boardmove> moves;
    std::uint32_t b = std::uint32_t(from);
    const unsigned words = seen.words();
    for (std::size_t k = 0; k < shares; ++k) {
        const expander& w = workers[k];
        std::size_t at = 0;
        std::size_t keyat = 0;
        std::size_t found = 0;
        for (const std::uint32_t count : w.movecounts) {
            moves.clear();
            for (std::uint32_t i = 0; i < count; ++i, ++at) {
                boardmove m = w.moves[at].move;
                if (m.to != boardmove::won && shares == 1) {
                    m.to = numbered[found++];
                } else if (m.to != boardmove::won) {
                    m.to = seen.number(w.moves[at].hash, w.movekeys.data() + keyat);
                    keyat += words;
                }
                moves.push_back(m);
            }
            if (!opts.onmoves(b++, moves)) {
                return false;
            }
        }
    }
    return true;
}

// The breadth-first search itself, into a store of the caller's. whole: go on past the first
// win until every board within the limit is seen. layers, when given, gets the first board of
// each layer and one past the last. complete: whether every board within reach was seen.
result run(const boardpacking& lay, const options& opts, bool whole, boardstore& seen,
           std::vector<std::size_t>* layers, bool& complete) {
    result res;
    complete = false;
    seen = boardstore(lay.words());
    if (layers) {
        layers->clear();
    }
    {
        std::vector<std::uint64_t> start(lay.words());
        lay.encode(lay.start(), start.data());
        seen.insert(lay.hash(lay.start()), start.data(), noparent, -1);
    }
    const unsigned threads =
        opts.threads ? opts.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<expander> workers(threads, expander(lay));
    // Started once, the first time a batch is worth sharing: small searches need no threads.
    std::optional<threadpool> own;
    std::optional<threadpool>& pool = opts.keptthreads ? *opts.keptthreads : own;
    const std::size_t limit = std::size_t(std::clamp(opts.maxboards, 1L, mostboards));

    bool full = false; // the limit was reached: the rest of the layer is only looked at for a win
    bool withmoves = bool(opts.onmoves); // while the caller wants the moves
    std::size_t movestold = 0;
    std::vector<std::uint32_t> numbered; // a share alone: the number of each board it found
    std::optional<win> firstwin;         // whole: the first win found, the one a search stops at
    std::size_t layerbegin = 0;
    std::size_t layerend = 1;
    int depth = 0;
    const auto finish = [&](result::kind what) {
        res.what = what;
        res.boards = long(seen.size());
        res.bytes = long(seen.bytes());
        res.depth = depth;
        if (firstwin && (what == result::kind::solved || what == result::kind::gaveup)) {
            res.clicks = seen.path(firstwin->from);
            res.clicks.push_back(firstwin->click);
            res.what = result::kind::solved;
            res.depth = int(res.clicks.size());
        }
        if (layers && what != result::kind::cancelled && what != result::kind::unforeseen) {
            layers->push_back(seen.size());
        }
        return res;
    };
    while (layerbegin < layerend && (opts.maxdepth < 0 || depth < opts.maxdepth)) {
        if (layers) {
            layers->push_back(layerbegin);
        }
        // Children beyond the depth asked for are neither kept nor counted.
        const bool deepest = opts.maxdepth >= 0 && depth + 1 >= opts.maxdepth;
        for (std::size_t from = layerbegin; from < layerend; from += batch) {
            const std::size_t to = std::min(from + batch, layerend);
            const bool collect = !full && !deepest;
            // Each share keeps its part of the moves still to be told.
            const std::size_t movesplit =
                withmoves && collect
                    ? std::max<std::size_t>(1,
                                            (opts.mostmoves - std::min(movestold, opts.mostmoves)) /
                                                sharecount(to - from, pershare, threads))
                    : 0;
            const bool shared = sharecount(to - from, pershare, threads) > 1;
            const std::size_t shares =
                runshares(pool, threads, from, to, pershare,
                          [&](std::size_t k, std::size_t begin, std::size_t end) {
                              workers[k].expand(seen, begin, end, collect, whole, movesplit, shared,
                                                opts.cancel);
                          });
            for (std::size_t k = 0; k < shares; ++k) {
                res.expanded += long(workers[k].expanded);
            }
            if (opts.cancel && opts.cancel->load()) {
                return finish(result::kind::cancelled);
            }
            // The first share to end early holds the earliest board that did: a win or a
            // change the layout cannot hold, the same on any number of threads.
            for (std::size_t k = 0; k < shares; ++k) {
                if (const auto& unforeseen = workers[k].unforeseen) {
                    res.unforeseencell = unforeseen->cell;
                    res.unforeseencode = unforeseen->code;
                    firstwin.reset();
                    return finish(result::kind::unforeseen);
                }
                if (const auto& won = workers[k].won; won && !firstwin) {
                    firstwin = won;
                    if (!whole) {
                        return finish(result::kind::solved);
                    }
                    if (opts.onwin) {
                        result found;
                        found.what = result::kind::solved;
                        found.clicks = seen.path(won->from);
                        found.clicks.push_back(won->click);
                        found.depth = int(found.clicks.size());
                        found.boards = long(seen.size());
                        opts.onwin(found);
                    }
                }
            }
            const unsigned words = lay.words();
            numbered.clear();
            const bool numbering = withmoves && collect && !shared;
            for (std::size_t k = 0; k < shares && !full; ++k) {
                const expander& w = workers[k];
                for (std::size_t i = 0; i < w.boards.size(); ++i) {
                    // Most boards found were seen before: their lookups go as forgetseen's.
                    if (i + 16 < w.boards.size()) {
                        seen.prefetchslot(w.boards[i + 16].hash);
                    }
                    if (i + 8 < w.boards.size()) {
                        seen.prefetchboard(w.boards[i + 8].hash);
                    }
                    const auto& f = w.boards[i];
                    const std::uint64_t* key = w.keys.data() + i * words;
                    // Past the limit, only boards seen before go on.
                    const std::uint32_t number = seen.size() < limit
                                                     ? seen.place(f.hash, key, f.from, f.click)
                                                     : seen.number(f.hash, key);
                    if (number == noparent) {
                        full = true;
                        break;
                    }
                    if (numbering) {
                        numbered.push_back(number);
                    }
                }
            }
            for (std::size_t k = 0; k < shares; ++k) {
                withmoves = withmoves && !workers[k].movesleft;
                movestold += workers[k].moves.size();
            }
            if (withmoves && !full && collect && movestold <= opts.mostmoves) {
                withmoves = tellmoves(seen, workers, shares, from, numbered, opts);
            } else {
                withmoves = false;
            }
            if (opts.onprogress) {
                opts.onprogress({long(seen.size()), depth});
            }
        }
        if (full) {
            return finish(result::kind::gaveup);
        }
        layerbegin = layerend;
        layerend = seen.size();
        ++depth;
    }
    --depth; // the last layer expanded was the one before the empty one
    complete = true;
    return finish(firstwin ? result::kind::solved : result::kind::unsolvable);
}

} // namespace

result solve(const boardpacking& lay, const options& opts) {
    boardstore seen;
    bool complete = false;
    return run(lay, opts, false, seen, nullptr, complete);
}

void explore(const boardpacking& lay, const options& opts, graph& into) {
    into.found = run(lay, opts, true, into.boards, &into.layers, into.complete);
}

} // namespace search
