#include "mainform.h"

#include "boardclipboard.h"
#include "boardview.h"
#include "fileform.h"
#include "framekeys.h"
#include "helpwindow.h"
#include "keycommand.h"
#include "levelchooser.h"
#include "levelfile.h"
#include "levelloader.h"
#include "messenger.h"
#include "playstep.h"
#include "storepixform.h"

#include <QCloseEvent>
#include <QFile>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>
#include <utility>

mainform::mainform(const storepixform& store, messenger& messages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      messages(messages), squares(new boardview(boardview::gamegrid)),
      drawer(*squares, store, messages, drawanswer), hints(*squares, messages), tilepictures(store),
      player(messages) {
    setWindowTitle(QString());

    // Three commands straight on the menu bar, no drop-down menus.
    QMenuBar* bar = menuBar();
    restartaction = bar->addAction(QStringLiteral("&Restart"), this, &mainform::restart);
    openaction = bar->addAction(QStringLiteral("&Open"), this, &mainform::openfile);
    exitaction = bar->addAction(QStringLiteral("E&xit"), this, &mainform::exitprog);

    squares->setFixedSize(clientsize);
    setCentralWidget(squares);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // The position is the board's: the menu bar sits above it.
    setGeometry(QRect(position - squares->pos(), size()));

    addkeycommand(this, {QKeySequence::Undo, Qt::Key_Backspace}, &mainform::undo);
    addkeycommand(this, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &mainform::redo);
    addkeycommand(this, {Qt::Key_PageDown}, &mainform::nextlevel);
    addkeycommand(this, {Qt::Key_PageUp}, &mainform::previouslevel);
    addkeycommand(this, {Qt::Key_H}, &mainform::hint);
    addkeycommand(this, {QKeySequence::Copy}, &mainform::copylevel);
    addkeycommand(this, {Qt::Key_L}, &mainform::showchooser);
    addkeycommand(this, {Qt::Key_F1}, &mainform::showhelp);
    addframekeys(this, *squares, [this] { return framestart(); });

    connect(squares, &boardview::cellclicked, this, &mainform::squareclicked);
    timer.setInterval(tickmilliseconds);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &mainform::shottimer_timer);

    // Bound, not read: the board stays empty until Restart or a pick.
    levelpath = levelfile::firstlevel;
}

mainform::~mainform() = default;

bool mainform::readandshow(const QByteArray& path) {
    return readlevelfile(path, messages, [&](std::string&& read) {
        hints.forget();
        won = false;
        levelpath = path;
        level = std::move(read);
        clicked.clear();
        anyread = true;
        drawer.drawall(level);
        if (squares->framedcell() >= 0 || std::exchange(framebeforewin, false)) {
            squares->showframe(framestart());
        }
        player.levelread(level, QFile::decodeName(path.mid(path.lastIndexOf('/') + 1)));
        emit playchanged();
    });
}

std::int16_t mainform::framestart() const {
    if (won) {
        return -1; // the cleared board has no cell to frame
    }
    return rules::firstcannon(level).value_or(0);
}

void mainform::restart() {
    // Restart is a move too, unless the level was won: after a win the board is gone.
    boardstate before = now();
    const bool waswon = won;
    if (!readandshow(levelpath)) {
        return;
    }
    if (waswon) {
        history.clear();
    } else if (!before.level.empty()) {
        // (The empty board of start-up, before any level was read, is no board to go back to.)
        history.record(std::move(before), now());
    }
}

bool mainform::loadfile() {
    // The picker stays usable while a shot flies: end the flight before the board changes
    // under it.
    if (timer.isActive()) {
        endshot();
    }
    if (!readandshow(inlevels(pickedname()))) {
        return false;
    }
    history.clear(); // another level, another history
    return true;
}

void mainform::undo() {
    if (!timer.isActive() && !won) {
        goback(history.undo(now()));
    }
}

void mainform::redo() {
    if (!timer.isActive() && !won) {
        goback(history.redo(now()));
    }
}

void mainform::goback(const std::optional<boardstate>& state) {
    if (state) {
        hints.forget();
        level = state->level;
        clicked = state->clicks;
        squares->showall(state->pictures);
        emit playchanged();
    }
}

void mainform::recordmove(boardstate before, std::int16_t cell) {
    boardstate after = now();
    if (after == before) {
        return; // a click that changed nothing is no move
    }
    clicked.push_back(cell);
    after.clicks = clicked;
    history.record(std::move(before), after);
    emit playchanged();
}

void mainform::nextlevel() {
    steplevel(true);
}

