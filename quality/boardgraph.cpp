#include "boardgraph.h"

#include "boardclicker.h"
#include "threadpool.h"

#include <algorithm>
#include <span>
#include <thread>

namespace quality {

namespace {

// Boards clicked between two looks at the cancel flag and two calls of onprogress.
constexpr std::size_t batch = 1 << 15;
// Fewer boards than this are not worth a thread of their own.
constexpr std::size_t pershare = 1 << 11;

// Moves kept while the graph is found, at most: past them the graph is large, and its moves
// are found again only if a figure needs them.
constexpr std::size_t mostkeptmoves = std::size_t(1) << 20;

// Appends a board's moves to out, each with its share. A player who picks a piece first
// chooses among "fire c" for each cannon whose click is a move and "move r" for each rail
// cannon some rail click pulls, then among the rail clicks that pull r.
void addmoves(std::span<const search::boardmove> found, std::vector<boardgraph::edge>& out,
              std::vector<std::pair<std::int16_t, std::uint32_t>>& pulled) {
    pulled.clear(); // each rail cannon some rail click pulls, and how many clicks do
    std::uint32_t options = 0;
    for (const search::boardmove& m : found) {
        if (!m.railpull) {
            ++options;
            continue;
        }
        const auto it = std::find_if(pulled.begin(), pulled.end(),
                                     [&](const auto& p) { return p.first == m.piece; });
        if (it == pulled.end()) {
            pulled.emplace_back(m.piece, 1);
            ++options;
        } else {
            ++it->second;
        }
    }
    for (const search::boardmove& m : found) {
        std::uint32_t share = options;
        if (m.railpull) {
            share *= std::find_if(pulled.begin(), pulled.end(), [&](const auto& p) {
                         return p.first == m.piece;
                     })->second;
        }
        out.push_back({m.to, std::uint16_t(share), m.click});
    }
}

// One thread's share of a batch: the moves of a run of boards, and each board's count.
// Aligned, so that two threads never write to one cache line.
struct alignas(64) movefinder {
    std::vector<boardgraph::edge> found;
    std::vector<std::uint32_t> counts; // moves of each board of the run
    std::vector<search::boardmove> board;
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
            board.clear();
            clicker->load(boards.key(b));
            for (const std::int16_t cell : lay.clickable()) {
                using kind = search::boardclicker::outcome::kind;
                const search::boardclicker::outcome move = clicker->click(cell, child.data());
                // The graph is complete: every click was made once before, none unforeseen,
                // and every board a move leads to is in it.
                if (move.what == kind::moved) {
                    board.push_back(
                        {boards.number(move.hash, child.data()), cell, move.piece, move.railpull});
                } else if (move.what == kind::won) {
                    board.push_back({boardgraph::won, cell, move.piece, false});
                }
            }
            addmoves(board, found, pulled);
            counts.push_back(std::uint32_t(board.size()));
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
    o.keptthreads = opts.keptthreads;
    o.cancel = opts.cancel;
    o.onprogress = opts.onprogress;
    o.onwin = opts.onwin;
    // The moves of a small graph are kept as it is found; a large one's are found again.
    std::vector<std::pair<std::int16_t, std::uint32_t>> pulled;
    firstmove.push_back(0);
    o.mostmoves = mostkeptmoves;
    o.onmoves = [&](std::uint32_t, std::span<const search::boardmove> found) {
        if (moves.size() + found.size() > mostkeptmoves) {
            forgetmoves();
            return false;
        }
        addmoves(found, moves, pulled);
        firstmove.push_back(moves.size());
        return true;
    };
    search::explore(*lay, o, all);
    if (!all.complete || firstmove.size() != size() + 1) {
        forgetmoves();
    }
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

bool boardgraph::findmoves(unsigned threads, std::optional<search::threadpool>& pool,
                           const std::atomic<bool>* cancel,
                           const std::function<void(const search::progress&)>& onprogress) {
    if (!firstmove.empty()) {
        return !(cancel && cancel->load()); // kept as the graph was found
    }
    const std::size_t n = size();
    threads = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<movefinder> finders(threads);
    firstmove.reserve(n + 1);
    firstmove.push_back(0);
    for (std::size_t from = 0; from < n; from += batch) {
        const std::size_t to = std::min(from + batch, n);
        const std::size_t shares =
            search::runshares(pool, threads, from, to, pershare,
                              [&](std::size_t k, std::size_t begin, std::size_t end) {
                                  finders[k].find(*lay, all.boards, begin, end, cancel);
                              });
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
