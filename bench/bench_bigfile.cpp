// A level file of five megabytes in the game: all of it is read and kept, only its first 400
// cells are drawn, and each move keeps a copy of the whole string for Undo.
#include "benchgame.h"
#include "figures.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A rail cannon that can be pulled back and forth for ever, then megabytes of floor.
    std::string level = fulllevel();
    level.replace(0, 4, "kii1");
    level.resize(5'000'000, '0');
    benchgame game(level);
    mainform& window = *game.window;
    if (window.datafile() != level) {
        std::printf("the level was not read whole\n");
        return 1;
    }

    const std::vector<double> restarts = timedruns(30, [&] { window.restart(); });
    int pulls = 0;
    const std::vector<double> moves =
        timedruns(100, [&] { window.squareclicked(pulls++ % 2 == 0 ? 2 : 0); });
    const std::vector<double> undos = timedruns(100, [&] { window.undo(); });
    // Even on the largest files a step of play must not be felt: each stays within one 50 ms
    // tick of the shot.
    timefigure("restart of a five-megabyte level file", restarts, atmost(50));
    timefigure("rail pull on it, kept for Undo", moves, atmost(50));
    timefigure("undo on it", undos, atmost(50));
    return 0;
}
