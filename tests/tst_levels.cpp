// The levels we ship: well formed, winnable by the game's own rules in the number of clicks
// their table gives, and puzzles rather than corridors.
#include "flight.h"
#include "levelfile.h"
#include "levelpars.h"
#include "rules.h"
#include "tiles.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_set>

namespace {

std::string levelpath(std::string_view file) {
    return ZARPO_SOURCE_DIR "/levels/" + std::string(file);
}

// Only cannons and rails answer a click; every other cell can be skipped without a copy.
bool answersclicks(char code) {
    return (code >= tiles::code::cannonup && code <= tiles::code::cannonleft) ||
           (code >= tiles::code::hrail && code <= tiles::code::cannonraill);
}

// One click on a copy of the board: whether it won, and the board it left.
struct clicked {
    bool won = false;
    std::string board;
};
clicked clickon(const std::string& board, std::int16_t cell) {
    clicked after{false, board};
    const rules::clickresult click = rules::click(after.board, cell);
    if (click.action == rules::clickresult::kind::fire) {
        const rules::flightend end = rules::fly(after.board, cell, click.shotdir);
        after.won =
            end.how == rules::flight::tick::kind::entered && end.last == rules::outcome::won;
    }
    return after;
}

// The fewest clicks that win a level, found breadth-first over the cells a player can click
// (cannons fire, rails pull; a click that leaves the board as it was is no move); -1 when
// no win is found within most clicks.
int fewestclickstowin(const std::string& level, int most) {
    std::deque<std::pair<std::string, int>> open{{level, 0}};
    std::unordered_set<std::string> seen{level};
    while (!open.empty()) {
        auto [board, clicks] = open.front();
        open.pop_front();
        if (clicks == most) {
            continue;
        }
        for (std::int16_t cell = 0; cell < tiles::cells; ++cell) {
            if (!answersclicks(board[std::size_t(cell)])) {
                continue;
            }
            clicked next = clickon(board, cell);
            if (next.won) {
                return clicks + 1;
            }
            if (seen.insert(next.board).second) {
                open.emplace_back(std::move(next.board), clicks + 1);
            }
        }
    }
    return -1;
}

// The par of a level as the solver finds it, searching no further than one click past the
// par we expect.
int solvedpar(const std::string& level, int expected) {
    return fewestclickstowin(level, expected + 1);
}

QString qname(std::string_view file) {
    return QString::fromUtf8(file.data(), qsizetype(file.size()));
}

std::string readshipped(std::string_view file) {
    const auto read = levelfile::readlevel(levelpath(file));
    return read.ok ? read.level : std::string();
}

} // namespace

class tst_levels : public QObject {
    Q_OBJECT

private slots:
    void shippedlevelsarewinnable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("par");
        for (const levelpar& level : levelpars) {
            const std::string row = std::string(level.file) + ": " + std::string(level.idea);
            QTest::newRow(row.c_str()) << qname(level.file) << level.par;
        }
    }
    void shippedlevelsarewinnable() {
        QFETCH(QString, name);
        QFETCH(int, par);
        const std::string level = readshipped(name.toStdString());
        QCOMPARE(level.size(), std::size_t(400));
        for (char c : level) {
            QVERIFY2(tiles::istilecode(c), qPrintable(name));
        }
        QCOMPARE(solvedpar(level, par), par);
    }

    // Clicking one cannon or rail over and over must not be a way through any level.
    void nolevelyieldstoonecellclickedoverandover() {
        for (const levelpar& shipped : levelpars) {
            const std::string level = readshipped(shipped.file);
            QCOMPARE(level.size(), std::size_t(400));
            for (std::int16_t cell = 0; cell < tiles::cells; ++cell) {
                std::string board = level;
                for (int click = 1; click <= 30; ++click) {
                    clicked next = clickon(board, cell);
                    QVERIFY2(!next.won,
                             qPrintable(QStringLiteral("%1 is won by clicking cell %2 %3 times")
                                            .arg(qname(shipped.file))
                                            .arg(cell)
                                            .arg(click)));
                    board = std::move(next.board);
                }
            }
        }
    }

    void thesetuseseverytile() {
        std::set<char> used;
        for (const levelpar& shipped : levelpars) {
            const std::string level = readshipped(shipped.file);
            used.insert(level.begin(), level.end());
        }
        for (const tiles::tile& tile : tiles::catalogue) {
            QVERIFY2(used.count(tile.code) == 1, tile.name.data());
        }
    }

    void thelevelsstartwiththefirstandendhard() {
        QCOMPARE(levelpars.front().file, std::string_view("LEVEL1.dat"));
        QVERIFY(levelpars.size() >= 20);
        for (std::size_t k = levelpars.size() - 5; k < levelpars.size(); ++k) {
            QVERIFY2(levelpars[k].par >= 8, levelpars[k].file.data());
        }
    }

    void everyfileinlevelsisashippedlevel() {
        const QDir folder(QStringLiteral(ZARPO_SOURCE_DIR "/levels"));
        const QStringList names = folder.entryList(QDir::Files);
        for (const QString& name : names) {
            const std::string file = name.toStdString();
            QVERIFY2(std::any_of(levelpars.begin(), levelpars.end(),
                                 [&](const levelpar& row) { return row.file == file; }),
                     qPrintable(name + " has no row in levelpars.h"));
            const auto read = levelfile::readlevel(folder.filePath(name).toStdString());
            QVERIFY2(read.ok && read.level.size() == 400, qPrintable(name));
        }
        QCOMPARE(std::size_t(names.size()), levelpars.size());
    }
};

QTEST_GUILESS_MAIN(tst_levels)
#include "tst_levels.moc"
