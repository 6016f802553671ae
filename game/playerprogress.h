// The player's progress through one run of the game: what the window does to a level (read
// it, ask a hint, win it) becomes its record, and every win is saved at once. The file is
// read when the game starts; a file gone bad and a save that fails are told once.
#pragma once

#include "progress.h"
#include "progressfile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class messenger;

class playerprogress : public QObject {
    Q_OBJECT

public:
    // Reads the file at path.
    playerprogress(messenger& messages, QString path = progressfile::defaultpath());

    // A level was read onto the board, by a pick, Restart or Page Down: another try of it,
    // and its time on the board starts.
    void levelread(const std::string& level, const QString& file);
    // A hint was asked for the level on the board: a win before it is read again is helped.
    void hintasked() { helped = true; }
    // The level on the board was won with these clicks: recorded and saved.
    void won(const std::vector<std::int16_t>& clicks);
    // The program ends: the time of a level not yet won is kept too.
    void leaving();

    const progress::book& levels() const { return book; }
    // The record of the level with this key; null when it has none.
    const progress::record* find(const QString& key) const;
    // The key of the level last read; empty before any.
    const QString& currentkey() const { return key; }
    const progressfile& file() const { return store; }

signals:
    // A record changed.
    void changed();

private:
    // Adds the time the level has been on the board to its record, until its first win.
    void clockout();
    void save();

    messenger& messages;
    progressfile store;
    progress::book book;
    QString key;
    QString name;
    bool helped = false;
    QElapsedTimer onboard;
    bool unsaved = false;     // tries or time not yet written
    bool toldunsaved = false; // the player has heard that progress cannot be saved
};
