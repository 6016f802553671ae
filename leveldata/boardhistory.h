// Undo and redo of a window's board: each entry is the level string with the pictures its
// cells showed, so that going back shows exactly what was there, cell by cell.
#pragma once

#include "boardview.h"

#include <optional>
#include <string>
#include <vector>

struct boardstate {
    std::string level;
    boardview::picturelist pictures;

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

class boardhistory {
public:
    // A move led away from before. It can be undone; what could have been redone is gone.
    // A move that changed nothing (before is now) leaves the history as it was.
    void record(boardstate before, const boardstate& now) {
        if (before == now) {
            return;
        }
        undos.push_back(std::move(before));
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
    static std::optional<boardstate> step(std::vector<boardstate>& from,
                                          std::vector<boardstate>& to, boardstate now) {
        if (from.empty()) {
            return std::nullopt;
        }
        boardstate back = std::move(from.back());
        from.pop_back();
        to.push_back(std::move(now));
        return back;
    }

    std::vector<boardstate> undos;
    std::vector<boardstate> redos;
};
