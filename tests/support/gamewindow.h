// A game window over a filled picture store and a recording message seam, in a folder of
// its own, with a few ways to look at its board.
#pragma once

#include "boardview.h"
#include "mainform.h"
#include "testwindow.h"
#include "tiles.h"

struct gamewindow : testwindow<mainform> {
    gamewindow() : testwindow(QStringLiteral("ZARPO")) {}

    // Writes the first level and reads it as Restart does; false when it cannot be written.
    [[nodiscard]] bool play(const std::string& level) {
        if (!folder.writelevel(QStringLiteral("LEVEL1.dat"), level)) {
            return false;
        }
        window->restart();
        return true;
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

    bool showsshot(int cell) const {
        static const QImage shot =
            QPixmap(QStringLiteral(ZARPO_SOURCE_DIR "/pictures/shot.gif")).toImage();
        return !blank(cell) && shown(cell).toImage() == shot;
    }
    bool showslevel() const { return testwindow::showslevel(window->datafile()); }
};
