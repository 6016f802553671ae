// What a board shows, to compare before and after: the level string and, cell by cell, the
// very picture handle each cell shows.
#pragma once

#include "boardview.h"
#include "tiles.h"

#include <QList>
#include <QTest>

#include <string>

struct boardlook {
    std::string level;
    QList<qint64> pictures;

    boardlook(const std::string& level, const boardview& board) : level(level) {
        for (int i = 0; i < tiles::cellcount; ++i) {
            pictures << board.picture(std::int16_t(i)).cacheKey();
        }
    }
    bool operator==(const boardlook&) const = default;
};

namespace QTest {
template <> inline char* toString(const boardlook& look) {
    return qstrdup(look.level.c_str());
}
} // namespace QTest
