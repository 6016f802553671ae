// The graph of a level's boards: every board reachable from the start, found by the search
// itself gone on past its first win, so that the first win found is the one zarposolve
// prints. A board is its packed key in the search's store; the moves, as indices, are kept
// as the search finds them for a small graph, and found again for a large one only when a
// figure needs them.
#pragma once

#include "boardpacking.h"
#include "search.h"
#include "threadpool.h"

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
    unsigned threads = 0;                                     // 0: as many as the machine has
    std::optional<search::threadpool>* keptthreads = nullptr; // as the search's options say
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(const search::progress&)> onprogress;
    std::function<void(const search::result&)> onwin; // as soon as the first win is found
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
    static constexpr std::uint32_t won = search::boardmove::won;

    enum class ending : std::uint8_t {
        complete,   // every board was seen
        full,       // the board limit came first
        cancelled,  // told to stop
        unforeseen, // a click made a change the board layout has no room for
    };

    // Finds every board of the level, the graph's memory of any level before given back.
    ending build(std::string_view level, const graphoptions& options);

    std::size_t size() const { return all.boards.size(); }
    // Boards are numbered layer by layer: those one click further from the start come after.
    std::uint32_t depth(std::uint32_t board) const;
    // Where each layer begins, and one past the last board.
    const std::vector<std::size_t>& layers() const { return all.layers; }

    // After a complete build: finds the moves of every board, on threads as the search
    // shares its boards (0: as many as the machine has). False when cancelled first.
    bool findmoves(unsigned threads, std::optional<search::threadpool>& keptthreads,
                   const std::atomic<bool>* cancel,
                   const std::function<void(const search::progress&)>& onprogress);
    // The moves of a board, in the order of the cells clicked. Only after findmoves.
    std::span<const edge> edges(std::uint32_t board) const {
        return {moves.data() + firstmove[board], moves.data() + firstmove[board + 1]};
    }
    const std::vector<edge>& alledges() const { return moves; }
    void forgetmoves();

    // unforeseen: the cell that changed, and the code it took there.
    std::pair<std::int16_t, char> unforeseen() const {
        return {all.found.unforeseencell, all.found.unforeseencode};
    }

    // The fewest clicks that win, and the first shortest win found, if a win was found.
    std::optional<int> par() const { return shortest; }
    const std::vector<std::int16_t>& win() const { return all.found.clicks; }
    const std::string& start() const { return lay->start(); }

    // The number of a board of the graph, if it is one.
    std::optional<std::uint32_t> find(std::string_view board) const;

    // Bytes taken, for the benchmarks.
    std::size_t bytes() const;

private:
    std::optional<search::boardpacking> lay;
    search::graph all;
    std::optional<int> shortest;
    std::vector<std::size_t> firstmove; // by board, where its moves begin; one more at the end
    std::vector<edge> moves;
};

} // namespace quality
