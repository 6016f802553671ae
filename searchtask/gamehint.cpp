#include "gamehint.h"

#include "boardview.h"
#include "celltexts.h"
#include "messenger.h"

gamehint::gamehint(boardview& board, messenger& messages, QString startover)
    : board(board), messages(messages), startover(std::move(startover)) {
    connect(&task, &searchtask::finished, this, &gamehint::show);
    connect(&task, &searchtask::ranout, this, [this](long boards) {
        this->messages.tell(
            QStringLiteral("No hint: the search ran out of memory after %1 boards.").arg(boards));
    });
    frame.setSingleShot(true);
    frame.setInterval(framemilliseconds);
    connect(&frame, &QTimer::timeout, this, [this] { this->board.markcell(-1); });
}

void gamehint::find(const std::string& level) {
    task.start(level);
}

void gamehint::forget() {
    task.cancel();
    frame.stop();
    board.markcell(-1);
}

void gamehint::show(const search::result& result) {
    using kind = search::result::kind;
    switch (result.what) {
    case kind::solved:
        board.markcell(result.clicks.front());
        frame.start();
        return;
    case kind::unsolvable:
        messages.tell(QStringLiteral("No win is possible from here any more. Undo the last "
                                     "moves (Ctrl+Z) or %1.")
                          .arg(startover));
        return;
    case kind::gaveup:
        messages.tell(
            QStringLiteral("The search for a hint gave up after %1 boards.").arg(result.boards));
        return;
    case kind::badcode:
        messages.tell(QStringLiteral("No hint. ") + badcellmessage(result.badcell, result.badchar));
        return;
    case kind::unforeseen:
        messages.tell(QStringLiteral("No hint. ") +
                      unforeseenmessage(result.unforeseencell, result.unforeseencode));
        return;
    case kind::cancelled:
        return;
    }
}
