// A program's main window over a filled picture store and a recording message seam, in a
// folder of its own, shown and active so that its keys reach it.
#pragma once

#include "fakemessenger.h"
#include "fileform.h"
#include "filepicking.h"
#include "storepixform.h"
#include "testfolder.h"
#include "tiles.h"

#include <QAction>
#include <QTest>

#include <memory>

template <class Window> struct testwindow {
    testfolder folder;
    fakemessenger messages;
    storepixform store;
    std::unique_ptr<Window> window;

    // The window is made even where a check here fails, so that the test fails, not crashes.
    explicit testwindow(const QString& programtitle) : messages(programtitle) {
        QVERIFY(folder.ready());
        QVERIFY(store.addpictures(messages));
        window = std::make_unique<Window>(store, messages);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keys reach the window's commands only while it is the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }

    // Triggers the window's Open: the picker it shows, or null, having said why, when none
    // shows.
    fileform* openpicker() {
        window->opencommand()->trigger();
        fileform* picker = window->picker();
        if (!picker || !picker->isVisible()) {
            qWarning("Open shows no picker");
            return nullptr;
        }
        return picker;
    }

    // Open, then a pick of the listed name as a user makes it.
    [[nodiscard]] bool openandpick(const QString& name) {
        fileform* picker = openpicker();
        return picker && pick(*picker, name);
    }

    const QPixmap& shown(int cell) const { return window->board().picture(std::int16_t(cell)); }
    bool blank(int cell) const { return shown(cell).isNull(); }
    bool showstile(int cell, char code) const {
        return shown(cell).cacheKey() == store.pix(*tiles::slotof(code)).cacheKey();
    }
    // Whether each cell of level shows the tile its code names.
    bool showslevel(const std::string& level) const {
        for (int i = 0; i < tiles::cellcount; ++i) {
            const char code = level[std::size_t(i)];
            if (code == '0' ? !blank(i) : !showstile(i, code)) {
                return false;
            }
        }
        return true;
    }
};
