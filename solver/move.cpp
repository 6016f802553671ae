#include "move.h"

namespace search {

moveresult play(std::string& board, std::int16_t index, rules::flight& shot,
                std::vector<std::int16_t>& changed) {
    moveresult result;
    const rules::clickresult click = rules::click(board, index);
    switch (click.action) {
    case rules::clickresult::kind::nothing:
        return result;
    case rules::clickresult::kind::railpull:
        result.what = moveresult::kind::played;
        changed.insert(changed.end(), click.redrawn.begin(), click.redrawn.end());
        return result;
    case rules::clickresult::kind::fire:
        break;
    }
    // The game window's tick loop: the edge test, the guard and the move, then the tile.
    // A shot that would only go round again stops in the cell it moved into, as in the game.
    result.what = moveresult::kind::played;
    shot.start(index, click.shotdir);
    using tick = rules::flight::tick::kind;
    while (shot.move().what == tick::entered) {
        const rules::hitresult hit = shot.hit(board);
        changed.insert(changed.end(), hit.changed.begin(), hit.changed.end());
        if (hit.result == rules::outcome::goeson) {
            continue;
        }
        if (hit.result == rules::outcome::won) {
            result.what = moveresult::kind::won;
        } else if (hit.result == rules::outcome::badcode) {
            result.what = moveresult::kind::badcode;
        }
        break;
    }
    result.shotpos = shot.shotpos;
    return result;
}

} // namespace search
