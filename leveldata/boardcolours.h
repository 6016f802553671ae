// The colours of an empty cell and of the line round the board, shared by the board and the
// editor's palette so that an empty palette cell looks like a floor cell.
#pragma once

#include <QColor>

namespace boardcolours {
inline const QColor floor(0xd9, 0xcf, 0xb8);
inline const QColor edge(0x6b, 0x5e, 0x48);
} // namespace boardcolours
