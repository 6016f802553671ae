// A working folder of its own for a benchmark, holding the game's pictures and one level
// file, with the picture store filled from it.
#pragma once

#include "quietmessenger.h"
#include "storepixform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

struct benchfolder {
    QTemporaryDir folder;
    quietmessenger messages;
    storepixform store;

    // Writes level as levels/<name> and fills the store.
    benchfolder(const QString& name, const std::string& level) {
        QDir().mkpath(folder.filePath(QStringLiteral("levels")));
        QDir().mkpath(folder.filePath(QStringLiteral("pictures")));
        const QDir pictures(QStringLiteral(ZARPO_SOURCE_DIR "/pictures"));
        for (const QString& picture : pictures.entryList(QDir::Files)) {
            QFile::copy(pictures.filePath(picture),
                        folder.filePath(QStringLiteral("pictures/") + picture));
        }
        QDir::setCurrent(folder.path());
        QFile file(QStringLiteral("levels/") + name);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(level.data(), qint64(level.size())) != qint64(level.size())) {
            fail("cannot write the level");
        }
        file.close();
        if (!store.addpictures(messages)) {
            fail("cannot load the pictures");
        }
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::exit(EXIT_FAILURE);
    }
};

// Every cell shows a picture, and every tile of the store is used.
inline std::string fulllevel() {
    const std::string codes = "12345678abcdefghijklmnos";
    std::string level;
    for (std::size_t i = 0; i < 400; ++i) {
        level += codes[i % codes.size()];
    }
    return level;
}
