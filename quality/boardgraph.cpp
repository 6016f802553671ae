#include "boardgraph.h"

#include "boardclicker.h"
#include "threadpool.h"

#include <algorithm>
#include <thread>

namespace quality {

namespace {

// Boards clicked between two looks at the cancel flag and two calls of onprogress.
constexpr std::size_t batch = 1 << 15;
// Fewer boards than this are not worth a thread of their own.
constexpr std::size_t pershare = 1 << 11;

// One thread's share of a batch: the moves of a run of boards, each board's count, and the
// memory of its clicks. Aligned, so that two threads never write to one cache line.
struct alignas(64) movefinder {
    std::vector<boardgraph::edge> found;
    std::vector<std::uint32_t> counts;   // moves of each board of the run
    std::vector<std::uint8_t> railpulls; // of the board being clicked, by move
    std::vector<std::int16_t> pieces;    // the same
    std::vector<std::pair<std::int16_t, std::uint32_t>> pulled;
    std::vector<std::uint64_t> child;
    std::optional<search::boardclicker> clicker;

    void find(const search::boardpacking& lay, const search::boardstore& boards, std::size_t from,
              std::size_t to, const std::atomic<bool>* cancel) {
        found.clear();
        counts.clear();
        if (!clicker) {
            clicker.emplace(lay);
            child.resize(lay.words() + 8);
        }
        for (std::size_t b = from; b < to; ++b) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                return;
            }
            const std::size_t first = found.size();
            railpulls.clear();
            pieces.clear();
            clicker->load(boards.key(b));
            for (const std::int16_t cell : lay.clickable()) {
                using kind = search::boardclicker::outcome::kind;
                const search::boardclicker::outcome move = clicker->click(cell, child.data());
                // The graph is complete: every click was made once before, none unforeseen,
                // and every board a move leads to is in it.
                if (move.what == kind::moved) {
                    found.push_back({boards.number(move.hash, child.data()), 0, cell});
                } else if (move.what == kind::won) {
                    found.push_back({boardgraph::won, 0, cell});
                } else {
                    continue;
                }
                railpulls.push_back(move.railpull);
                pieces.push_back(move.piece);
            }
            setshares(first);
            counts.push_back(std::uint32_t(found.size() - first));
        }
    }

    // A player who picks a piece first chooses among "fire c" for each cannon whose click is
    // a move and "move r" for each rail cannon some rail click pulls, then among the rail
    // clicks that pull r.
    void setshares(std::size_t from) {
        const std::size_t n = found.size() - from;
        pulled.clear(); // each rail cannon some rail click pulls, and how many clicks do
        std::uint32_t options = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!railpulls[i]) {
                ++options;
                continue;
            }
            const auto it = std::find_if(pulled.begin(), pulled.end(),
                                         [&](const auto& p) { return p.first == pieces[i]; });
            if (it == pulled.end()) {
                pulled.emplace_back(pieces[i], 1);
                ++options;
            } else {
                ++it->second;
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t share = options;
            if (railpulls[i]) {
                share *= std::find_if(pulled.begin(), pulled.end(), [&](const auto& p) {
                             return p.first == pieces[i];
                         })->second;
            }
            found[from + i].pieceshare = std::uint16_t(share);
        }
    }
};

} // namespace

boardgraph::ending boardgraph::build(std::string_view level, const graphoptions& opts) {
    forgetmoves();
    shortest.reset();
    all = search::graph{};
    lay.emplace(level);
    search::options o;
    o.maxboards = opts.maxboards;
    o.threads = opts.threads;
    o.cancel = opts.cancel;
    o.onprogress = opts.onprogress;
    o.onwin = opts.onwin;
    search::explore(*lay, o, all);
    // Only the win's way back to the start needed the parents; it is found.
    all.boards.forgetpaths();
    using kind = search::result::kind;
    if (all.found.what == kind::cancelled) {
        return ending::cancelled;
    }
    if (all.found.what == kind::unforeseen) {
        return ending::unforeseen;
    }
    if (all.found.what == kind::solved) {
        shortest = all.found.depth;
    }
    if (opts.onprogress) {
        opts.onprogress({long(size()), shortest.value_or(0)});
    }
    return all.complete ? ending::complete : ending::full;
}

std::uint32_t boardgraph::depth(std::uint32_t board) const {
    const auto after = std::upper_bound(all.layers.begin(), all.layers.end(), board);
    return std::uint32_t(after - all.layers.begin() - 1);
}

bool boardgraph::findmoves(unsigned threads, const std::atomic<bool>* cancel,
                           const std::function<void(const search::progress&)>& onprogress) {
    forgetmoves();
    const std::size_t n = size();
    threads = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<movefinder> finders(threads);
    std::optional<search::threadpool> pool;
    firstmove.reserve(n + 1);
    firstmove.push_back(0);
    for (std::size_t from = 0; from < n; from += batch) {
        const std::size_t to = std::min(from + batch, n);
        const std::size_t shares = std::clamp<std::size_t>((to - from) / pershare, 1, threads);
        const auto share = [&](std::size_t k) {
            finders[k].find(*lay, all.boards, from + (to - from) * k / shares,
                            from + (to - from) * (k + 1) / shares, cancel);
        };
        if (shares == 1) {
            share(0);
        } else {
            if (!pool) {
                pool.emplace(threads - 1);
            }
            pool->run(shares, share);
        }
        if (cancel && cancel->load()) {
            forgetmoves();
            return false;
        }
        for (std::size_t k = 0; k < shares; ++k) {
            const movefinder& f = finders[k];
            moves.insert(moves.end(), f.found.begin(), f.found.end());
            for (const std::uint32_t count : f.counts) {
                firstmove.push_back(firstmove.back() + count);
            }
        }
        if (onprogress) {
            onprogress({long(to), 0});
        }
    }
    return true;
}

void boardgraph::forgetmoves() {
    std::vector<std::size_t>().swap(firstmove);
    std::vector<edge>().swap(moves);
}

std::optional<std::uint32_t> boardgraph::find(std::string_view board) const {
    if (!lay) {
        return std::nullopt;
    }
    std::vector<std::uint64_t> key(lay->words());
    if (!lay->encode(board, key.data())) {
        return std::nullopt;
    }
    const std::uint32_t found = all.boards.number(lay->hash(board), key.data());
    if (found == search::boardstore::noparent) {
        return std::nullopt;
    }
    return found;
}

std::size_t boardgraph::bytes() const {
    return all.boards.bytes() + all.layers.capacity() * sizeof(std::size_t) +
           firstmove.capacity() * sizeof(std::size_t) + moves.capacity() * sizeof(edge);
}

} // namespace quality
