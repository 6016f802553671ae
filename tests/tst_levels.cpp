// The levels we ship: well formed, and winnable by the game's own rules.
#include "flight.h"
#include "levelfile.h"
#include "rules.h"
#include "tiles.h"

#include <QDir>
#include <QTest>

#include <deque>
#include <set>

namespace {

// The fewest clicks that win a level, found breadth-first over the cells a player can click
// (cannons fire, rails pull); -1 when no win is found within most clicks.
int fewestclickstowin(const std::string& level, int most) {
    std::deque<std::pair<std::string, int>> open{{level, 0}};
    std::set<std::string> seen{level};
    while (!open.empty()) {
        auto [board, clicks] = open.front();
        open.pop_front();
        if (clicks == most) {
            continue;
        }
        for (std::int16_t cell = 0; cell < tiles::cells; ++cell) {
            std::string next = board;
            const rules::clickresult click = rules::click(next, cell);
            if (click.action == rules::clickresult::kind::fire) {
                const rules::flightend end = rules::fly(next, cell, click.shotdir);
                if (end.how == rules::flight::tick::kind::entered &&
                    end.last == rules::outcome::won) {
                    return clicks + 1;
                }
            } else if (click.action == rules::clickresult::kind::nothing) {
                continue;
            }
            if (seen.insert(next).second) {
                open.emplace_back(std::move(next), clicks + 1);
            }
        }
    }
    return -1;
}

} // namespace

class tst_levels : public QObject {
    Q_OBJECT

private slots:
    void shippedlevelsarewinnable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("clicks");
        QTest::newRow("LEVEL1: fire to open the exit, fire again to win") << "LEVEL1.dat" << 2;
    }
    void shippedlevelsarewinnable() {
        QFETCH(QString, name);
        QFETCH(int, clicks);
        const auto read = levelfile::readlevel(ZARPO_SOURCE_DIR "/levels/" + name.toStdString());
        QVERIFY(read.ok);
        QCOMPARE(read.level.size(), std::size_t(400));
        for (char c : read.level) {
            QVERIFY2(tiles::istilecode(c), qPrintable(name));
        }
        QCOMPARE(fewestclickstowin(read.level, clicks + 1), clicks);
    }

    void everyfileinlevelsisalevel() {
        const QDir folder(QStringLiteral(ZARPO_SOURCE_DIR "/levels"));
        const QStringList names = folder.entryList(QDir::Files);
        QVERIFY(names.contains(QStringLiteral("LEVEL1.dat")));
        for (const QString& name : names) {
            const auto read = levelfile::readlevel(folder.filePath(name).toStdString());
            QVERIFY2(read.ok && read.level.size() == 400, qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_levels)
#include "tst_levels.moc"
