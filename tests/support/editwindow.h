// An editor window over a filled picture store and a recording message seam, in a folder of
// its own, with ways to paint on it and to look at its board.
#pragma once

#include "boardview.h"
#include "editform.h"
#include "picturecell.h"
#include "testwindow.h"
#include "tiles.h"

struct editwindow : testwindow<editform> {
    editwindow() : testwindow(QStringLiteral("zarpoedit")) {}

    void choose(char code) {
        picturecell& cell = window->toolbar(*tiles::slotof(code));
        QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
    }

    QPoint centre(int cell) const { return window->board().cellcentre(std::int16_t(cell)); }
    void click(int cell) { QTest::mouseClick(&window->board(), Qt::LeftButton, {}, centre(cell)); }

    bool showslevel() const { return testwindow::showslevel(window->datafile); }
};
