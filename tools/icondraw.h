// Drawing the icons of the game and of the editor, in the inks of the tile pictures, at any
// size: each is drawn afresh for its size rather than scaled, so small icons stay sharp.
#pragma once

#include <QImage>

#include <array>
#include <string_view>

namespace pictures {

enum class icon { game, editor };

// The sizes the icons are installed in, in pixels a side.
inline constexpr std::array<int, 5> iconsizes{32, 48, 64, 128, 256};

// A square picture of size pixels a side, transparent around a rounded tile.
QImage drawicon(icon which, int size);

// The file name of an icon, the name the desktop entries and the metadata use with ".png".
std::string_view iconname(icon which);

} // namespace pictures
