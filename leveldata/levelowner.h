// What the level picker needs of the window that owns it: a place for the picked name and
// an operation that reads and draws that level.
#pragma once

#include <QString>

class levelowner {
public:
    // The bare name of the picked file, as the picker lists it.
    QString filepath;

    // Reads "levels/" + filepath and draws it. False when the file could not be read: the
    // player has been told, and the owner's board and level are as they were.
    virtual bool loadfile() = 0;

protected:
    ~levelowner() = default;
};
