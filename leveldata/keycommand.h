// Commands reached by keys alone: a hidden action of the window, in no menu, so the menus
// stay as they are. Like the menus, it is off while its window is disabled.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

// run is a member function of the window with no arguments, or any function of none.
template <class Window, class Run>
QAction* addkeycommand(Window* window, const QList<QKeySequence>& keys, Run run) {
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, window, run);
    window->addAction(action);
    return action;
}
