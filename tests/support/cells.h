// Cells named as a test reads them, and lists of cells as Qt Test prints them.
#pragma once

#include "tiles.h"

#include <QList>

#include <cstdint>

// The cell at a row and a column, both from 0.
constexpr int at(int row, int column) {
    return tiles::cellat(row, column);
}

// Any list of cells, for QCOMPARE.
template <class Cells> QList<int> listof(const Cells& cells) {
    QList<int> list;
    for (const std::int16_t cell : cells) {
        list.append(cell);
    }
    return list;
}
