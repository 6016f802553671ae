// The graph of a level's boards: every board reachable from the start, each with the clicks
// that move it and where they lead, found breadth first in the order the search finds them,
// so that the first win found is the one zarposolve prints. The memory of one graph is kept
// for the next.
#pragma once

#include "boardclick.h"
#include "boardtable.h"
#include "search.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quality {

struct graphoptions {
    long maxboards = search::options{}.maxboards;
    // Boards this many clicks from the start are neither kept nor clicked: only the wins
    // within that many clicks are looked for. -1: no bound.
    int maxdepth = -1;
    bool edges = true;      // keep each board's moves
    bool stopatwin = false; // stop at the first win: only the par is wanted
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(const search::progress&)> onprogress;
};

class boardgraph {
public:
    // A move: a click that changed the board or won.
    struct edge {
        std::uint32_t to; // the board it leads to, or won
        // The chance that a player who picks a piece first, then one of its clicks, makes
        // this one is 1 / pieceshare: the options of the board times the clicks of its piece.
        // The two together are at most the moves of the board plus one, and a board has at
        // most 400 clicks, so their product stays below 200.5^2.
        std::uint16_t pieceshare;
        std::int16_t click;
    };
    static constexpr std::uint32_t won = 0xffffffff;

    enum class ending : std::uint8_t {
        complete,   // every board within the depth asked for was seen
        full,       // the board limit came first
        cancelled,  // told to stop
        unforeseen, // a click made a change the board layout has no room for
    };

    // Builds the graph of the level that clicks was set to.
    ending build(boardclick& clicks, const graphoptions& options);

    std::size_t size() const { return depths.size(); }
    std::uint32_t depth(std::uint32_t board) const { return depths[board]; }
    // The moves of a board, in the order of the cells clicked. Only after a complete build
    // with edges.
    std::span<const edge> edges(std::uint32_t board) const {
        return {moves.data() + firstmove[board], moves.data() + firstmove[board + 1]};
    }
    const std::vector<edge>& alledges() const { return moves; }

    // unforeseen: the cell that changed, and the code it took there.
    std::pair<std::int16_t, char> unforeseen() const { return surprise; }

    // The fewest clicks that win, and the first shortest win found, if a win was found.
    std::optional<int> par() const { return shortest; }
    const std::vector<std::int16_t>& win() const { return winclicks; }

    // The number of a board of the graph, if it is one.
    std::optional<std::uint32_t> find(const boardclick& clicks, std::string_view board);

    // Boards seen and bytes taken, for the benchmarks.
    std::size_t bytes() const;

private:
    std::size_t findslot(std::uint64_t hash, const std::uint64_t* key) const;
    const std::uint64_t* key(std::uint32_t board) const { return keys.data() + board * w; }
    void add(std::uint64_t hash, const std::uint64_t* key, std::size_t slot, std::uint32_t depth,
             std::uint32_t parent, std::int16_t click);
    void setshares(std::size_t from);

    unsigned w = 1;
    search::boardtable table{10};
    std::vector<std::uint64_t> keys; // w a board
    std::vector<std::uint32_t> depths;
    std::vector<std::uint32_t> parents;
    std::vector<std::int16_t> parentclicks;
    std::vector<std::size_t> firstmove;
    std::vector<edge> moves;
    std::vector<std::uint8_t> railpulls; // of the board being clicked, by move
    std::vector<std::int16_t> pieces;    // the same
    std::vector<std::pair<std::int16_t, std::uint32_t>> pulled;
    std::vector<std::uint64_t> child;
    std::vector<std::uint64_t> lookup;
    std::optional<int> shortest;
    std::pair<std::int16_t, char> surprise{-1, 0};
    std::vector<std::int16_t> winclicks;
};

} // namespace quality
