#include "celltexts.h"

#include "tiles.h"

#include <array>

namespace {

// In the catalogue's slot order.
constexpr std::array<const char*, tiles::count> tilenames{
    "floor",
    "wall",
    "cannon, up",
    "cannon, right",
    "cannon, down",
    "cannon, left",
    "exit",
    "open exit",
    "one-pass",
    "2-hit wall",
    "1-hit wall",
    "mirror, left and up",
    "mirror, right and down",
    "mirror, right and up",
    "mirror, left and down",
    "vertical path",
    "horizontal path",
    "horizontal rail",
    "vertical rail",
    "rail cannon, up",
    "rail cannon, down",
    "rail cannon, right",
    "rail cannon, left",
    "box",
    "slime",
};

} // namespace

QString tilename(int slot) {
    return QString::fromLatin1(tilenames.at(static_cast<std::size_t>(slot)));
}

QString cellname(std::int16_t cell) {
    return QStringLiteral("row %1, column %2")
        .arg(tiles::rowof(cell) + 1)
        .arg(tiles::columnof(cell) + 1);
}

QString badcellmessage(std::int16_t cell, std::optional<char> code) {
    if (!code) {
        return QStringLiteral("The cell at %1 has no code: the level ends before it.")
            .arg(cellname(cell));
    }
    return QStringLiteral("The cell at %1 holds \"%2\", which is no tile code.")
        .arg(cellname(cell), QString(QChar::fromLatin1(*code)));
}

QString unforeseenmessage(std::int16_t cell, char code) {
    return QStringLiteral("The search cannot answer: a click changed the cell at %1 to "
                          "\"%2\", which it did not foresee there.")
        .arg(cellname(cell), QString(QChar::fromLatin1(code)));
}
