// An editor window over a filled picture store and a recording message seam, in a folder of
// its own, with ways to paint on it and to look at its board.
#pragma once

#include "boardview.h"
#include "editform.h"
#include "fakemessenger.h"
#include "picturecell.h"
#include "storepixform.h"
#include "testfolder.h"
#include "tiles.h"

#include <QTest>

#include <memory>

struct editwindow {
    testfolder folder;
    fakemessenger messages{QStringLiteral("zarpoedit")};
    storepixform store;
    std::unique_ptr<editform> window;

    editwindow() {
        QVERIFY(store.addpictures(messages));
        window = std::make_unique<editform>(store, messages);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keys reach the window's commands only while it is the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }

    void choose(char code) {
        picturecell& cell = window->toolbar(*tiles::slotof(code));
        QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
    }

    QPoint centre(int cell) const { return window->board().cellcentre(std::int16_t(cell)); }
    void click(int cell) { QTest::mouseClick(&window->board(), Qt::LeftButton, {}, centre(cell)); }

    const QPixmap& shown(int cell) const { return window->board().picture(std::int16_t(cell)); }
    bool blank(int cell) const { return shown(cell).isNull(); }
    bool showstile(int cell, char code) const {
        return shown(cell).cacheKey() == store.pix(*tiles::slotof(code)).cacheKey();
    }
    // Whether each of the 400 cells shows the tile the level string names there.
    bool showslevel() const {
        const std::string& level = window->datafile;
        for (int i = 0; i < 400; ++i) {
            const char code = level[std::size_t(i)];
            if (code == '0' ? !blank(i) : !showstile(i, code)) {
                return false;
            }
        }
        return true;
    }
};
