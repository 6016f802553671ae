// The level chooser: shown on the sixty shipped levels until every picture is drawn, and
// shown on a folder of 10,000 level files, whose pictures are then still being read.
#include "benchgame.h"
#include "figures.h"
#include "levelchooser.h"

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>

namespace {

levelchooser& shown(mainform& window) {
    window.showchooser();
    QApplication::processEvents();
    return *window.chooser();
}

void waitforpictures(const levelchooser& chooser) {
    while (chooser.reading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchgame game(fulllevel());
    mainform& window = *game.window;

    const QDir shipped(QStringLiteral(ZARPO_SOURCE_DIR "/levels"));
    int copied = 0;
    for (const QString& name : shipped.entryList({QStringLiteral("LEVEL*.dat")}, QDir::Files)) {
        QFile::remove(game.folder.path(QStringLiteral("levels/") + name));
        copied +=
            QFile::copy(shipped.filePath(name), game.folder.path(QStringLiteral("levels/") + name));
    }
    const std::vector<double> sixty = timedruns(30, [&] {
        levelchooser& chooser = shown(window);
        waitforpictures(chooser);
        chooser.view()->viewport()->repaint();
        chooser.hide();
    });
    timefigure("the chooser on the " + std::to_string(copied) +
                   " shipped levels shown, every picture drawn",
               sixty, atmost(100));

    constexpr int many = 10000;
    std::string level = fulllevel();
    for (int i = 0; i < many; ++i) {
        level[std::size_t(i % 400)] = "12345678abcdefghijklmnos"[i % 24];
        if (!game.folder.writelevel(QStringLiteral("many%1.dat").arg(i), level)) {
            benchfolder::fail("cannot write the levels");
        }
    }
    double alldrawn = 0;
    const std::vector<double> shownmany = timedruns(10, [&] {
        QElapsedTimer clock;
        clock.start();
        levelchooser& chooser = shown(window);
        // Timed to here; the pictures then come in the background, once, to time them too.
        if (alldrawn == 0) {
            const qint64 started = clock.elapsed();
            waitforpictures(chooser);
            alldrawn = double(clock.elapsed() - started);
        }
        chooser.hide();
    });
    timefigure("the chooser on a folder of " + std::to_string(many + copied) +
                   " level files, window shown",
               shownmany, atmost(200));
    figure("then every picture of them drawn in the background", alldrawn, "ms", atmost(30000),
           "the window usable meanwhile", 0);
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    figure("the most memory the benchmark held, the chooser of 10,060 files shown",
           double(used.ru_maxrss) / 1024, "MiB", atmost(400), "pictures kept at most 64 MiB", 0);
    return 0;
}
