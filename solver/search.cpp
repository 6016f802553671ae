#include "search.h"

#include "boardpacking.h"
#include "boardtable.h"
#include "play.h"
#include "threadpool.h"
#include "tiles.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

namespace search {

namespace {

constexpr std::uint32_t noparent = 0xffffffff;

// Every board seen, in the order found, so that a layer of the search is a run of
// consecutive boards; each with the board it was reached from and the click that did it.
class boardstore {
public:
    explicit boardstore(unsigned words) : w(words), table(12) {}

    std::size_t size() const { return parents.size(); }
    const std::uint64_t* key(std::size_t board) const { return keys.data() + board * w; }
    std::uint32_t parent(std::size_t board) const { return parents[board]; }
    std::int16_t click(std::size_t board) const { return clicks[board]; }

    bool contains(std::uint64_t hash, const std::uint64_t* k) const {
        return table.taken(find(hash, k));
    }

    // A lookup waits for memory far more than it computes: these start loading what a
    // lookup of the hash will read, first its slot, then the board that slot names.
    void prefetchslot(std::uint64_t hash) const { __builtin_prefetch(table.homeslot(hash)); }
    void prefetchboard(std::uint64_t hash) const {
        if (const std::uint64_t slot = *table.homeslot(hash); slot != 0) {
            __builtin_prefetch(key(boardtable::board(slot)));
        }
    }

    // Adds the board unless it was seen before; whether it was added.
    bool insert(std::uint64_t hash, const std::uint64_t* k, std::uint32_t from,
                std::int16_t byclick) {
        std::size_t at = find(hash, k);
        if (table.taken(at)) {
            return false;
        }
        if (table.crowded(size() + 1)) {
            table.grow();
            at = find(hash, k);
        }
        table.put(at, hash, size());
        keys.insert(keys.end(), k, k + w);
        parents.push_back(from);
        clicks.push_back(byclick);
        return true;
    }

    std::size_t bytes() const {
        return keys.capacity() * sizeof(std::uint64_t) +
               parents.capacity() * sizeof(std::uint32_t) +
               clicks.capacity() * sizeof(std::int16_t) + table.bytes();
    }

private:
    std::size_t find(std::uint64_t hash, const std::uint64_t* k) const {
        return table.find(hash, [&](std::uint32_t board) { return same(k, key(board)); });
    }

