// A game window over a filled picture store and a recording message seam, in a folder of
// its own, with a few ways to look at its board.
#pragma once

#include "boardview.h"
#include "fakemessenger.h"
#include "mainform.h"
#include "storepixform.h"
#include "testfolder.h"
#include "tiles.h"

#include <QTest>

#include <memory>

struct gamewindow {
    testfolder folder;
    fakemessenger messages;
    storepixform store;
    std::unique_ptr<mainform> window;

    gamewindow() {
        QVERIFY(store.addpictures(messages));
        window = std::make_unique<mainform>(store, messages);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Keys reach the window's commands only while it is the active window.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), key, modifiers);
    }

    // Writes the first level and reads it as Restart does.
    void play(const std::string& level) {
        folder.writelevel(QStringLiteral("LEVEL1.dat"), level);
        window->restart();
    }

    void click(int cell) {
        boardview& b = window->board();
        QTest::mouseClick(&b, Qt::LeftButton, {}, b.cellcentre(std::int16_t(cell)));
    }

    bool flying() const { return window->shottimer().isActive(); }

    // Steps the flight by hand; returns the number of ticks it took to end.
    int flyout(int most = 2000) {
        int ticks = 0;
        while (flying() && ticks < most) {
            window->shottimer_timer();
            ++ticks;
        }
        return ticks;
    }

    const QPixmap& shown(int cell) const { return window->board().picture(std::int16_t(cell)); }
    bool blank(int cell) const { return shown(cell).isNull(); }
    bool showstile(int cell, char code) const {
        return shown(cell).cacheKey() == store.pix(*tiles::slotof(code)).cacheKey();
    }
    bool showsshot(int cell) const {
        static const QImage shot =
            QPixmap(QStringLiteral(ZARPO_SOURCE_DIR "/pictures/shot.gif")).toImage();
        return !blank(cell) && shown(cell).toImage() == shot;
    }
    // Whether every cell shows the tile its code names.
    bool showslevel() const {
        const std::string& level = window->datafile();
        for (int i = 0; i < 400; ++i) {
            const char code = level[std::size_t(i)];
            if (code == '0' ? !blank(i) : !showstile(i, code)) {
                return false;
            }
        }
        return true;
    }
};
