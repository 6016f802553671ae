// The level generator: themes, rooms that keep their wall and exit through any change,
// trimming what a level does without, grinds and combination locks, what the shots of a win
// do, the archive, the same levels from the same seed on any number of threads, the level
// files it writes and its command line.
#include "archive.h"
#include "boards.h"
#include "candidate.h"
#include "cells.h"
#include "command.h"
#include "gates.h"
#include "generate.h"
#include "judge.h"
#include "measure.h"
#include "minimise.h"
#include "output.h"
#include "rulebook.h"
#include "search.h"
#include "testfolder.h"
#include "theme.h"
#include "tiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <bitset>
#include <fstream>
#include <sstream>

namespace {

using namespace generator;
namespace c = tiles::code;

// The candidate of a board drawn with its outer wall of 1s and its exit: the room is every
// cell that the wall closes in, inner walls among them.
candidate roomof(const std::string& level) {
    candidate x;
    x.board = level;
    x.shape.exit = std::int16_t(level.find_first_of("67"));
    const auto blocks = [&](int cell) {
        const char code = level[std::size_t(cell)];
        return code == c::wall || code == c::exit || code == c::exitopen;
    };
    // Outside: what the board's edge reaches without crossing a wall.
    std::bitset<400> outside;
    std::vector<int> open;
    for (int cell = 0; cell < 400; ++cell) {
        const int row = cell / 20, column = cell % 20;
        if ((row == 0 || row == 19 || column == 0 || column == 19) && !blocks(cell)) {
            open.push_back(cell);
        }
    }
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        if (outside[std::size_t(cell)]) {
            continue;
        }
        outside[std::size_t(cell)] = true;
        for (const int step : {1, -1, 20, -20}) {
            const int next = cell + step;
            if (next >= 0 && next < 400 && (step == 20 || step == -20 || next / 20 == cell / 20) &&
                !blocks(next)) {
                open.push_back(next);
            }
        }
    }
    // The outer wall: the walls beside the outside or on the board's edge.
    for (int cell = 0; cell < 400; ++cell) {
        if (outside[std::size_t(cell)]) {
            continue;
        }
        const int row = tiles::rowof(cell), column = tiles::columnof(cell);
        bool outer =
            row == 0 || row == tiles::rows - 1 || column == 0 || column == tiles::columns - 1;
        for (int dr = -1; dr <= 1 && !outer; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = row + dr, c = column + dc;
                if (r >= 0 && r < tiles::rows && c >= 0 && c < tiles::columns &&
                    outside[std::size_t(at(r, c))]) {
                    outer = true;
                }
            }
        }
        x.shape.inside[std::size_t(cell)] = !(outer && blocks(cell));
    }
    std::string none;
    x.about = *theme::parse("", none);
    return x;
}

int parof(const std::string& level) {
    search::options opts;
    opts.threads = 1;
    const search::result res = search::solve(level, opts);
    return res.what == search::result::kind::solved ? int(res.clicks.size()) : -1;
}

QString shown(const std::string& level) {
    QString rows;
    for (int row = 0; row < 20; ++row) {
        rows += "\n" + QString::fromStdString(level.substr(std::size_t(row * 20), 20));
    }
    return rows;
}

