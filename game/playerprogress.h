// The player's progress through one run of the game: what the window does to a level (read
// it, ask a hint, win it) becomes its record, and every win is saved at once. The file is
// read off the event thread from the start, so that a large one does not hold back the
// window; what the run did meanwhile is added to it when it comes. A file gone bad and a save
// that fails are told once.
#pragma once

#include "progress.h"
#include "progressfile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class messenger;

class playerprogress : public QObject {
    Q_OBJECT

public:
    // The file at path is read off the event thread once the event loop runs.
    playerprogress(messenger& messages, QString path = progressfile::defaultpath());
    ~playerprogress() override;
    playerprogress(const playerprogress&) = delete;
    playerprogress& operator=(const playerprogress&) = delete;

    // Waits for the file to be read, and takes in what it holds; at once when it was.
    void settle();
    bool read() const { return settled; }

    // A level was read onto the board, by a pick, Restart or Page Down: another try of it,
    // and its time on the board starts.
    void levelread(const std::string& level, const QString& file);
    // A hint was asked for the level on the board: a win before it is read again is helped.
    void hintasked() { helped = true; }
    // The level on the board was won with these clicks: recorded and saved.
    void won(const std::vector<std::int16_t>& clicks);
    // The program ends: the time of a level not yet won is kept too.
    void leaving();

    // What is known so far: the file's records only once it was read (settle).
    const progress::book& levels() const { return book; }
    // The record of the level with this key; null when it has none.
    const progress::record* find(const QString& key) const;
    // The key of the level last read; empty before any.
    const QString& currentkey() const { return key; }
    const progressfile& file() const { return store; }

signals:
    // A record changed, or the file's records came.
    void changed();

private:
    // Adds the time the level has been on the board to its record, until its first win.
    void clockout();
    void save();
    void beginreading();

    messenger& messages;
    progressfile store;
    std::thread reader;
    std::optional<progressfile::loaded> fromfile; // written by the reader, taken by settle
    bool begun = false;
    bool settled = false;
    progress::book book;
    QString key;
    QString name;
    bool helped = false;
    QElapsedTimer onboard;
    bool unsaved = false;     // tries or time not yet written
    bool toldunsaved = false; // the player has heard that progress cannot be saved
};
