// Commands reached by keys alone: a hidden action of the window, in no menu, so the menus
// stay as they are. Like the menus, it is off while its window is disabled.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

template <class Window>
QAction* addkeycommand(Window* window, const QList<QKeySequence>& keys, void (Window::*run)()) {
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, window, run);
    window->addAction(action);
    return action;
}
