// Restart of a full level: read the file, then draw all 400 cells. Also counts the picture
// files read at start-up.
#include "benchgame.h"
#include "figures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchgame game(fulllevel());
    mainform& window = *game.window;

    const std::vector<double> ms = timedruns(300, [&] { window.restart(); });
    timefigure("restart of a full level", ms, atmost(2));
    figure("picture files read at start-up for the 24 tile pictures", game.store.filesread(), "",
           exactly(24), "each once");
    return 0;
}