// What a room must keep through any change: floor outside, walls all round with one exit in
// a spot a shot can enter straight on, pieces only inside, the theme's codes and something to
// fire. Empty when all holds, else what does not.
QString broken(const candidate& x) {
    if (x.board.size() != 400) {
        return "the board holds " + QString::number(x.board.size()) + " cells";
    }
    const std::vector<std::int16_t> wall = x.shape.wall();
    const std::vector<std::int16_t> spots = x.shape.exitspots();
    if (std::find(spots.begin(), spots.end(), x.shape.exit) == spots.end()) {
        return "the exit is in no exit spot";
    }
    for (int cell = 0; cell < 400; ++cell) {
        const char code = x.board[std::size_t(cell)];
        if (!tiles::istilecode(code)) {
            return "cell " + QString::number(cell) + " holds no tile code";
        }
        const bool inwall = std::find(wall.begin(), wall.end(), cell) != wall.end();
        if (cell == x.shape.exit) {
            if (code != c::exit && code != c::exitopen) {
                return "the exit cell holds " + QString(code);
            }
        } else if (inwall) {
            if (code != c::wall) {
                return "wall cell " + QString::number(cell) + " holds " + QString(code);
            }
        } else if (!x.shape.inside[std::size_t(cell)]) {
            if (code != c::floor) {
                return "cell " + QString::number(cell) + " outside the room holds " + QString(code);
            }
        } else if (code == c::exit || code == c::exitopen) {
            return "a second exit inside the room";
        } else if (rules::ispiecebutrail(code) &&
                   x.about.palette().find(code) == std::string::npos) {
            return "cell " + QString::number(cell) + " holds " + QString(code) +
                   ", which is not in the palette " + QString::fromStdString(x.about.palette());
        }
    }
    if (!quality::roomof(x.board).centred) {
        return "the room is not in the middle of the board";
    }
    if (!x.about.metby(x.board)) {
        return "the theme " + QString::fromStdString(x.about.name()) + " is not met";
    }
    if (std::none_of(x.board.begin(), x.board.end(), rules::fires)) {
        return "nothing to fire";
    }
    return {};
}

settings small(std::uint64_t seed, long candidates, unsigned threads) {
    settings s;
    s.seed = seed;
    s.candidates = candidates;
    s.threads = threads;
    s.seconds = 600;
    return s;
}

// The levels of a run as they would be written: each file's name, bytes and line of figures.
std::string written(const runresult& run, std::uint64_t seed) {
    std::string all;
    for (const elite* e : run.found.elites()) {
        const std::string name = filename(*e, seed);
        all += name + "\n" + e->level.board + "\n" + figuresline(name, *e) + "\n";
    }
    return all;
}

// The gates of a puzzle a level fails, straight from the analysis library.
QStringList failedgates(const std::string& level) {
    quality::options opts;
    const quality::figures f = quality::analyse(level, opts);
    const quality::design row{"", f.par.value_or(0), quality::levelkind::puzzle, "", "", "", ""};
    const quality::gatelevel one{row, level, &f};
    quality::gateoptions only;
    only.set = false;
    quality::analyser analysis;
    QStringList failed;
    for (const quality::failure& why : quality::gates({&one, 1}, analysis, only)) {
        failed << QString::fromStdString(why.gate + ": " + why.why);
    }
    return failed;
}

// An empty folder of a test's own.
class scratch {
public:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir;
};

