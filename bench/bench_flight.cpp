// The real flight: the period of the shot's timer over a 40-cell flight in the window.
#include "benchgame.h"
#include "figures.h"
#include "tiles.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Right along row 0, down column 19, left into a wall: 40 cells.
    std::string level(tiles::cellcount, '0');
    level[std::size_t(tiles::cellat(0, 0))] = '3';
    level[std::size_t(tiles::cellat(0, 19))] = 'f';
    level[std::size_t(tiles::cellat(19, 19))] = 'c';
    level[std::size_t(tiles::cellat(19, 17))] = '1';
    benchgame game(level);
    mainform& window = *game.window;

    std::vector<double> periods;
    std::vector<double> flights;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        std::vector<qint64> ticks;
        const QMetaObject::Connection stamp =
            QObject::connect(&window.shottimer(), &QTimer::timeout, &window,
                             [&] { ticks.push_back(clock.nsecsElapsed()); });
        clock.start();
        window.squareclicked(0);
        while (window.shottimer().isActive()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const double flight = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(stamp);
        if (ticks.size() != 40) {
            std::printf("the flight took %zu ticks, not 40\n", ticks.size());
            return 1;
        }
        qint64 previous = 0;
        for (const qint64 t : ticks) {
            periods.push_back(double(t - previous) / 1e6);
            previous = t;
        }
        flights.push_back(flight);
        window.restart();
    }
    figure("timer period over 3 flights of 40 cells, median", median(periods), "ms", within(1, 50),
           "min " + shownumber(percentile(periods, 0), 3) + " ms, max " +
               shownumber(percentile(periods, 1), 3) + " ms");
    // 2 % of the 2000 ms that 40 ticks take.
    figure("whole flight of 40 cells, median", median(flights), "ms", within(40, 2000),
           shownumber(std::abs(median(flights) - 2000) / 20, 2) + " % off", 1);
    return 0;
}
