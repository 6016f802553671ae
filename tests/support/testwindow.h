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

    // A check that fails here fails the test and goes on, for a constructor cannot end it:
    // the window is made all the same, so that the test fails rather than crashes.
    explicit testwindow(const QString& programtitle) : messages(programtitle) {
        expect(store.addpictures(messages), "the pictures are read", __LINE__);
        window = std::make_unique<Window>(store, messages);
        window->show();
        expect(QTest::qWaitForWindowExposed(window.get()), "the window is shown", __LINE__);
        // Keys reach the window's commands only while it is the active window.
        window->activateWindow();
        expect(QTest::qWaitForWindowActive(window.get()), "the window is active", __LINE__);
    }

    static void expect(bool met, const char* what, int line) {
        if (!met) {
            QTest::qFail(what, __FILE__, line);
        }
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
