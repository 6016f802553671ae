// The levels we ship: well formed, winnable by the game's own rules in the number of clicks
// their table gives, and puzzles rather than corridors.
#include "levelfile.h"
#include "levelpars.h"
#include "play.h"
#include "search.h"
#include "tiles.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

std::string levelpath(std::string_view file) {
    return ZARPO_SOURCE_DIR "/levels/" + std::string(file);
}

// The par of a level as the game's own search finds it, or -1 when it finds none.
int solvedpar(const std::string& level) {
    const search::result found = search::solve(level);
    return found.what == search::result::kind::solved ? int(found.clicks.size()) : -1;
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
        QCOMPARE(solvedpar(level), par);
    }

    // Clicking one cannon or rail over and over must not be a way through any level.
    void nolevelyieldstoonecellclickedoverandover() {
        for (const levelpar& shipped : levelpars) {
            const std::string level = readshipped(shipped.file);
            QCOMPARE(level.size(), std::size_t(400));
            for (std::int16_t cell = 0; cell < tiles::cells; ++cell) {
                std::string board = level;
                rules::flight shot;
                std::vector<std::int16_t> changed;
                for (int click = 1; click <= 30; ++click) {
                    const auto move = rules::play(board, cell, shot, changed);
                    QVERIFY2(move.what != rules::playresult::kind::won,
                             qPrintable(QStringLiteral("%1 is won by clicking cell %2 %3 times")
                                            .arg(qname(shipped.file))
                                            .arg(cell)
                                            .arg(click)));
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
