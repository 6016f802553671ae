// The rules on any board at all: a level string of any bytes and any length, clicked as the
// solver clicks it (rail pulls and cannons, each shot flown to its end at once), and shots
// flown tick by tick as the game window flies them, from any cell in any direction. After
// every click and every cell a shot enters, the board must keep its length and its end, only
// the cells the rules name may have changed, each to a tile code, and every cell they name
// must lie on the board and in the string. Every flight must end.
#include "clickscript.h"
#include "flight.h"
#include "play.h"
#include "rules.h"
#include "tiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A shot that goes on changes nothing but paths and one-pass cells, and neither turns it; the
// mirrors that turn it stay where they are. So the cells it enters follow one fixed course of
// at most 400 x 4 cell and direction pairs before the course repeats, and on its second round
// the shot either meets a path crosswise or a one-pass cell now a wall, or finds the board as it
// was, which the flight's guard sees. No flight enters more than three times 1600 cells; this
// bound lies far above that and still ends a runaway flight at once.
constexpr long mostcells = 100'000;

[[noreturn]] void fail(const char* what, const std::string& board, int cell) {
    std::fprintf(stderr, "rules fuzzer: %s (cell %d, board of %zu bytes)\n", what, cell,
                 board.size());
    std::abort();
}

void require(bool ok, const char* what, const std::string& board, int cell) {
    if (!ok) {
        fail(what, board, cell);
    }
}

bool inside(const std::string& board, std::int16_t cell) {
    return cell >= 0 && cell < tiles::cellcount && std::size_t(cell) < board.size();
}

// The string's length and its terminating NUL, which a write one past its end would overwrite.
void requirewhole(const std::string& board, std::size_t length, int cell) {
    require(board.size() == length, "the board changed its length", board, cell);
    require(board.c_str()[length] == '\0', "a write past the end of the board", board, cell);
}

// One shot, tick by tick as the game window flies it, each cell checked.
rules::outcome flyandcheck(std::string& board, rules::flight& shot, std::int16_t from,
                           std::uint8_t direction) {
    using kind = rules::flight::tick::kind;
    const std::size_t length = board.size();
    shot.start(from, direction);
    for (long cells = 0;; ++cells) {
        require(cells <= mostcells, "a flight that does not end", board, shot.shotpos);
        const rules::flight::tick tick = shot.move();
        if (tick.what == kind::baddirection) {
            require(direction > rules::left && cells == 0, "no direction in mid-flight", board,
                    shot.shotpos);
            return rules::outcome::stops;
        }
        if (tick.what == kind::atedge) {
            require(rules::offboard(shot.shotpos, shot.shotdir), "an edge that is none", board,
                    shot.shotpos);
            return rules::outcome::stops;
        }
        require(rules::neighbour(tick.left, shot.shotdir) == shot.shotpos,
                "a shot that did not move one cell on", board, shot.shotpos);
        if (tick.what == kind::looped) {
            return rules::outcome::stops;
        }
        const std::string before = board;
        const std::int16_t p = shot.shotpos;
        const std::int16_t ahead = rules::neighbours[std::size_t(p)][shot.shotdir];
        const rules::hitresult hit = shot.hit(board);
        requirewhole(board, length, p);
        require(hit.shotdir <= rules::left, "a turn to no direction", board, p);
        // Exactly the cells the hit names may differ, each now a tile code; the cell ahead
        // only by a push, which redraws it.
        std::string expected = before;
        if (hit.changed) {
            require(inside(board, p), "a change outside the board", board, p);
            require(tiles::istilecode(board[std::size_t(p)]), "a cell changed to no tile code",
                    board, p);
            expected[std::size_t(p)] = board[std::size_t(p)];
        }
        if (hit.changedahead) {
            require(ahead >= 0 && inside(board, ahead), "a change ahead outside the board", board,
                    p);
            require(tiles::istilecode(board[std::size_t(ahead)]), "a cell changed to no tile code",
                    board, ahead);
            require(hit.redrawn == ahead, "a change ahead that is not redrawn", board, ahead);
            require(hit.result != rules::outcome::goeson, "a shot went on past a push", board, p);
            expected[std::size_t(ahead)] = board[std::size_t(ahead)];
        }
        require(board == expected, "a cell changed that the rules did not name", board, p);
        if (hit.redrawn >= 0) {
            require(inside(board, hit.redrawn), "a redraw outside the board", board, hit.redrawn);
        }
        if (hit.result == rules::outcome::badcode) {
            const auto code = tiles::codeat(before, p);
            require(!code || !tiles::istilecode(*code), "a tile code taken for a bad one", board,
                    p);
            require(!hit.changed && !hit.changedahead, "a bad code that changed the board", board,
                    p);
        }
        if (hit.result != rules::outcome::goeson) {
            return hit.result;
        }
    }
}

// A click as the solver and zarposolve --play make it, the whole flight at once: it names
// every cell it changed, each now a tile code, and ends as the board says.
void clickandcheck(std::string& board, rules::flight& shot, std::vector<std::int16_t>& changed,
                   std::int16_t cell) {
    const std::size_t length = board.size();
    const std::string before = board;
    changed.clear();
    const rules::playresult move = rules::play(board, cell, shot, changed);
    requirewhole(board, length, cell);
    std::string expected = before;
    for (const std::int16_t at : changed) {
        require(inside(board, at), "a click names a cell outside the board", board, at);
        require(tiles::istilecode(board[std::size_t(at)]), "a cell changed to no tile code", board,
                at);
        expected[std::size_t(at)] = board[std::size_t(at)];
    }
    require(board == expected, "a click changed a cell it did not name", board, cell);
    const auto code = tiles::codeat(before, cell);
    using kind = rules::playresult::kind;
    require((move.what == kind::nothing) == !(code && rules::takesclick(*code)),
            "a click taken by a tile that takes none, or the other way round", board, cell);
    if (code && rules::railof(*code)) {
        // The cannon and the clicked rail change places, and nothing else changes.
        if (!changed.empty()) {
            require(changed.size() == 2 && changed[1] == cell, "a pull onto another cell", board,
                    cell);
            std::string swapped = before;
            std::swap(swapped[std::size_t(changed[0])], swapped[std::size_t(changed[1])]);
            require(board == swapped, "a pull that is no swap", board, cell);
        }
        return;
    }
    if (move.what == kind::won) {
        require(tiles::codeat(board, move.shotpos) == tiles::code::exitopen,
                "a win outside the open exit", board, move.shotpos);
    }
    if (move.what == kind::badcode) {
        const auto there = tiles::codeat(board, move.shotpos);
        require(!there || !tiles::istilecode(*there), "a bad code that is a tile code", board,
                move.shotpos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const clickscript::script script = clickscript::decode(data, size);
    // A string of exactly the board's bytes, so that the sanitizer knows where it ends.
    std::string board(script.board.data(), script.board.size());
    const std::size_t length = board.size();
    rules::flight shot;
    std::vector<std::int16_t> changed;
    for (const clickscript::move& m : script.moves) {
        if (m.what == clickscript::move::kind::click) {
            clickandcheck(board, shot, changed, m.cell);
        } else {
            flyandcheck(board, shot, m.cell, m.direction);
        }
        requirewhole(board, length, m.cell);
    }
    return 0;
}
