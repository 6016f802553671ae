// A game window for a benchmark, in a folder of its own holding the game's pictures and the
// given first level, read and shown as Restart does.
#pragma once

#include "mainform.h"
#include "quietmessenger.h"
#include "storepixform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

struct benchgame {
    QTemporaryDir folder;
    quietmessenger messages;
    storepixform store;
    std::unique_ptr<mainform> window;

    explicit benchgame(const std::string& firstlevel) {
        QDir().mkpath(folder.filePath(QStringLiteral("levels")));
        QDir().mkpath(folder.filePath(QStringLiteral("pictures")));
        const QDir pictures(QStringLiteral(ZARPO_SOURCE_DIR "/pictures"));
        for (const QString& name : pictures.entryList(QDir::Files)) {
            QFile::copy(pictures.filePath(name),
                        folder.filePath(QStringLiteral("pictures/") + name));
        }
        QDir::setCurrent(folder.path());
        QFile file(QStringLiteral("levels/LEVEL1.dat"));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(firstlevel.data(), qint64(firstlevel.size())) != qint64(firstlevel.size())) {
            fail("cannot write the level");
        }
        file.close();
        if (!store.addpictures(messages)) {
            fail("cannot load the pictures");
        }
        window = std::make_unique<mainform>(store, messages);
        window->show();
        window->restart();
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::exit(EXIT_FAILURE);
    }
};
