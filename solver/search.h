// The fewest clicks that win a level: a breadth-first search over boards, each click applied
// exactly as the game window applies it. Standard library only; zarposolve, the editor's
// Check and the game's hints link it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace search {

class boardpacking;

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

} // namespace search
