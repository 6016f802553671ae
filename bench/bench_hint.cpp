// A hint in the game on the shipped levels of par 8 or more: the time from the key to the
// framed cell, with the search off the event thread.
#include "benchgame.h"
#include "figures.h"
#include "levelfile.h"
#include "search.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::string folder = ZARPO_SOURCE_DIR "/levels";
    const auto names = levelfile::listlevels(folder);
    if (!names.ok) {
        std::printf("cannot list %s\n", folder.c_str());
        return 1;
    }
    std::vector<double> worst;
    for (const std::string& name : names.names) {
        const auto read = levelfile::readlevel(folder + "/" + name);
        const search::result par = search::solve(read.level);
        if (par.what != search::result::kind::solved || par.clicks.size() < 8) {
            continue;
        }
        benchgame game(read.level);
        mainform& window = *game.window;
        std::vector<double> ms;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            window.hint();
            while (window.board().markedcell() < 0 && t.elapsed() < 10'000) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            }
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            window.board().markcell(-1);
        }
        figure("hint on " + name + " (par " + std::to_string(par.clicks.size()) + "), median",
               median(ms), "ms", atmost(1000), std::to_string(ms.size()) + " runs", 1);
        worst.push_back(median(ms));
    }
    if (worst.empty()) {
        std::printf("no shipped level has par 8 or more\n");
        return 1;
    }
    std::sort(worst.begin(), worst.end());
    figure("hint, slowest level, median", worst.back(), "ms", atmost(1000), {}, 1);
    return 0;
}
