// The player's progress: per level, whether it was won, the fewest clicks of a win without a
// hint, when it was first won, and how long and how many tries that took. A level is known by
// the SHA-256 of its cells, so a copy under another name shares its record and an edited
// level is a new one.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace progress {

struct record {
    QString file; // the name the level was last won or played under
    bool won = false;
    std::optional<int> best;          // clicks of the fewest-click win without a hint
    std::vector<std::int16_t> clicks; // the cells clicked in that win, in order
    QDate first;                      // the day of the first win; null before it
    std::int64_t seconds = 0;         // time on the board, over every run, until the first win
    int tries = 0;                    // readings and Restarts until the first win

    bool operator==(const record&) const = default;
};

// By the level's key.
using book = std::map<QString, record>;

// The key of a level: the SHA-256 of its 400 cells in lower-case hex. Characters past the
// board are no cells and change nothing.
QString levelkey(std::string_view level);

// A win of the level under key, with the clicks that won it; helped when a hint was asked
// for since the level was read or restarted.
void recordwin(book& levels, const QString& key, const QString& file,
               const std::vector<std::int16_t>& clicks, bool helped, QDate today);

// What two games know of one level together: won is either's, the smaller best with its
// clicks, the earlier first day, the larger seconds and tries. The file name is a's.
record merged(const record& a, const record& b);
// Every level of other merged into levels.
void mergeinto(book& levels, const book& other);

// The star: a win without a hint at par or below.
bool starred(const record& r, std::optional<int> par);

// The file's JSON: {"version": 1, "levels": {KEY: {...}, ...}}.
QByteArray tojson(const book& levels);

struct parsed {
    bool ok = false;
    book levels;
    QString why; // when !ok: what is wrong with the text, for the player
};
// Reads what tojson writes. A text that is no JSON, or JSON of another shape, is refused;
// a record's member of the wrong kind is taken as missing.
parsed fromjson(const QByteArray& text);

} // namespace progress
