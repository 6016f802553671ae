#include "framekeys.h"

#include "boardview.h"
#include "keycommand.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace {

const QList<QKeySequence> arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
// Enter is the Return key of the number pad.
const QList<QKeySequence> clicks{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

// The menu bar takes the focus while the keyboard walks it: the frame's keys then walk and open
// its menus, as they did before the frame had them.
class menubarkeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
            if (arrows.contains(key) || clicks.contains(key)) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void addframekeys(QMainWindow* window, boardview& board, std::function<std::int16_t()> first) {
    const auto arrow = [&board, first](int columns, int rows) {
        return [&board, first, columns, rows] {
            if (board.framedcell() < 0) {
                board.showframe(first());
            } else {
                board.moveframe(columns, rows);
            }
        };
    };
    addkeycommand(window, {arrows[0]}, arrow(-1, 0));
    addkeycommand(window, {arrows[1]}, arrow(1, 0));
    addkeycommand(window, {arrows[2]}, arrow(0, -1));
    addkeycommand(window, {arrows[3]}, arrow(0, 1));
    addkeycommand(window, clicks, [&board] { board.clickframe(); });
    window->menuBar()->installEventFilter(new menubarkeys(window));
}
