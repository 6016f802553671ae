// The game's hint: the cell whose click begins a shortest win from the board as it is now,
// found by the solver's search off the event thread and framed on the board for a second, or
// a message that no win is left. A move or another level makes the hint stale: forget() drops
// a search that runs and the frame that shows.
#pragma once

#include "searchtask.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>

class boardview;
class messenger;

class gamehint : public QObject {
    Q_OBJECT

public:
    static constexpr int framemilliseconds = 1000;

    // startover names, for a lost board, the way back to the start besides undo.
    gamehint(boardview& board, messenger& messages,
             QString startover = QStringLiteral("Restart the level"));

    void find(const std::string& level);
    void forget();

    const searchtask& search() const { return task; }

private:
    void show(const search::result& result);

    boardview& board;
    messenger& messages;
    QString startover;
    searchtask task;
    QTimer frame;
};
