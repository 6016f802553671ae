// The busy pointer over the whole program while a level is read and drawn. Back to normal
// when the scope ends, however it ends.
#pragma once

#include <QApplication>
#include <QCursor>

class busypointer {
public:
    busypointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~busypointer() { QApplication::restoreOverrideCursor(); }
    busypointer(const busypointer&) = delete;
    busypointer& operator=(const busypointer&) = delete;
};
