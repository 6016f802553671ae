// How the board looks, shared by the windows and the picture tool: the cell pitch; the colours
// of an empty cell, of the line round the board, of a hinted cell's frame and of the keyboard's
// frame; and where those two frames run. The pictures are drawn for this pitch on this floor,
// and the editor's palette uses both, so that an empty palette cell looks like a floor cell.
#pragma once

#include <QColor>

namespace boardstyle {

// Cells lie pitch pixels apart and are one pixel larger: a cell's last row and column lie
// under its neighbours.
inline constexpr int pitch = 24;
inline constexpr int cellsize = pitch + 1;

inline constexpr QRgb floor = qRgb(0xd9, 0xcf, 0xb8);
inline constexpr QRgb edge = qRgb(0x6b, 0x5e, 0x48);
inline constexpr QRgb mark = qRgb(0xff, 0xd0, 0x20);     // the frame of a hinted cell
inline constexpr QRgb keyframe = qRgb(0xff, 0x30, 0xd0); // the corners of the keyboard's frame

// A hinted cell's frame runs round the cell's edge, markwidth pixels wide; the keyboard's four
// corners lie just inside it, each of two sides arm pixels long and thick pixels wide, so that
// both show whole on one cell.
inline constexpr int markwidth = 2;
inline constexpr int keyframearm = 7;
inline constexpr int keyframethick = 2;

} // namespace boardstyle
