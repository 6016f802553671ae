#include "playstep.h"

#include "boardview.h"
#include "messenger.h"
#include "rules.h"
#include "storepixform.h"
#include "tiles.h"

namespace {

// The shot's picture is read from its file each time it is drawn.
bool drawshot(std::int16_t cell, boardview& board, messenger& messages) {
    const QString path = picturepath(tiles::shotpicture);
    QString error;
    const QPixmap picture = loadpicture(path, error);
    if (picture.isNull()) {
        messages.tell(QStringLiteral("The picture %1 cannot be loaded: %2.").arg(path, error));
        return false;
    }
    board.showpicture(cell, picture);
    return true;
}

} // namespace

cellclick clickcell(std::string& level, std::int16_t cell, rules::flight& shot,
                    const std::function<bool(std::int16_t)>& redraw) {
    const rules::clickresult click = rules::click(level, cell);
    shot.shotpos = click.shotpos;
    switch (click.action) {
    case rules::clickresult::kind::fire:
        shot.start(cell, click.shotdir);
        return cellclick::fired;
    case rules::clickresult::kind::railpull:
        for (const std::int16_t changed : click.redrawn) {
            if (!redraw(changed)) {
                return cellclick::programended;
            }
        }
        return cellclick::pulled;
    case rules::clickresult::kind::nothing:
        break;
    }
    return cellclick::nothing;
}

shotstep stepshot(rules::flight& shot, std::string& level, boardview& board, messenger& messages,
                  const std::function<bool(std::int16_t)>& redraw) {
    using kind = rules::flight::tick::kind;
    const rules::flight::tick tick = shot.move();
    switch (tick.what) {
    case kind::atedge:
        return shotstep::ended;
    case kind::baddirection:
        return shotstep::baddirection;
    case kind::looped:
    case kind::entered:
        break;
    }
    board.clearcell(tick.left);
    if (!redraw(tick.left)) {
        return shotstep::programended;
    }
    // A shot that cannot be shown, or that would only go round again, stops where it is.
    if (!drawshot(shot.shotpos, board, messages) || tick.what == kind::looped) {
        return shotstep::ended;
    }
    const rules::hitresult hit = shot.hit(level);
    if (hit.redrawn >= 0 && !redraw(hit.redrawn)) {
        return shotstep::programended;
    }
    switch (hit.result) {
    case rules::outcome::goeson:
        return shotstep::goeson;
    case rules::outcome::stops:
        return shotstep::ended;
    case rules::outcome::won:
        return shotstep::won;
    case rules::outcome::badcode:
        break;
    }
    return shotstep::badcode;
}
