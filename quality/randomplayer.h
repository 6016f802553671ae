// The chance that a player who clicks at random wins within a budget of clicks, over the
// graph of a level's boards: with k clicks left, a board's chance is the mean of its moves'
// chances with k - 1 left (or, for a player who picks a piece first, each move weighed by
// its share), a win counting 1.
#pragma once

#include "boardgraph.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace quality {

// Keeps its memory from one count to the next.
class randomplayer {
public:
    // towin: by board, the clicks to its nearest win, dead for a board with none. Nothing
    // when cancel was set first.
    std::optional<double> chance(const boardgraph& graph, const std::vector<std::uint32_t>& towin,
                                 std::uint32_t dead, int budget, bool piecefirst,
                                 const std::atomic<bool>* cancel);

private:
    // Boards listed side by side, a lane each, whose sums are taken together: each sum adds
    // its own moves in their order, and the processor works on the lanes at once.
    static constexpr std::size_t lanes = 4; // as many as sums() takes at once
    struct listed {
        std::uint32_t board;
        std::uint32_t depth;
        std::uint32_t towin;
        std::uint32_t moves; // all the board's moves, listed or not
    };
    struct group {
        std::uint32_t first;    // the place of its first board in the list
        std::uint32_t depth;    // the least of its boards', that of the first
        std::uint32_t towin;    // the least of its boards'
        std::uint32_t length;   // terms in each lane
        std::size_t termsbegin; // lanes * length terms, lane by lane for each term
    };
    std::vector<listed> list;
    std::vector<std::uint32_t> place;
    std::vector<group> groups;
    std::vector<std::uint32_t> termto; // the place of the board a move leads to
    std::vector<double> termweight;    // the chance of the move; none to take the mean
    std::vector<double> chances;
    std::vector<double> nextchances;
};

} // namespace quality
