// Drawing the tile pictures. Each picture is a 25 x 25 indexed image on the shared ink colour
// table. The board places cells 24 pixels apart, so a cell's right column and bottom row lie
// under its neighbours; everything is drawn inside the top-left 24 x 24 and the rest stays clear.
#pragma once

#include "boardstyle.h"
#include "inks.h"

#include <QImage>
#include <QList>

#include <string_view>
#include <vector>

namespace pictures {

inline constexpr int picturesize = boardstyle::cellsize;
inline constexpr int pitch = boardstyle::pitch;

// The colour table every picture uses: entry k is ink k, entry 0 is fully transparent.
QList<QRgb> colourtable();

// The picture of a tile code (throws std::invalid_argument for the floor, which has none, and
// for a character that is no tile code).
QImage drawtile(char code);

QImage drawshot();

struct picturefile {
    std::string_view name;
    QImage image;
};

// Every picture file of the game: the tiles in slot order, then the shot.
std::vector<picturefile> allpictures();

} // namespace pictures
