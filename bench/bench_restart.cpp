// Restart of a full level: read the file, then draw all 400 cells. Also counts the picture
// files read at start-up.
#include "benchgame.h"
#include "figures.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchgame game(fulllevel());
    mainform& window = *game.window;

    const std::vector<double> ms = timedruns(300, [&] { window.restart(); });
    std::printf("restart of a full level: median %.3f ms, 90th percentile %.3f ms over %zu runs"
                " (goal: median 2 ms or less)\n",
                median(ms), percentile(ms, 0.9), ms.size());
    std::printf("picture files read at start-up: %d for 24 tile pictures (goal: each once)\n",
                game.store.filesread());
    return 0;
}