std::string readall(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class tst_generator : public QObject {
    Q_OBJECT

private slots:
    void themes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");    // empty with an error
        QTest::addColumn<QString>("palette"); // or the error's words
        QTest::addColumn<bool>("startsopen");

        QTest::newRow("slime with a mirror, sorted") << "sc"
                                                     << "cs"
                                                     << "2345cs" << false;
        QTest::newRow("a code typed twice counts once") << "oo"
                                                        << "o"
                                                        << "2345o" << false;
        QTest::newRow("a rail stands for both its cannons") << "i"
                                                            << "i"
                                                            << "2345kl" << false;
        QTest::newRow("a rail cannon brings its rail") << "m"
                                                       << "m"
                                                       << "2345m" << false;
        QTest::newRow("7 opens the exit") << "7o"
                                          << "7o"
                                          << "2345o" << true;
        QTest::newRow("fixed cannons alone are a theme") << "23"
                                                         << ""
                                                         << "2345" << false;
        QTest::newRow("no tile code") << "sx"
                                      << ""
                                      << "'x' is no tile code" << false;
        QTest::newRow("tile codes are lower case") << "S"
                                                   << ""
                                                   << "'S' is no tile code" << false;
        QTest::newRow("a wall is in every room") << "1"
                                                 << ""
                                                 << "in every room" << false;
        QTest::newRow("the exit is in every room") << "c6"
                                                   << ""
                                                   << "in every room" << false;
    }
    void themes() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, palette);
        QFETCH(bool, startsopen);
        std::string error;
        const auto t = theme::parse(typed.toStdString(), error);
        if (palette.contains(' ')) {
            QVERIFY(!t);
            QVERIFY2(QString::fromStdString(error).contains(palette), error.c_str());
            return;
        }
        QVERIFY2(t, error.c_str());
        QVERIFY(!t->any());
        QCOMPARE(QString::fromStdString(t->name()), name);
        QCOMPARE(QString::fromStdString(t->palette()), palette);
        QCOMPARE(t->startsopen(), startsopen);
    }

    // New rooms, and each changed forty times over, under several themes.
    void roomskeeptheirwallandexit_data() {
        QTest::addColumn<QString>("typed"); // "any" for any theme
        QTest::newRow("any theme") << "any";
        QTest::newRow("slime with a mirror") << "sc";
        QTest::newRow("horizontal rail cannons") << "i";
        QTest::newRow("vertical rail cannons and boxes") << "jo";
        QTest::newRow("an open exit and paths") << "7gh";
        QTest::newRow("fixed cannons only") << "2";
    }
    void roomskeeptheirwallandexit() {
        QFETCH(QString, typed);
        std::string error;
        const theme runtheme = typed == "any" ? theme() : *theme::parse(typed.toStdString(), error);
        int shaped = 0; // rooms that are no plain rectangle
        int smallest = 400;
        int largest = 0;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            rng r(seed, 0);
            candidate x = newcandidate(runtheme, r);
            for (int change = 0; change <= 40; ++change) {
                if (change > 0) {
                    mutate(x, r);
                }
                const QString why = broken(x);
                QVERIFY2(why.isEmpty(), qPrintable(why + shown(x.board)));
                if (!runtheme.any()) {
                    QCOMPARE(x.about.name(), runtheme.name());
                }
                smallest = std::min(smallest, x.shape.area());
                largest = std::max(largest, x.shape.area());
                int top = 20, bottom = 0, left = 20, right = 0;
                for (int cell = 0; cell < 400; ++cell) {
                    if (x.shape.inside[std::size_t(cell)]) {
                        top = std::min(top, cell / 20);
                        bottom = std::max(bottom, cell / 20);
                        left = std::min(left, cell % 20);
                        right = std::max(right, cell % 20);
                    }
                }
                shaped += (bottom - top + 1) * (right - left + 1) != x.shape.area() ? 1 : 0;
            }
        }
        QVERIFY2(smallest <= 16 && largest >= 120,
                 qPrintable(QString("rooms of %1 to %2 cells").arg(smallest).arg(largest)));
        QVERIFY2(shaped > 100, qPrintable(QString::number(shaped)));
    }

    void trimcutswhatthelevelwinswithout_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("par");
        QTest::addColumn<QString>("trimmed");

        // The cannon in the corner fires into the wall, nothing reaches the box, and the
        // cannon below could only turn the one that wins away from the exit.
        QTest::newRow("idle pieces go")
            << QString::fromStdString(
                   drawn({"", " 1111111111", " 12       1", " 1        1", " 1 3      6",
                          " 1        1", " 1 2  o   1", " 1111111111"}))
            << 2
            << QString::fromStdString(
                   drawn({"", " 1111111111", " 1        1", " 1        1", " 1 3      6",
                          " 1        1", " 1        1", " 1111111111"}));
        // The cannon at the left must break the two-hit wall, turn the cannon at the top
        // twice and that one fires twice: six clicks. The box is stuck against that cannon
        // and so stops the shots from below, which would turn it in four clicks: as floor
        // it gives a lower par, as a wall the same. With it a wall, the cannon below does
        // nothing and goes.
        QTest::newRow("a piece that blocks as a wall does becomes one")
            << QString::fromStdString(
                   drawn({"", "11111111111", "13 a 5    6", "1    o    1", "1         1",
                          "1         1", "1    2    1", "11111111111"}))
            << 6
            << QString::fromStdString(
                   drawn({"", "11111111111", "13 a 5    6", "1    1    1", "1         1",
                          "1         1", "1         1", "11111111111"}));
    }
    void trimcutswhatthelevelwinswithout() {
        QFETCH(QString, level);
        QFETCH(int, par);
        QFETCH(QString, trimmed);
        candidate x = roomof(level.toStdString());
        QCOMPARE(parof(x.board), par);
        QVERIFY(trim(x, par, limits{}));
        QCOMPARE(shown(x.board), shown(trimmed.toStdString()));
        QCOMPARE(parof(x.board), par);
    }

    // Over many candidates: what trim leaves has the same par, and no piece whose cell
    // replaced by floor, or by wall, still gives that par.
    void trimleavesnodeadwood() {
        std::string error;
        const theme runtheme;
        int checked = 0;
        for (std::uint64_t seed = 1; checked < 25 && seed < 2000; ++seed) {
            rng r(seed, 3);
            candidate x = newcandidate(runtheme, r);
            const int par = parof(x.board);
            if (par < 2) {
                continue;
            }
            ++checked;
            QVERIFY(trim(x, par, limits{}));
            QCOMPARE(parof(x.board), par);
            for (int cell = 0; cell < 400; ++cell) {
                const char code = x.board[std::size_t(cell)];
                if (!x.shape.inside[std::size_t(cell)] || !rules::ispiecebutrail(code)) {
                    continue;
                }
                for (const char by : {c::floor, c::wall}) {
                    std::string changed = x.board;
                    changed[std::size_t(cell)] = by;
                    if (!x.about.metby(changed)) {
                        continue;
                    }
                    QVERIFY2(
                        parof(changed) != par,
                        qPrintable(QString("cell %1 is dead wood").arg(cell) + shown(x.board)));
                }
            }
        }
        QCOMPARE(checked, 25);
    }

    void grindsandlocks_data() {
        QTest::addColumn<QList<int>>("win");
        QTest::addColumn<int>("run");
        QTest::addColumn<int>("lock");
        QTest::newRow("no win") << QList<int>{} << 0 << 0;
        QTest::newRow("one cell is no lock") << QList<int>{5, 5, 5} << 3 << 0;
        QTest::newRow("a grind of four") << QList<int>{1, 5, 5, 5, 5, 2} << 4 << 2;
        QTest::newRow("two cells turn about six times") << QList<int>{1, 2, 1, 2, 1, 2} << 1 << 6;
        QTest::newRow("two runs are two blocks") << QList<int>{1, 1, 1, 2, 2, 2} << 3 << 2;
        QTest::newRow("a third cell ends the stretch")
            << QList<int>{1, 2, 1, 3, 1, 3, 1, 3} << 1 << 6;
        QTest::newRow("every click another cell") << QList<int>{1, 2, 3, 4, 5} << 1 << 2;
    }
    void grindsandlocks() {
        QFETCH(QList<int>, win);
        QFETCH(int, run);
        QFETCH(int, lock);
        const std::vector<std::int16_t> clicks(win.begin(), win.end());
        QCOMPARE(longestrun(clicks), run);
        QCOMPARE(longestlock(clicks), lock);
    }

    void whatthewindoes_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QList<int>>("win");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<int>("together");
        QTest::addColumn<bool>("wallbroken");

        // The shot from the left turns the cannon; that one opens the exit and wins.
        QTest::newRow("a cannon turned, then the exit opened")
            << QString::fromStdString(drawn({"1111111111", "1 3  2   6", "1111111111"}))
            << QList<int>{at(1, 2), at(1, 5), at(1, 5)} << 2 << 0 << false;
        // The mirror turns the shot down onto the cannon, which it turns; the second shot
        // does the same again.
        QTest::newRow("a mirror and a cannon in each of two shots")
            << QString::fromStdString(
                   drawn({"1111111111", "13  f    7", "1        1", "1   5    1", "1111111111"}))
            << QList<int>{at(1, 1), at(1, 1)} << 2 << 2 << false;
        // The slime, pushed up twice, wipes out the wall above it along with itself.
        QTest::newRow("slime wipes a cell of the outer wall")
            << QString::fromStdString(
                   drawn({"111111", "1    7", "1 s  1", "1    1", "1 2  1", "111111"}))
            << QList<int>{at(4, 2), at(4, 2)} << 2 << 0 << true;
    }
    void whatthewindoes() {
        QFETCH(QString, level);
        QFETCH(QList<int>, win);
        QFETCH(int, kinds);
        QFETCH(int, together);
        QFETCH(bool, wallbroken);
        const candidate x = roomof(level.toStdString());
        const winplay play =
            playwin(x.board, std::vector<std::int16_t>(win.begin(), win.end()), x.shape.wall());
        QCOMPARE(play.kinds, kinds);
        QCOMPARE(play.together, together);
        QCOMPARE(play.wallbroken, wallbroken);
    }

    void archivekeepsthebestofeachbin() {
        const candidate room = roomof(drawn({"111111", "13   6", "111111"}));
        const auto offered = [&](int par, double score, bool gated, char mark) {
            elite e{room, {}};
            e.level.board[std::size_t(at(1, 3))] = mark; // tells the levels apart
            e.figures.f.par = par;
            e.figures.score = score;
            e.figures.gates.passed = gated;
            return e;
        };
        archive kept;
        QVERIFY(kept.offer(offered(6, 1.0, false, 'o')));
        QVERIFY(kept.offer(offered(7, 0.5, false, 'o')));  // another par, another bin
        QVERIFY(!kept.offer(offered(6, 0.5, false, 'o'))); // lower
        QVERIFY(!kept.offer(offered(6, 1.0, false, 'o'))); // a tie keeps the first
        QVERIFY(kept.offer(offered(6, 0.2, true, 'o')));   // passing the gates beats any score
        QVERIFY(!kept.offer(offered(6, 9.0, false, 'o')));
        QVERIFY(kept.offer(offered(6, 2.0, false, 'c'))); // another theme
        QCOMPARE(kept.bins().size(), std::size_t(3));
        QCOMPARE(kept.gated(), 1);
        const std::vector<const elite*> all = kept.elites();
        QCOMPARE(all[0]->level.board[std::size_t(at(1, 3))], 'c'); // in bin order: theme first
        QCOMPARE(all[1]->figures.score, 0.2);
        QCOMPARE(all[2]->figures.f.par, std::optional<int>(7));
    }

    // The same seed and number of candidates: the same levels, files and figures on one
    // thread as on several; another seed, other levels. A run stopped after some candidates
    // keeps what a run of that many finds.
    void aseedgivesthesamelevelsonanythreads() {
        const runresult one = generate(small(5, 160, 1), nullptr);
        QCOMPARE(one.how, runresult::end::finished);
        QCOMPARE(one.evaluated, 160L);
        QVERIFY2(one.found.bins().size() >= 3,
                 qPrintable(QString::number(one.found.bins().size())));
        const std::string expected = written(one, 5);
        for (const unsigned threads : {2u, 5u, 13u}) {
            QCOMPARE(written(generate(small(5, 160, threads), nullptr), 5), expected);
        }
        QVERIFY(written(generate(small(6, 160, 4), nullptr), 6) != expected);

        std::atomic<bool> stop = false;
        long seen = 0;
        const runresult cut = generate(small(5, 100'000, 4), &stop, [&](const progress& p) {
            if (p.evaluated >= 70) {
                stop = true;
            }
            seen = std::max(seen, p.evaluated);
        });
        QCOMPARE(cut.how, runresult::end::interrupted);
        QVERIFY2(cut.evaluated > 0 && cut.evaluated < 100'000,
                 qPrintable(QString::number(cut.evaluated)));
        QCOMPARE(written(cut, 5), written(generate(small(5, cut.evaluated, 3), nullptr), 5));
    }

    // Every level a run keeps in range is within the par asked for, meets the theme, and has a
    // whole room; each passes the puzzle gates once the analysis can tell.
    void alevelfoundmeetswhatwasasked() {
        settings s = small(3, 200, 6);
        std::string error;
        s.about = *theme::parse("o", error);
        s.parmin = 5;
        s.parmax = 9;
        const runresult run = generate(s, nullptr);
        QVERIFY(!run.found.bins().empty());
        for (const elite* e : run.found.elites()) {
            const QString why = broken(e->level);
            QVERIFY2(why.isEmpty(), qPrintable(why + shown(e->level.board)));
            QCOMPARE(parof(e->level.board), e->figures.f.par.value_or(-1));
            QVERIFY(e->figures.f.par >= 5 && e->figures.f.par <= 9);
            QVERIFY(e->level.board.find(c::box) != std::string::npos);
            if (e->figures.gated()) {
                QCOMPARE(failedgates(e->level.board), QStringList());
            }
        }
    }

    void commandline_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err"); // words stderr holds
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
        QTest::newRow("a par range backwards")
            << QStringList{"--par", "9-6"} << 2 << "--par takes MIN-MAX";
        QTest::newRow("a par of no number") << QStringList{"--par=six"} << 2 << "not 'six'";
        QTest::newRow("no candidates")
            << QStringList{"--candidates", "0"} << 2 << "--candidates takes a number of 1 or more";
        QTest::newRow("no time") << QStringList{"--seconds", "0"} << 2 << "--seconds takes";
        QTest::newRow("a seed below 0") << QStringList{"--seed", "-1"} << 2 << "--seed takes";
        QTest::newRow("a theme of no tile code")
            << QStringList{"--theme", "q"} << 2 << "--theme: 'q' is no tile code";
        QTest::newRow("an option with no value")
            << QStringList{"--out"} << 2 << "--out needs a value";
        QTest::newRow("no such option") << QStringList{"--fast"} << 2 << "--fast is no option";
        QTest::newRow("a word that is no option")
            << QStringList{"levels"} << 2 << "levels is no option";
        QTest::newRow("a folder that is not there")
            << QStringList{"--out", "nowhere"} << 2
            << "cannot write level files into nowhere: No such file or directory";
    }
    void commandline() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        testfolder folder; // the working folder, where "nowhere" is not
        std::vector<std::string> list;
        for (const QString& a : args) {
            list.push_back(a.toStdString());
        }
        std::ostringstream out, errors;
        QCOMPARE(gencommand(list, out, errors, false, 2, nullptr), status);
        const QString said = QString::fromStdString(errors.str());
        QVERIFY2(said.contains(err), qPrintable(said));
        if (args == QStringList{"--help"}) {
            QVERIFY(out.str().starts_with("usage: zarpogen "));
        } else {
            QVERIFY(out.str().empty());
            QVERIFY(said.contains("usage: zarpogen ") || said.contains("cannot write"));
        }
    }

    // A run writes a file for each line of figures it prints, exactly the level it names.
    void aruncommandwriteswhatitsays() {
        scratch folder;
        std::ostringstream out, err;
        // A theme and seed that find levels, so that there are lines to hold against files.
        const int status = gencommand({"--theme", "s", "--candidates", "384", "--seed", "5",
                                       "--out", folder.path(".").toStdString()},
                                      out, err, false, 4, nullptr);
        QVERIFY2(status == 0, err.str().c_str());
        std::istringstream lines(out.str());
        QStringList names;
        for (std::string line; std::getline(lines, line);) {
            const std::string name = line.substr(0, line.find(':'));
            names << QString::fromStdString(name);
            const std::string level = readall(folder.path(QString::fromStdString(name)));
            QCOMPARE(level.size(), std::size_t(400));
            QVERIFY2(QString::fromStdString(line).contains(QString(": par %1,").arg(parof(level))),
                     line.c_str());
        }
        QVERIFY(!names.isEmpty());
        names.sort();
        QCOMPARE(folder.entries(), names);
        QVERIFY2(QString::fromStdString(err.str()).contains("384 candidates"), err.str().c_str());
        // Fewer levels are written than pass the gates, and the last line says why.
        QVERIFY2(QString::fromStdString(err.str()).contains(
                     "of which only the best of each theme, par and room size is written"),
                 err.str().c_str());
    }

    // With no cap, a run makes candidates until its time is up, and says no more of the time
    // than how long it took; a run that writes nothing says which gates stopped the best of
    // each bin.
    void arunendswithitstimeandsayswhyitwrotenothing() {
        scratch folder;
        std::ostringstream out, err;
        const int status = gencommand({"--seconds", "0.5", "--out", folder.path(".").toStdString()},
                                      out, err, false, 2, nullptr);
        QVERIFY2(status <= 1, err.str().c_str());
        const QString said = QString::fromStdString(err.str());
        QVERIFY2(!said.contains("ran out") && said.contains(" candidates in "), qPrintable(said));
        QVERIFY2(said.split(' ').size() > 1 && said.section(' ', 1, 1).toLong() > 0,
                 qPrintable(said));

        // Runs that write nothing, as the generator stands: one whose best candidates fail
        // gates, and one where no candidate wins in 16 clicks, none coming as far as the gates.
        const std::vector<std::pair<std::vector<std::string>, QString>> runs{
            {{"--seed", "1", "--candidates", "256"},
             "zarpogen: nothing written: the best candidates of 11 bins failed the gates dead "
             "11, "},
            {{"--par", "16-16", "--seed", "1", "--candidates", "256"},
             "zarpogen: nothing written: no candidate came as far as the gates"}};
        for (auto [args, expected] : runs) {
            std::ostringstream none, noneerr;
            args.insert(args.end(), {"--out", folder.path(".").toStdString()});
            QCOMPARE(gencommand(args, none, noneerr, false, 2, nullptr), 1);
            QVERIFY(none.str().empty());
            const QString last = QString::fromStdString(noneerr.str()).trimmed().section('\n', -1);
            QVERIFY2(last.startsWith(expected), qPrintable(last));
        }
    }

    // The first of a few seeds whose run writes levels (5 does as the generator stands): on
    // six threads and on one the same lines and the same files, and every level passes the
    // puzzle gates of the analysis library, holds slime and nothing beyond the theme, and is
    // won in 6 to 16 clicks.
    void afixedseedsoutputisreproducibleandgated() {
        for (int seed = 5; seed <= 12; ++seed) {
            scratch six, one;
            std::ostringstream out6, out1, err;
            const std::vector<std::string> args{"--theme", "s",      "--candidates",
                                                "384",     "--seed", std::to_string(seed)};
            std::vector<std::string> args6 = args, args1 = args;
            args6.insert(args6.end(), {"--out", six.path(".").toStdString(), "--threads", "6"});
            args1.insert(args1.end(), {"--out", one.path(".").toStdString(), "--threads", "1"});
            const int status = gencommand(args6, out6, err, false, 1, nullptr);
            if (status == 1) {
                continue; // nothing found with this seed
            }
            QCOMPARE(status, 0);
            QCOMPARE(gencommand(args1, out1, err, false, 1, nullptr), 0);
            QCOMPARE(out1.str(), out6.str());
            QCOMPARE(one.entries(), six.entries());
            for (const QString& name : six.entries()) {
                const std::string level = readall(six.path(name));
                QCOMPARE(readall(one.path(name)), level);
                QCOMPARE(failedgates(level), QStringList());
                const int par = parof(level);
                QVERIFY2(par >= 6 && par <= 16, qPrintable(name));
                QVERIFY(level.find(c::slime) != std::string::npos);
                QVERIFY2(level.find_first_not_of("0123456s") == std::string::npos,
                         qPrintable(name + shown(level)));
            }
            return;
        }
        QFAIL("no seed of 5 to 12 found a level in 384 candidates");
    }
};

QTEST_GUILESS_MAIN(tst_generator)
#include "tst_generator.moc"
