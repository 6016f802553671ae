// A working folder of its own for a test, made fresh and removed afterwards: the programs
// look up pictures/ and levels/ relative to the working folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

class testfolder {
public:
    // With the game's pictures copied in, and an empty levels/ folder.
    testfolder() : previous(QDir::currentPath()) {
        QDir().mkpath(dir.filePath(QStringLiteral("levels")));
        QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
        const QDir source(QStringLiteral(ZARPO_SOURCE_DIR "/pictures"));
        for (const QString& name : source.entryList({QStringLiteral("*.gif")}, QDir::Files)) {
            QFile::copy(source.filePath(name), dir.filePath(QStringLiteral("pictures/") + name));
        }
        QDir::setCurrent(dir.path());
    }
    ~testfolder() { QDir::setCurrent(previous); }
    testfolder(const testfolder&) = delete;
    testfolder& operator=(const testfolder&) = delete;

    QString path(const QString& relative) const { return dir.filePath(relative); }

    // Writes bytes as they are, with no line end added.
    void write(const QString& relative, const std::string& bytes) const {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    void writelevel(const QString& name, const std::string& bytes) const {
        write(QStringLiteral("levels/") + name, bytes);
    }

    bool remove(const QString& relative) const { return QFile::remove(path(relative)); }

private:
    QString previous;
    QTemporaryDir dir;
};
