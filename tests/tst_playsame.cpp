// zarposolve --play and the game window, fed the same clicks on the same random boards, must
// leave the same board: shots, pushes, turns and rail pulls all happen the same way in both.
// Every cell must stay one of the tile codes, and the board 400 cells long.
#include "gamewindow.h"
#include "rulebook.h"
#include "tiles.h"
#include "zarposolverun.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int boardcount = 300;
constexpr int clickcount = 25;
constexpr int everynthbyprogram = 30; // boards also played by the zarposolve program itself

// Floor for three cells in four, so that shots fly far; the other codes evenly, but an exit
// is never open at the start, or most boards would be won by their first shots.
std::string randomboard(std::mt19937& random) {
    std::uniform_int_distribution<int> floororany(0, 3);
    std::uniform_int_distribution<int> slot(1, tiles::count - 1);
    std::string level(tiles::cellcount, tiles::code::floor);
    for (char& cell : level) {
        if (floororany(random) == 0) {
            cell = tiles::catalogue[std::size_t(slot(random))].code;
            if (cell == tiles::code::exitopen) {
                cell = tiles::code::exit;
            }
        }
    }
    return level;
}

// Mostly the cells that hold a cannon or a rail at the start, now and then any cell.
std::vector<int> randomclicks(const std::string& level, std::mt19937& random) {
    std::vector<int> active;
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        if (rules::takesclick(level[std::size_t(cell)])) {
            active.push_back(cell);
        }
    }
    std::uniform_int_distribution<int> anycell(0, tiles::cellcount - 1);
    std::uniform_int_distribution<std::size_t> activecell(0, active.size() - 1);
    std::uniform_int_distribution<int> oneinfive(0, 4);
    std::vector<int> clicks;
    for (int k = 0; k < clickcount; ++k) {
        clicks.push_back(active.empty() || oneinfive(random) == 0 ? anycell(random)
                                                                  : active[activecell(random)]);
    }
    return clicks;
}

std::string clicktext(const std::vector<int>& clicks) {
    std::string text;
    for (const int cell : clicks) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(cell);
    }
    return text;
}

// What --play prints for a board: 20 rows of 20 codes, then won or not won.
std::string printed(const std::string& level, bool won) {
    std::string text;
    for (int row = 0; row < tiles::rows; ++row) {
        text += level.substr(std::size_t(row * tiles::columns), tiles::columns) + "\n";
    }
    return text + (won ? "won\n" : "not won\n");
}

bool wellformed(const std::string& level) {
    return level.size() == std::size_t(tiles::cellcount) &&
           std::all_of(level.begin(), level.end(), tiles::istilecode);
}

} // namespace

class tst_playsame : public QObject {
    Q_OBJECT

private slots:
    void thesolversplayleavestheboardthegamewindowleaves() {
        gamewindow g;
        int changes = 0; // clicks that changed the board
        int wins = 0;
        for (int seed = 1; seed <= boardcount; ++seed) {
            std::mt19937 random{unsigned(seed)};
            const std::string start = randomboard(random);
            const std::vector<int> clicks = randomclicks(start, random);
            const QString what = QStringLiteral("board of seed %1, clicks %2, start:\n%3")
                                     .arg(seed)
                                     .arg(QString::fromStdString(clicktext(clicks)),
                                          QString::fromStdString(printed(start, false)));

            QVERIFY(g.play(start));
            for (const int cell : clicks) {
                const std::string before = g.window->datafile();
                g.click(cell);
                QVERIFY2(g.flyout(100'000) < 100'000, qPrintable(what));
                changes += before != g.window->datafile();
                QVERIFY2(wellformed(g.window->datafile()), qPrintable(what));
            }
            wins += g.window->gamewon();
            const std::string game = printed(g.window->datafile(), g.window->gamewon());

            const std::string file =
                g.folder.path(QStringLiteral("levels/LEVEL1.dat")).toStdString();
            const zarposolverun played = runzarposolve({"--play", clicktext(clicks), file});
            QVERIFY2(played.err.empty(), qPrintable(what + QString::fromStdString(played.err)));
            QVERIFY2(played.out == game,
                     qPrintable(what + QStringLiteral("zarposolve --play:\n") +
                                QString::fromStdString(played.out) + QStringLiteral("the game:\n") +
                                QString::fromStdString(game)));

            if (seed % everynthbyprogram == 0) {
                QProcess program;
                program.start(QStringLiteral(ZARPOSOLVE),
                              {QStringLiteral("--play"), QString::fromStdString(clicktext(clicks)),
                               QString::fromStdString(file)});
                QVERIFY(program.waitForFinished());
                QCOMPARE(program.exitStatus(), QProcess::NormalExit);
                QCOMPARE(program.exitCode(), g.window->gamewon() ? 0 : 1);
                QVERIFY2(program.readAllStandardOutput().toStdString() == game, qPrintable(what));
                QVERIFY(program.readAllStandardError().isEmpty());
            }
        }
        // Boards and clicks that mostly do nothing would agree on nothing.
        QVERIFY2(changes > boardcount * 3, qPrintable(QString::number(changes)));
        QVERIFY2(wins > 0, qPrintable(QString::number(wins)));
    }
};

QTEST_MAIN(tst_playsame)
#include "tst_playsame.moc"
