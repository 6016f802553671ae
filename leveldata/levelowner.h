// What the level picker needs of the window that owns it: a place for the picked name and
// an operation that reads and draws that level.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class levelowner {
public:
    // The bare name of the picked file, as text. (The picker shows a control character in a
    // name by a visible mark in its place; filepath holds the character itself.)
    QString filepath;
    // The same name as the folder holds it. A name that is not UTF-8 is listed with
    // replacement characters, and filepath alone would no longer find the file.
    QByteArray filename;

    // The name to read: filename while filepath still shows it, else filepath's own bytes.
    QByteArray pickedname() const {
        return QFile::decodeName(filename) == filepath ? filename : QFile::encodeName(filepath);
    }

    // Reads "levels/" + the picked name and draws it. False when the file could not be read:
    // the player has been told, and the owner's board and level are as they were.
    virtual bool loadfile() = 0;

protected:
    ~levelowner() = default;
};
