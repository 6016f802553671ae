// The one place where the analysis of a level meets the rules and the search's way of storing
// a board: a board kept as a compact key is loaded, and each of its cells is clicked exactly
// as the search clicks it, the board put back after every click.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quality {

class boardclick {
public:
    boardclick();
    ~boardclick();
    boardclick(const boardclick&) = delete;
    boardclick& operator=(const boardclick&) = delete;

    // Starts on a level of 400 tile codes, all of them good. Memory of the last level is
    // reused where it can be.
    void setlevel(std::string_view level);

    // 64-bit words one board's key takes.
    unsigned words() const;
    // The cells that can ever take a click, in the order the search tries them.
    std::span<const std::int16_t> cells() const;

    // Writes the key of a board of this level into key (words() of them) and gives its
    // hash; nothing for a board with a code in a cell that can never hold it.
    std::optional<std::uint64_t> encode(std::string_view board, std::uint64_t* key) const;
    const std::string& start() const;

    // Makes the board of key the one that click() acts on.
    void load(const std::uint64_t* key);

    struct outcome {
        enum class kind : std::uint8_t {
            nomove, // the board is as it was and the level not won
            moved,  // the board changed: child holds its key
            won,    // the shot entered the open exit
            // The board changed in a way the board layout has no room for: no key can tell
            // the board, so no figure can be trusted.
            unforeseen,
        } what = kind::nomove;
        bool railpull = false;  // a rail click that pulled a rail cannon
        std::int16_t piece = 0; // what was clicked: the cannon that fired, or the rail cannon
                                // the rail click pulled (its cell before the pull)
        std::uint64_t hash = 0; // moved: the child's hash
        std::int16_t cell = 0;  // unforeseen: the cell that changed
        char code = 0;          // and the code it took there
    };
    // Clicks cell on the loaded board; the loaded board is the same afterwards.
    outcome click(std::int16_t cell, std::uint64_t* child);

private:
    struct rulesstate;
    std::unique_ptr<rulesstate> rules;
    std::string before;     // the loaded board
    std::string board;      // the same, clicked, then put back
    std::uint64_t hash = 0; // of the loaded board
    std::vector<std::int16_t> changed;
};

// Plays clicks on board as the game does; whether the last of them won, and how many were
// played (a win ends the game: clicks after it are not played).
struct playresult {
    bool won = false;
    std::size_t played = 0;
};
playresult playclicks(std::string& board, std::span<const std::int16_t> clicks);

} // namespace quality
