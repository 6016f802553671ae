// The editor's try: the board as painted played in the editor's own window by the game's
// rules, the shot crossing a cell every 50 ms, with undo, redo and the hint within the try. The
// painting is kept aside, never played on: ending the try, at any moment, gives the board
// back exactly as painted, every cell's picture with it. While a try runs the palette and the
// preview are disabled, so nothing can be painted.
#pragma once

#include "boardhistory.h"
#include "celldrawer.h"
#include "flight.h"
#include "gamehint.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;
class boardview;
class messenger;
class storepixform;

class leveltry : public QObject {
    Q_OBJECT

public:
    static constexpr int tickmilliseconds = 50;

    // painting: the widgets to disable while a try runs.
    leveltry(boardview& board, const storepixform& store, messenger& messages,
             QList<QWidget*> painting);

    // The painted level becomes playable, from the pictures the board shows now.
    void begin(const std::string& painted);
    // Gives the board back as painted; nothing when no try runs.
    void end();

    bool running() const { return trying; }
    bool flying() const { return timer.isActive(); }
    // The board in play.
    const std::string& level() const { return playing; }
    // The moves that changed the board since the try began, less those undone.
    int moves() const { return made; }
    const QTimer& shottimer() const { return timer; }
    const searchtask& hintsearch() const { return hints.search(); }

public slots:
    // A click on a board cell, as in the game; none while a shot flies.
    void click(std::int16_t cell);
    void tick();
    void undo();
    void redo();
    void hint();

private:
    boardstate now() const;
    std::function<bool(std::int16_t)> quietly();
    void endshot();
    void recordmove(boardstate before);
    void goback(const std::optional<boardstate>& state, int step);
    // Tells why the try ends, then ends it.
    void endwith(const QString& text);

    boardview& board;
    messenger& messages;
    QList<QWidget*> painting;
    std::int16_t drawanswer = 6; // the try asks nothing: a cell with no tile code keeps its picture
    celldrawer drawer;
    bool trying = false;
    std::string playing;
    boardview::picturelist painted; // the pictures as painted, given back at the end
    rules::flight shot;
    QTimer timer;
    boardhistory history;
    std::optional<boardstate> beforeshot; // the board before the shot in flight
    int made = 0;
    gamehint hints;
};
