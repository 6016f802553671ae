// One click on a packed board, for the search and the analysis alike: the board of a key is
// unpacked once, from the board unpacked before it, each click is played on it exactly as
// the game plays it, the cells it changed are written into the key of the board it leads to,
// and the board is put back at once for the next click.
#pragma once

#include "boardpacking.h"
#include "play.h"
#include "rulebook.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace search {

class boardclicker {
public:
    explicit boardclicker(const boardpacking& layout) : lay(layout) {
        // Room to spare at the end, and made by the thread that uses them.
        before.reserve(512);
        before = lay.start();
        board.reserve(512);
        board = lay.start();
        changed.reserve(64);
        current.resize(lay.words());
        lay.encode(before, current.data());
        hash = lay.hash(before);
    }
    boardclicker(const boardclicker& other) : boardclicker(other.lay) {}
    boardclicker& operator=(const boardclicker&) = delete;

    struct outcome {
        enum class kind : std::uint8_t {
            nomove, // the board is as it was and the level not won
            moved,  // the board changed: the child key holds it
            won,    // the shot entered the open exit
            // The board changed in a way the layout has no room for: no key can tell the
            // board, and the caller must stop rather than give a wrong answer.
            unforeseen,
        } what = kind::nomove;
        bool railpull = false;  // moved: a rail click that pulled a rail cannon
        std::int16_t piece = 0; // what was clicked: the cannon that fired, or the rail cannon
                                // the rail click pulled (its cell before the pull)
        std::uint64_t hash = 0; // moved: the child's hash
        std::int16_t cell = 0;  // unforeseen: the cell that changed
        char code = 0;          // and the code it took there
    };

    // Makes the board of key the one that click() acts on. Only the cells where it differs
    // from the board loaded before change: boards loaded one after another are mostly a
    // click or two apart.
    void load(const std::uint64_t* key) {
        lay.differences(current.data(), key,
                        [&](std::int16_t cell, char code, std::uint64_t change) {
                            before[std::size_t(cell)] = code;
                            board[std::size_t(cell)] = code;
                            hash ^= change;
                        });
        std::copy(key, key + lay.words(), current.begin());
    }

    // Clicks cell on the loaded board and writes the board it leads to into child (words()
    // of the layout); the loaded board is the same afterwards. pieces: whether to tell
    // what was clicked, which the search has no need of.
    template <bool pieces = true> outcome click(std::int16_t cell, std::uint64_t* child) {
        outcome result;
        const std::size_t at = std::size_t(cell);
        if (!rules::takesclick(board[at])) {
            return result;
        }
        const bool rail = pieces && rules::israil(board[at]);
        changed.clear();
        const rules::playresult move = rules::play(board, cell, shot, changed);
        result.piece = cell;
        if (move.what == rules::playresult::kind::won) {
            board = before;
            result.what = outcome::kind::won;
            return result;
        }
        // The level holds tile codes only and the rules write no others, so no shot meets a
        // bad code: a click wins, changes the board or does nothing. Each cell changed goes
        // into the child and back to its old code at once.
        std::copy(current.begin(), current.end(), child);
        std::uint64_t childhash = hash;
        bool moved = false;
        for (const std::int16_t c : changed) {
            const std::size_t p = std::size_t(c);
            if (board[p] == before[p]) {
                continue;
            }
            if (pieces && rail && c != cell && rules::israilcannon(before[p])) {
                result.piece = c; // the rail cannon left this cell for the clicked one
            }
            if (!lay.set(child, c, board[p])) {
                result.what = outcome::kind::unforeseen;
                result.cell = c;
                result.code = board[p];
                board = before;
                return result;
            }
            childhash ^= lay.zobrist(c, before[p]) ^ lay.zobrist(c, board[p]);
            moved = true;
            board[p] = before[p];
        }
        if (moved) {
            result.what = outcome::kind::moved;
            result.railpull = rail;
            result.hash = childhash;
        }
        return result;
    }

    const boardpacking& layout() const { return lay; }
    // The loaded board.
    const std::string& loadedboard() const { return before; }

private:
    const boardpacking& lay;
    std::vector<std::uint64_t> current; // the key of the loaded board
    std::string before;                 // the loaded board
    std::string board;                  // the same, clicked, then put back
    std::uint64_t hash = 0;
    std::vector<std::int16_t> changed;
    rules::flight shot;
};

} // namespace search
