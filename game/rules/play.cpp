#include "play.h"

namespace rules {

namespace {

// enter(cell) is told of each cell the shot enters, before its tile acts.
template <class entering>
playresult playthrough(std::string& board, std::int16_t index, flight& shot,
                       std::vector<std::int16_t>& changed, entering enter) {
    playresult result;
    const clickresult click = rules::click(board, index);
    switch (click.action) {
    case clickresult::kind::nothing:
        return result;
    case clickresult::kind::railpull:
        result.what = playresult::kind::played;
        changed.insert(changed.end(), click.redrawn.begin(), click.redrawn.end());
        return result;
    case clickresult::kind::fire:
        break;
    }
    // The window's ticks, one after another: the edge test, the guard and the move, then the
    // tile. A shot that would only go round again stops in the cell it moved into, as in the
    // game.
    result.what = playresult::kind::played;
    shot.start(index, click.shotdir);
    while (shot.move().what == flight::tick::kind::entered) {
        ++result.cells;
        const std::int16_t p = shot.shotpos;
        const std::uint8_t d = shot.shotdir;
        enter(p);
        const hitresult hit = shot.hit(board);
        if (hit.changed) {
            changed.push_back(p);
        }
        if (hit.changedahead) {
            changed.push_back(neighbours[std::size_t(p)][d]);
        }
        if (hit.result == outcome::goeson) {
            continue;
        }
        if (hit.result == outcome::won) {
            result.what = playresult::kind::won;
        } else if (hit.result == outcome::badcode) {
            result.what = playresult::kind::badcode;
        }
        break;
    }
    result.shotpos = shot.shotpos;
    return result;
}

} // namespace

playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed) {
    return playthrough(board, index, shot, changed, [](std::int16_t) {});
}

playresult play(std::string& board, std::int16_t index, flight& shot,
                std::vector<std::int16_t>& changed, std::vector<entry>& entered) {
    return playthrough(board, index, shot, changed, [&](std::int16_t cell) {
        entered.push_back({cell, tiles::codeat(board, cell).value_or('\0')});
    });
}

} // namespace rules
