// Undo and redo in the game on a full board: each puts back the level string and the
// pictures of all 400 cells.
#include "benchgame.h"
#include "figures.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A full board whose top-left rail cannon can be pulled back and forth for ever: each
    // pull is a move.
    std::string level = fulllevel();
    level.replace(0, 4, "kii1");
    benchgame game(level);
    mainform& window = *game.window;
    QCoreApplication::processEvents();

    const int moves = 300;
    for (int i = 0; i < moves; ++i) {
        window.squareclicked(i % 2 == 0 ? 2 : 0);
    }
    const std::vector<double> undos = timedruns(moves, [&] {
        window.undo();
        window.repaint();
    });
    if (window.moves().canundo()) {
        std::printf("undo left moves behind\n");
        return 1;
    }
    const std::vector<double> redos = timedruns(moves, [&] {
        window.redo();
        window.repaint();
    });
    // An even number of pulls leads back to the level as it was read.
    if (window.moves().canredo() || window.datafile() != level) {
        std::printf("the moves were not all taken back and made again\n");
        return 1;
    }
    timefigure("undo on a full board, painted", undos, atmost(2));
    timefigure("redo on a full board, painted", redos, atmost(2));
    return 0;
}
