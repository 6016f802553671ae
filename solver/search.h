// The fewest clicks that win a level: a breadth-first search over boards, each click applied
// exactly as the game window applies it. Standard library only; zarposolve, the editor's
// Check and the game's hints link it.
#pragma once

#include "boardstore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace search {

class boardpacking;
class threadpool;
struct result;

// A click that changed a board or won: the board it leads to, by its number in the store.
struct boardmove {
    static constexpr std::uint32_t won = 0xffffffff;
    std::uint32_t to;   // or won
    std::int16_t click; // the cell clicked
    std::int16_t piece; // what the click moved: the cannon that fired, or the rail cannon
                        // a rail click pulled (its cell before the pull)
    bool railpull;      // a rail click that pulled a rail cannon
};

struct progress {
    long boards = 0; // boards seen so far
    int depth = 0;   // clicks from the start of the boards being expanded
};

// The most boards a search keeps, whatever maxboards asks for.
inline constexpr long mostboards = 2'000'000'000;

struct options {
    long maxboards = 5'000'000;
    unsigned threads = 0; // 0: as many as the machine has
    // Called now and then from the thread that called solve.
    std::function<void(const progress&)> onprogress;
    // Set by another thread: the search stops as soon as it sees it.
    const std::atomic<bool>* cancel = nullptr;
    // Boards this many clicks from the start are neither kept nor clicked: only the wins
    // within that many clicks are looked for. -1: no bound.
    int maxdepth = -1;
    // explore: called from the thread that called it when the first shortest win is found,
    // before the rest of the graph is seen.
    std::function<void(const result&)> onwin;
    // explore: told the moves of each board in turn, in the order of the boards, from the
    // thread that called it, for as long as it gives true; the moves of a board beyond the
    // board limit are not told.
    std::function<bool(std::uint32_t board, std::span<const boardmove> moves)> onmoves;
    // Where the search's threads are kept from one search to the next, started when first
    // needed: a caller that searches level after level starts them once. Null: the search's
    // own, ended with it.
    std::optional<threadpool>* keptthreads = nullptr;
    // No more moves than this are told, nor kept on the way: past them, none are told.
    std::size_t mostmoves = std::size_t(1) << 20;
};

struct result {
    enum class kind {
        solved,
        unsolvable,
        gaveup,
        cancelled,
        badcode,
        unforeseen, // a click changed a cell in a way the board layout has no room for
    } what = kind::unsolvable;
    std::vector<std::int16_t> clicks; // solved: a shortest win, cell indices
    long boards = 0;                  // boards seen (the start among them)
    long expanded = 0;                // boards whose every click was tried
    long bytes = 0;                   // memory the boards seen took
    int depth = 0;                    // solved: clicks; otherwise the deepest boards expanded
    std::int16_t badcell = -1;        // badcode: the first cell with no tile code, or the first
                                      // cell missing from a short level
    std::optional<char> badchar;      // that cell's character, none when missing
    std::int16_t unforeseencell = -1; // unforeseen: the cell that changed
    char unforeseencode = 0;          // and the code it took there
};

// level: the level string; characters past the 400th belong to no cell and are ignored.
// Of several shortest wins, the one found is the same whatever the number of threads.
// Running out of memory (std::bad_alloc) or threads (std::system_error) is thrown to the
// caller, on its own thread, once every thread of the search has stopped.
result solve(std::string_view level, const options& = {});

// The same over a layout made by the caller, of a level of tile codes only. The search
// trusts the layout to hold every change a click can make; a change it has no room for ends
// the search with unforeseen rather than with a wrong answer.
result solve(const boardpacking& lay, const options& = {});

// Every board a level reaches within the limit, for the figures of its whole graph.
struct graph {
    boardstore boards;               // in the order found, layer after layer
    std::vector<std::size_t> layers; // the first board of each layer, and one past the last
    // solved: the first shortest win, the one solve finds, with the boards of the whole
    // graph; otherwise as solve says.
    result found;
    bool complete = false; // every board the level can reach was seen
};

// The search of solve gone on past the first win until every board is seen or the limit is
// reached. into's memory is given back first.
void explore(const boardpacking& lay, const options& opts, graph& into);

} // namespace search
