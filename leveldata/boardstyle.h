// The colours of an empty cell, of the line round the board, of a hinted cell's frame and of
// the keyboard's frame, shared by the board and the editor's palette so that an empty palette
// cell looks like a floor cell.
#pragma once

#include <QColor>

namespace boardstyle {
inline const QColor floor(0xd9, 0xcf, 0xb8);
inline const QColor edge(0x6b, 0x5e, 0x48);
inline const QColor mark(0xff, 0xd0, 0x20);     // the frame of a hinted cell
inline const QColor keyframe(0xff, 0x30, 0xd0); // the corners of the keyboard's frame
} // namespace boardstyle
