// The picture store: the 24 tile pictures, loaded once at start-up and shared by every cell
// that shows them for the rest of the run.
#pragma once

#include "tiles.h"

#include <QPixmap>
#include <QString>

#include <array>

class messenger;

class storepixform {
public:
    // Slot 0 gets an empty picture, then slots 1 to 24 are loaded from pictures/ in slot
    // order. A picture that cannot be loaded is fatal: the player is told which file and
    // why, the program ends with a failure status, and this returns false.
    bool addpictures(messenger& messages);

    // The store's own picture of slot k: cells share it, nothing is copied.
    const QPixmap& pix(int k) const { return pictures[static_cast<std::size_t>(k)]; }

    // How many picture files have been read since the store was made.
    int filesread() const { return reads; }

private:
    std::array<QPixmap, tiles::count> pictures;
    int reads = 0;
};

// The path of a file in pictures/.
QString picturepath(std::string_view name);

// What to tell beside a picture that cannot be loaded when the working folder has no
// pictures/ at all: where the program looked and, for a program whose folder holds the
// launcher (an installed one), that the launcher starts it where the pictures are. Empty
// when pictures/ is there.
QString nopicturesadvice(const QString& programfolder);

// Loads a picture file, only a regular one; on failure, an empty picture and the
// reason in error.
QPixmap loadpicture(const QString& path, QString& error);
