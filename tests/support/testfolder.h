// A working folder of its own for a test or a benchmark, made fresh and removed afterwards:
// the programs look up pictures/ and levels/ relative to the working folder. Its data/ is the
// data home (XDG_DATA_HOME) while it lives, so that no test reads or writes a real player's
// progress.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

class testfolder {
public:
    // With the game's pictures copied in, and an empty levels/ folder; the working folder
    // until it is removed. Where that cannot be made, the program stops with the reason.
    testfolder();
    ~testfolder();
    testfolder(const testfolder&) = delete;
    testfolder& operator=(const testfolder&) = delete;

    bool ready() const { return made; }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    // Writes bytes as they are, with no line end added; false, having said why, when the file
    // cannot be written whole.
    [[nodiscard]] bool write(const QString& relative, const std::string& bytes) const;
    [[nodiscard]] bool writelevel(const QString& name, const std::string& bytes) const {
        return write(QStringLiteral("levels/") + name, bytes);
    }

    bool remove(const QString& relative) const;

    // The data home, and the game's progress file in it; neither is made.
    QString datahome() const { return path(QStringLiteral("data")); }
    QString progressfile() const { return path(QStringLiteral("data/zarpo/progress.json")); }

private:
    QString previous;
    QByteArray previousdatahome;
    bool haddatahome = false;
    QTemporaryDir dir;
    bool made = false;
};
