#include "framekeys.h"

#include "boardview.h"
#include "keycommand.h"

void addframekeys(QWidget* window, boardview& board, std::function<std::int16_t()> first) {
    const auto arrow = [&board, first](int columns, int rows) {
        return [&board, first, columns, rows] {
            if (board.framedcell() < 0) {
                board.showframe(first());
            } else {
                board.moveframe(columns, rows);
            }
        };
    };
    addkeycommand(window, {Qt::Key_Left}, arrow(-1, 0));
    addkeycommand(window, {Qt::Key_Right}, arrow(1, 0));
    addkeycommand(window, {Qt::Key_Up}, arrow(0, -1));
    addkeycommand(window, {Qt::Key_Down}, arrow(0, 1));
    // Enter is the Return key of the number pad.
    addkeycommand(window, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
                  [&board] { board.clickframe(); });
}
