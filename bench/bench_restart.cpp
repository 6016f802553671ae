// Restart of a full level: read the file, then draw all 400 cells. Also counts the picture
// files read at start-up.
#include "figures.h"
#include "mainform.h"
#include "quietmessenger.h"
#include "storepixform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A folder of its own with the game's pictures and a full first level.
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("levels")));
    QDir().mkpath(folder.filePath(QStringLiteral("pictures")));
    const QDir pictures(QStringLiteral(ZARPO_SOURCE_DIR "/pictures"));
    for (const QString& name : pictures.entryList(QDir::Files)) {
        QFile::copy(pictures.filePath(name), folder.filePath(QStringLiteral("pictures/") + name));
    }
    QDir::setCurrent(folder.path());
    {
        // Every cell shows a picture, and every tile of the store is used.
        QFile file(QStringLiteral("levels/LEVEL1.dat"));
        if (!file.open(QIODevice::WriteOnly)) {
            return 1;
        }
        const QByteArray codes("12345678abcdefghijklmnos");
        QByteArray level;
        for (int i = 0; i < 400; ++i) {
            level += codes[i % codes.size()];
        }
        file.write(level);
    }

    quietmessenger messages;
    storepixform store;
    if (!store.addpictures(messages)) {
        return 1;
    }
    mainform window(store, messages);
    window.show();

    std::vector<double> ms;
    for (int run = 0; run < 300; ++run) {
        QElapsedTimer t;
        t.start();
        window.restart();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("restart of a full level: median %.3f ms, 90th percentile %.3f ms over %zu runs"
                " (goal: median 2 ms or less)\n",
                median(ms), percentile(ms, 0.9), ms.size());
    std::printf("picture files read at start-up: %d for 24 tile pictures (goal: each once)\n",
                store.filesread());
    return 0;
}
