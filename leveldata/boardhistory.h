// Undo and redo of a window's board: each entry is the level string with the pictures its
// cells showed, so that going back shows exactly what was there, cell by cell.
#pragma once

#include "boardview.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct boardstate {
    std::string level;
    boardview::picturelist pictures;
    // The game's clicks that led to this board since the level was read, the moves a win
    // counts; the editor keeps none. Not part of what makes two boards the same.
    std::vector<std::int16_t> clicks = {};

    // The same board: the same codes, and every cell showing the very same picture.
    bool operator==(const boardstate& other) const {
        if (level != other.level) {
            return false;
        }
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i].cacheKey() != other.pictures[i].cacheKey()) {
                return false;
            }
        }
        return true;
    }
};

// The last moves only: a board with its pictures takes some kilobytes, and an evening of
// painting makes tens of thousands of strokes.
class boardhistory {
public:
    static constexpr std::size_t mostmoves = 1000;

    // A move led away from before. It can be undone; what could have been redone is gone.
    // A move that changed nothing (before is now) leaves the history as it was. The oldest
    // move beyond the last mostmoves can no longer be undone.
    void record(boardstate before, const boardstate& now) {
        if (before == now) {
            return;
        }
        undos.push_back(std::move(before));
        if (undos.size() > mostmoves) {
            undos.pop_front();
        }
        redos.clear();
    }

    // The board to go back to, keeping now to redo; nothing when there is nothing to undo.
    std::optional<boardstate> undo(boardstate now) { return step(undos, redos, std::move(now)); }
    // The board to go forward to again, keeping now to undo.
    std::optional<boardstate> redo(boardstate now) { return step(redos, undos, std::move(now)); }

    void clear() {
        undos.clear();
        redos.clear();
    }

    bool canundo() const { return !undos.empty(); }
    bool canredo() const { return !redos.empty(); }

private:
    // Moves only go from one side to the other, so neither holds more than mostmoves.
    static std::optional<boardstate> step(std::deque<boardstate>& from, std::deque<boardstate>& to,
                                          boardstate now) {
        if (from.empty()) {
            return std::nullopt;
        }
        boardstate back = std::move(from.back());
        from.pop_back();
        to.push_back(std::move(now));
        return back;
    }

    std::deque<boardstate> undos;
    std::deque<boardstate> redos;
};
