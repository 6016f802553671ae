// The rules on any board at all: a level string of any bytes and any length, clicked as the
// game window clicks it (rail pulls and cannons), and shots flown from any cell in any
// direction; the solver's move and the plain flight play each again on a copy and must end
// the same way. After every click and every cell a shot enters, the board must keep its
// length and its end, only the cells the rules name may have changed, each to a tile code,
// and every cell they name must lie on the board and in the string. Every flight must end.
#include "clickscript.h"
#include "flight.h"
#include "move.h"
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
    return cell >= 0 && cell < tiles::cells && std::size_t(cell) < board.size();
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
        const rules::hitresult hit = shot.hit(board);
        requirewhole(board, length, shot.shotpos);
        require(hit.shotdir <= rules::left, "a turn to no direction", board, shot.shotpos);
        std::string expected = before;
        for (std::uint8_t k = 0; k < hit.changed.count; ++k) {
            const std::int16_t cell = hit.changed.at[k];
            require(inside(board, cell), "a change outside the board", board, cell);
            require(hit.was[k] == expected[std::size_t(cell)],
                    "a change that misstates the old code", board, cell);
            require(tiles::istilecode(board[std::size_t(cell)]), "a cell changed to no tile code",
                    board, cell);
            expected[std::size_t(cell)] = board[std::size_t(cell)];
        }
        require(board == expected, "a cell changed that the rules did not name", board,
                shot.shotpos);
        for (const std::int16_t cell : hit.redrawn) {
            require(inside(board, cell), "a redraw outside the board", board, cell);
        }
        if (hit.result == rules::outcome::badcode) {
            const auto code = tiles::codeat(before, shot.shotpos);
            require(!code || !tiles::istilecode(*code), "a tile code taken for a bad one", board,
                    shot.shotpos);
            require(hit.changed.empty(), "a bad code that changed the board", board, shot.shotpos);
        }
        if (hit.result != rules::outcome::goeson) {
            return hit.result;
        }
    }
}

// A click as the game window takes it, checked, then played again by the solver's move on a
// copy of the board, which must end the same way.
void clickandcheck(std::string& board, rules::flight& shot, rules::flight& replay,
                   std::int16_t cell) {
    const std::size_t length = board.size();
    std::string copy = board;
    const std::string before = board;
    const rules::clickresult click = rules::click(board, cell);
    requirewhole(board, length, cell);
    rules::outcome end = rules::outcome::stops;
    switch (click.action) {
    case rules::clickresult::kind::nothing:
        require(board == before, "a click that does nothing changed the board", board, cell);
        break;
    case rules::clickresult::kind::railpull:
        require(click.shotpos >= 0 && click.shotpos < tiles::cells, "a walk off the board", board,
                click.shotpos);
        for (const std::int16_t at : click.redrawn) {
            require(inside(board, at), "a pull redraws outside the board", board, at);
        }
        if (click.redrawn.count == 2) {
            // The cannon and the clicked rail change places, and nothing else changes.
            std::string swapped = before;
            std::swap(swapped[std::size_t(click.redrawn.at[0])],
                      swapped[std::size_t(click.redrawn.at[1])]);
            require(click.redrawn.at[1] == cell, "a pull onto another cell", board, cell);
            require(board == swapped, "a pull that is no swap", board, cell);
        } else {
            require(click.redrawn.empty() && board == before, "half a pull", board, cell);
        }
        break;
    case rules::clickresult::kind::fire:
        require(board == before, "a fire changed the board", board, cell);
        end = flyandcheck(board, shot, cell, click.shotdir);
        break;
    }
    std::vector<std::int16_t> changed;
    const search::moveresult move = search::play(copy, cell, replay, changed);
    require(copy == board, "the solver's move left another board", board, cell);
    using movekind = search::moveresult::kind;
    require((move.what == movekind::won) == (end == rules::outcome::won),
            "the solver's move disagrees about a win", board, cell);
    require((move.what == movekind::badcode) == (end == rules::outcome::badcode),
            "the solver's move disagrees about a bad code", board, cell);
    for (const std::int16_t at : changed) {
        require(inside(board, at), "the solver's move names a cell outside the board", board, at);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const clickscript::script script = clickscript::decode(data, size);
    // A string of exactly the board's bytes, so that the sanitizer knows where it ends.
    std::string board(script.board.data(), script.board.size());
    const std::size_t length = board.size();
    rules::flight shot;
    rules::flight replay;
    for (const clickscript::move& m : script.moves) {
        if (m.what == clickscript::move::kind::click) {
            clickandcheck(board, shot, replay, m.cell);
        } else {
            // The same shot by the flight of the tests and benchmarks, on a copy.
            std::string copy = board;
            const rules::flightend other = rules::fly(copy, m.cell, m.direction);
            const rules::outcome end = flyandcheck(board, shot, m.cell, m.direction);
            require(copy == board, "rules::fly left another board", board, m.cell);
            require(other.shotpos == shot.shotpos, "rules::fly ended in another cell", board,
                    m.cell);
            const bool entered = other.how == rules::flight::tick::kind::entered;
            require((entered ? other.last : rules::outcome::stops) == end,
                    "rules::fly ended another way", board, m.cell);
        }
        requirewhole(board, length, m.cell);
    }
    return 0;
}
