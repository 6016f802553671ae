#include "leveltry.h"

#include "boardview.h"
#include "celltexts.h"
#include "messenger.h"
#include "playstep.h"
#include "tiles.h"

#include <QWidget>

leveltry::leveltry(boardview& board, const storepixform& store, messenger& messages,
                   QList<QWidget*> painting)
    : board(board), messages(messages), painting(std::move(painting)),
      drawer(board, store, messages, drawanswer),
      hints(board, messages, QStringLiteral("try again from the start (F6 twice)")) {
    timer.setInterval(tickmilliseconds);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &leveltry::tick);
    connect(&board, &boardview::cellclicked, this, &leveltry::click);
}

void leveltry::begin(const std::string& painted) {
    if (trying) {
        return;
    }
    trying = true;
    playing = painted;
    this->painted = board.allpictures();
    made = 0;
    for (QWidget* widget : painting) {
        widget->setEnabled(false);
    }
}

void leveltry::end() {
    if (!trying) {
        return;
    }
    trying = false;
    timer.stop();
    hints.forget();
    beforeshot.reset();
    history.clear();
    playing.clear();
    board.showall(painted);
    for (QWidget* widget : painting) {
        widget->setEnabled(true);
    }
}

boardstate leveltry::now() const {
    return {playing, board.allpictures()};
}

void leveltry::click(std::int16_t cell) {
    if (!trying || timer.isActive()) {
        return;
    }
    boardstate before = now();
    const cellclick click = clickcell(playing, cell, shot, quietly());
    if (click != cellclick::nothing) {
        hints.forget(); // it was for the board before this move
    }
    switch (click) {
    case cellclick::fired:
        beforeshot = std::move(before);
        timer.start();
        return;
    case cellclick::pulled:
        recordmove(std::move(before));
        return;
    case cellclick::nothing:
    case cellclick::programended:
        return;
    }
}

// The try asks nothing about a cell with no tile code: it keeps the picture it shows.
std::function<bool(std::int16_t)> leveltry::quietly() {
    return [this](std::int16_t cell) {
        drawer.drawknown(playing, cell);
        return true;
    };
}

// A move that changed nothing is no move: it is neither kept nor counted.
void leveltry::recordmove(boardstate before) {
    const boardstate after = now();
    if (!(before == after)) {
        ++made;
    }
    history.record(std::move(before), after);
}

void leveltry::endshot() {
    timer.stop();
    drawer.drawknown(playing, shot.shotpos);
    if (beforeshot) {
        recordmove(std::move(*beforeshot));
        beforeshot.reset();
    }
}

void leveltry::endwith(const QString& text) {
    timer.stop();
    messages.tell(text);
    end();
}

void leveltry::tick() {
    switch (stepshot(shot, playing, board, messages, quietly())) {
    case shotstep::goeson:
    case shotstep::programended:
        return;
    case shotstep::ended:
        endshot();
        return;
    case shotstep::won: {
        const int clicks = made + 1; // the winning shot is a move too
        endwith(clicks == 1 ? QStringLiteral("Won in 1 click.")
                            : QStringLiteral("Won in %1 clicks.").arg(clicks));
        return;
    }
    case shotstep::baddirection:
        endwith(QStringLiteral("error in shottimer_timer 1"));
        return;
    case shotstep::badcode:
        endwith(QStringLiteral("The try ends. ") +
                badcellmessage(shot.shotpos, tiles::codeat(playing, shot.shotpos)));
        return;
    }
}

void leveltry::undo() {
    if (trying && !timer.isActive()) {
        goback(history.undo(now()), -1);
    }
}

void leveltry::redo() {
    if (trying && !timer.isActive()) {
        goback(history.redo(now()), 1);
    }
}

void leveltry::goback(const std::optional<boardstate>& state, int step) {
    if (state) {
        hints.forget();
        playing = state->level;
        board.showall(state->pictures);
        made += step;
    }
}

void leveltry::hint() {
    if (trying && !timer.isActive()) {
        hints.find(playing);
    }
}