    // Most boards take a word or two: a loop beats a call to memcmp.
    bool same(const std::uint64_t* a, const std::uint64_t* b) const {
        for (unsigned i = 0; i < w; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    unsigned w;
    boardtable table;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> parents;
    std::vector<std::int16_t> clicks;
};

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

    // collect: whether to keep new boards, or only look for a win.
    void expand(const boardstore& seen, std::size_t from, std::size_t to, bool collect,
                const std::atomic<bool>* cancel) {
        boards.clear();
        keys.clear();
        won.reset();
        unforeseen.reset();
        expanded = 0;
        if (before.empty()) {
            // Made on the thread that uses them, with room to spare at the end.
            before.reserve(512);
            before = lay.start();
            board.reserve(512);
            board = lay.start();
            child.resize(lay.words() + 8);
            changed.reserve(64);
        }
        const unsigned words = lay.words();
        for (std::size_t b = from; b < to; ++b) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                return;
            }
            const std::uint64_t* key = seen.key(b);
            lay.decode(key, before);
            board = before;
            const std::uint64_t hash = lay.hash(before);
            for (const std::int16_t cell : lay.clickable()) {
                if (!rules::takesclick(board[std::size_t(cell)])) {
                    continue;
                }
                changed.clear();
                const rules::playresult move = rules::play(board, cell, shot, changed);
                if (move.what == rules::playresult::kind::won) {
                    won = win{std::uint32_t(b), cell};
                    return;
                }
                // The level was checked to hold tile codes only, and the rules write
                // nothing else, so no shot meets a bad code. Each cell changed goes into
                // the new board and back to its old code at once.
                std::uint64_t childhash = hash;
                std::copy(key, key + words, child.begin());
                bool moved = false;
                for (const std::int16_t c : changed) {
                    const std::size_t at = std::size_t(c);
                    if (board[at] == before[at]) {
                        continue;
                    }
                    // The layout should hold every change any click can make. One it has no
                    // room for would make a wrong board: the search must stop instead.
                    if (!lay.set(child.data(), c, board[at])) {
                        unforeseen = unforeseenchange{c, board[at]};
                        board = before;
                        return;
                    }
                    childhash ^= lay.zobrist(c, before[at]) ^ lay.zobrist(c, board[at]);
                    moved = true;
                    board[at] = before[at];
                }
                if (moved && collect) {
                    boards.push_back({childhash, std::uint32_t(b), cell});
                    keys.insert(keys.end(), child.begin(), child.begin() + words);
                }
            }
            ++expanded;
        }
        forgetseen(seen);
    }

private:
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
    std::string before; // the board being expanded
    std::string board;  // the same, clicked, then put back
    std::vector<std::uint64_t> child;
    std::vector<std::int16_t> changed;
    rules::flight shot;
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

result solve(const boardpacking& lay, const options& opts) {
    result res;
    boardstore seen(lay.words());
    {
        std::vector<std::uint64_t> start(lay.words());
        lay.encode(lay.start(), start.data());
        seen.insert(lay.hash(lay.start()), start.data(), noparent, -1);
    }
    const unsigned threads =
        opts.threads ? opts.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<expander> workers(threads, expander(lay));
    // Started once, the first time a batch is worth sharing: small searches need no threads.
    std::optional<threadpool> pool;
    const std::size_t limit = std::size_t(std::clamp(opts.maxboards, 1L, mostboards));

    bool full = false; // the limit was reached: the rest of the layer is only looked at for a win
    std::size_t layerbegin = 0;
    std::size_t layerend = 1;
    int depth = 0;
    const auto finish = [&](result::kind what) {
        res.what = what;
        res.boards = long(seen.size());
        res.bytes = long(seen.bytes());
        res.depth = depth;
        return res;
    };
    while (layerbegin < layerend) {
        for (std::size_t from = layerbegin; from < layerend; from += batch) {
            const std::size_t to = std::min(from + batch, layerend);
            const std::size_t shares = std::clamp<std::size_t>((to - from) / pershare, 1, threads);
            const auto share = [&](std::size_t k) {
                workers[k].expand(seen, from + (to - from) * k / shares,
                                  from + (to - from) * (k + 1) / shares, !full, opts.cancel);
            };
            if (shares == 1) {
                share(0);
            } else {
                if (!pool) {
                    pool.emplace(threads - 1);
                }
                pool->run(shares, share);
            }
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
                    return finish(result::kind::unforeseen);
                }
                if (const auto& won = workers[k].won) {
                    res.clicks.push_back(won->click);
                    for (std::uint32_t b = won->from; seen.parent(b) != noparent;
                         b = seen.parent(b)) {
                        res.clicks.push_back(seen.click(b));
                    }
                    std::reverse(res.clicks.begin(), res.clicks.end());
                    res.what = result::kind::solved;
                    res.boards = long(seen.size());
                    res.bytes = long(seen.bytes());
                    res.depth = int(res.clicks.size());
                    return res;
                }
            }
            const unsigned words = lay.words();
            for (std::size_t k = 0; k < shares && !full; ++k) {
                const expander& w = workers[k];
                for (std::size_t i = 0; i < w.boards.size(); ++i) {
                    if (i + 8 < w.boards.size()) {
                        seen.prefetchslot(w.boards[i + 8].hash);
                    }
                    const auto& f = w.boards[i];
                    const std::uint64_t* key = w.keys.data() + i * words;
                    if (seen.size() < limit) {
                        seen.insert(f.hash, key, f.from, f.click);
                    } else if (!seen.contains(f.hash, key)) {
                        full = true;
                        break;
                    }
                }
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
    return finish(result::kind::unsolvable);
}

} // namespace search