void mainform::previouslevel() {
    steplevel(false);
}

void mainform::hint() {
    if (!timer.isActive() && !won) {
        player.hintasked();
        hints.find(level);
    }
}

void mainform::copylevel() {
    if (!level.empty()) {
        copyboard(level);
    }
}

void mainform::steplevel(bool forward) {
    const auto names = levelnames(messages);
    if (!names) {
        return;
    }
    // On the empty board of start-up no level is in play yet: the first one is next.
    if (!anyread) {
        if (forward && !names->empty()) {
            gotolevel(names->front());
        }
        return;
    }
    // The current level's place in the list, or where it would stand if it is gone.
    const std::string current = levelpath.mid(levelpath.lastIndexOf('/') + 1).toStdString();
    auto at = std::lower_bound(names->begin(), names->end(), current, levelfile::listedbefore);
    if (forward) {
        if (at != names->end() && *at == current) {
            ++at;
        }
        if (at == names->end()) {
            return;
        }
    } else {
        if (at == names->begin()) {
            return;
        }
        --at;
    }
    gotolevel(*at);
}

void mainform::gotolevel(const std::string& name) {
    filename = QByteArray::fromStdString(name);
    filepath = QFile::decodeName(filename);
    loadfile();
}

fileform& mainform::ensurepicker() {
    if (!filepicker) {
        filepicker = std::make_unique<fileform>(*this, messages, fileform::placement::system);
    }
    return *filepicker;
}

void mainform::openfile() {
    ensurepicker().open();
}

void mainform::showchooser() {
    player.settle(); // the chooser shows what the file holds
    if (!levels) {
        levels = std::make_unique<levelchooser>(*this, tilepictures, messages);
    }
    levels->open();
}

void mainform::showhelp() {
    if (!helpbox) {
        helpbox = std::make_unique<helpwindow>(tilepictures, helpwindow::program::game);
    }
    helpbox->open();
}

// A hint still being searched is stopped before the program ends: its thread must not go on
// using what the end of the program tears down.
void mainform::exitprog() {
    hints.forget();
    player.leaving();
    messages.endprogram(EXIT_SUCCESS);
}

void mainform::closeEvent(QCloseEvent* event) {
    event->accept();
    hints.forget();
    player.leaving();
    ensurepicker().endprog();
}

void mainform::squareclicked(std::int16_t index) {
    if (won) {
        return;
    }
    boardstate before = now();
    const cellclick click = clickcell(
        level, index, flying, [this](std::int16_t cell) { return drawer.drawcell(level, cell); });
    if (click != cellclick::nothing) {
        hints.forget(); // it was for the board before this move
    }
    switch (click) {
    case cellclick::fired:
        beforeshot = std::move(before);
        firedfrom = index;
        timer.start();
        setEnabled(false);
        return;
    case cellclick::pulled:
        recordmove(std::move(before), index);
        return;
    case cellclick::nothing:
    case cellclick::programended:
        return;
    }
}

void mainform::endshot() {
    timer.stop();
    setEnabled(true);
    if (!drawer.drawcell(level, flying.shotpos)) {
        return;
    }
    // A shot that changed nothing was no move.
    if (beforeshot) {
        recordmove(std::move(*beforeshot), firedfrom);
        beforeshot.reset();
    }
}

void mainform::win() {
    timer.stop();
    setEnabled(true);
    messages.tell(QStringLiteral("You Won"));
    won = true;
    // The winning shot is a move too.
    if (beforeshot) {
        clicked.push_back(firedfrom);
    }
    beforeshot.reset();
    history.clear();
    squares->clearall();
    // The keyboard's frame goes with the board, and comes back when a level is read.
    framebeforewin = squares->framedcell() >= 0;
    squares->showframe(-1);
    player.won(clicked);
    emit playchanged();
}

void mainform::shottimer_timer() {
    switch (stepshot(flying, level, *squares, messages,
                     [this](std::int16_t cell) { return drawer.drawcell(level, cell); })) {
    case shotstep::goeson:
    case shotstep::programended:
        return;
    case shotstep::ended:
        endshot();
        return;
    case shotstep::won:
        win();
        return;
    case shotstep::baddirection:
        timer.stop();
        messages.tell(QStringLiteral("error in shottimer_timer 1"));
        messages.endprogram(EXIT_FAILURE);
        return;
    case shotstep::badcode:
        timer.stop();
        messages.tell(QStringLiteral("error in shottimer_timer 2"));
        messages.endprogram(EXIT_FAILURE);
        return;
    }
}
