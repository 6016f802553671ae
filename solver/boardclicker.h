// One click on a packed board, for the search and the analysis alike: the board of a key is
// unpacked once, from the board unpacked before it, each click is played on it exactly as
// the game plays it, the cells it changed are written into the key of the board it leads to,
// and the board is put back at once for the next click.
#pragma once

#include "boardpacking.h"
#include "play.h"
#include "rulebook.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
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
        memoof.fill(-1);
        for (const std::int16_t cell : lay.clickable()) {
            memoof[std::size_t(cell)] = std::int16_t(memos.size());
            memos.emplace_back();
        }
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
        ++loads;
        lastchanged.fill(0);
        lay.differences(current.data(), key,
                        [&](std::int16_t cell, char code, std::uint64_t change) {
                            before[std::size_t(cell)] = code;
                            board[std::size_t(cell)] = code;
                            hash ^= change;
                            mark(lastchanged, cell);
                        });
        std::copy(key, key + lay.words(), current.begin());
    }

    // Clicks cell on the loaded board and writes the board it leads to into child (words()
    // of the layout); the loaded board is the same afterwards. pieces: whether to tell
    // what was clicked, which the search has no need of.
    //
    // A shot's flight reads the cells it enters and those ahead of them, which a push moves
    // a tile onto, and nothing else: on a board that holds the same codes there it flies the
    // same way and makes the same changes. So each cannon's last shot is kept with the cells
    // it read, and played again from there while none of them has changed since.
    template <bool pieces = true> outcome click(std::int16_t cell, std::uint64_t* child) {
        outcome result;
        const std::size_t at = std::size_t(cell);
        if (!rules::takesclick(board[at])) {
            return result;
        }
        const bool rail = rules::israil(board[at]);
        result.piece = cell;
        // A rail pull walks along its rail, which no watcher is told of: it is not kept, nor
        // is a click on a cell the layout has no cannon for, which the search never makes.
        const bool keepable = !rail && memoof[at] >= 0;
        shotmemo& memo = keepable ? memos[std::size_t(memoof[at])] : scratch;
        if (keepable && stillholds(memo)) {
            result.what = memo.what;
            if (memo.what == outcome::kind::moved) {
                copykey(child);
                for (std::size_t k = 0; k < memo.changes; ++k) {
                    lay.set(child, memo.change[k].first, memo.change[k].second);
                }
                result.hash = hash ^ memo.hashchange;
            }
            return result;
        }
        changed.clear();
        memo.load = 0;
        memo.read.fill(0);
        memo.changes = 0;
        mark(memo.read, cell);
        readwatch watch{memo.read};
        const rules::playresult move = rules::play(board, cell, shot, changed, watch);
        if (move.what == rules::playresult::kind::won) {
            board = before;
            result.what = outcome::kind::won;
            keep(memo, keepable, result, 0);
            return result;
        }
        // The level holds tile codes only and the rules write no others, so no shot meets a
        // bad code: a click wins, changes the board or does nothing. Each cell changed goes
        // into the child and back to its old code at once.
        std::uint64_t childhash = hash;
        bool moved = false;
        for (const std::int16_t c : changed) {
            const std::size_t p = std::size_t(c);
            if (board[p] == before[p]) {
                continue;
            }
            if (!moved) {
                copykey(child);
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
            if (memo.changes < memo.change.size()) {
                memo.change[memo.changes] = {c, board[p]};
            }
            ++memo.changes;
            board[p] = before[p];
        }
        if (moved) {
            result.what = outcome::kind::moved;
            result.railpull = rail && pieces;
            result.hash = childhash;
        }
        keep(memo, keepable, result, childhash ^ hash);
        return result;
    }

    const boardpacking& layout() const { return lay; }
    // The loaded board.
    const std::string& loadedboard() const { return before; }

private:
    // A word or two: copied one by one, the copy stays inline.
    void copykey(std::uint64_t* child) const {
        for (std::size_t i = 0; i < current.size(); ++i) {
            child[i] = current[i];
        }
    }

    // A set of cells, a bit each.
    using cellset = std::array<std::uint64_t, (tiles::cellcount + 63) / 64>;
    static void mark(cellset& set, std::int16_t cell) {
        set[std::size_t(cell) / 64] |= std::uint64_t(1) << (cell % 64);
    }

    // A cannon's last shot: the load it was made on or last found to hold on (0: none), the
    // cells it read, and what it did. A shot that changed more cells than these hold is not
    // kept.
    struct shotmemo {
        std::uint64_t load = 0;
        outcome::kind what = outcome::kind::nomove;
        std::size_t changes = 0;
        std::uint64_t hashchange = 0;
        cellset read{};
        std::array<std::pair<std::int16_t, char>, 8> change; // each cell once, its new code
    };
    // Told of each cell a shot enters, moving in dir: it reads that cell, and the one ahead
    // when it pushes.
    struct readwatch {
        cellset& read;
        void pulled(const rules::clickresult&) {}
        void hit(const std::string&, std::int16_t cell, std::uint8_t dir) {
            mark(read, cell);
            if (const auto ahead = rules::neighbour(cell, dir)) {
                mark(read, *ahead);
            }
        }
    };

    // Whether a shot holds on the loaded board: made on it, or found to hold on the board
    // loaded before, none of whose cells it read changed since. A shot not looked at on every
    // board since it was made is made again.
    bool stillholds(shotmemo& memo) const {
        if (memo.load == loads) {
            return true;
        }
        if (memo.load == 0 || memo.load + 1 != loads) {
            return false;
        }
        std::uint64_t both = 0;
        for (std::size_t w = 0; w < memo.read.size(); ++w) {
            both |= memo.read[w] & lastchanged[w];
        }
        if (both != 0) {
            return false;
        }
        memo.load = loads;
        return true;
    }
    // Keeps what a shot did, unless it may not be kept, made a change the layout has no room
    // for, which ends the search, or changed more cells than a memo holds.
    void keep(shotmemo& memo, bool keepable, const outcome& result, std::uint64_t hashchange) {
        if (!keepable || result.what == outcome::kind::unforeseen ||
            memo.changes > memo.change.size()) {
            return;
        }
        memo.load = loads;
        memo.what = result.what;
        memo.hashchange = hashchange;
    }

    const boardpacking& lay;
    std::vector<std::uint64_t> current; // the key of the loaded board
    std::string before;                 // the loaded board
    std::string board;                  // the same, clicked, then put back
    std::uint64_t hash = 0;
    std::vector<std::int16_t> changed;
    rules::flight shot;
    std::uint64_t loads = 1; // boards loaded, the start among them
    cellset lastchanged{};   // the cells where the loaded board differs from the one before
    std::array<std::int16_t, tiles::cellcount> memoof{}; // by cell, its place in memos
    std::vector<shotmemo> memos;                         // by clickable cell
    shotmemo scratch;                                    // for a click that is not kept
};

} // namespace search
