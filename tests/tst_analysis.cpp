// The figures of a level: a table of small boards whose figures were worked out by hand; the
// same figures as a plain recursion over whole level strings, on those boards, on the small
// shipped levels and on random patches; the board limit, cancelling, bad levels, the re-solve
// within a bound, and one analyser used for level after level.
#include "analysis.h"
#include "boards.h"
#include "cells.h"
#include "fixtureboards.h"
#include "flight.h"
#include "levelfile.h"
#include "levelset.h"
#include "play.h"
#include "rules.h"
#include "search.h"
#include "statsprint.h"

#include <QTest>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <unordered_map>

namespace {

using kind = search::result::kind;

// The graph of a level the plain way: whole level strings, every one of the 400 cells
// clicked by the rules' own headless click.
struct plaingraph {
    struct move {
        int to; // -1: a win
        std::int16_t click;
        bool railpull;
        std::int16_t piece; // the cannon fired, or the rail cannon pulled
    };
    std::vector<std::string> boards;
    std::vector<std::vector<move>> moves;
    std::vector<int> towin; // clicks to the nearest win; a large number for a dead board
};

constexpr int nowin = 1 << 30;

plaingraph plainly(const std::string& level) {
    plaingraph g;
    std::unordered_map<std::string, int> number{{level, 0}};
    g.boards.push_back(level);
    rules::flight shot;
    std::vector<std::int16_t> changed;
    for (std::size_t b = 0; b < g.boards.size(); ++b) {
        std::vector<plaingraph::move> moves;
        for (std::int16_t cell = 0; cell < 400; ++cell) {
            const std::string board = g.boards[b];
            std::string next = board;
            changed.clear();
            const rules::playresult played = rules::play(next, cell, shot, changed);
            const char code = board[std::size_t(cell)];
            plaingraph::move m{-1, cell, code == 'i' || code == 'j', cell};
            if (played.what == rules::playresult::kind::won) {
                moves.push_back(m);
                continue;
            }
            if (next == board) {
                continue;
            }
            for (std::int16_t p = 0; p < 400; ++p) {
                if (m.railpull && rules::israilcannon(board[std::size_t(p)]) &&
                    !rules::israilcannon(next[std::size_t(p)])) {
                    m.piece = p;
                }
            }
            const auto [it, added] = number.emplace(next, int(g.boards.size()));
            if (added) {
                g.boards.push_back(next);
            }
            m.to = it->second;
            moves.push_back(m);
        }
        g.moves.push_back(std::move(moves));
    }
    g.towin.assign(g.boards.size(), nowin);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t b = 0; b < g.boards.size(); ++b) {
            for (const plaingraph::move& m : g.moves[b]) {
                const int d = m.to < 0 ? 1 : std::min(nowin, g.towin[std::size_t(m.to)] + 1);
                if (d < g.towin[b]) {
                    g.towin[b] = d;
                    changed = true;
                }
            }
        }
    }
    return g;
}

// The chance to win within budget clicks, each move of a board equally likely, or a piece
// first and then one of its clicks.
double plainchance(const plaingraph& g, int board, int budget, bool piecefirst,
                   std::map<std::pair<int, int>, double>& known) {
    if (budget == 0 || g.moves[std::size_t(board)].empty()) {
        return 0;
    }
    if (const auto it = known.find({board, budget}); it != known.end()) {
        return it->second;
    }
    const auto& moves = g.moves[std::size_t(board)];
    std::set<std::int16_t> railpieces;
    int fires = 0;
    for (const plaingraph::move& m : moves) {
        if (m.railpull) {
            railpieces.insert(m.piece);
        } else {
            ++fires;
        }
    }
    const double options = double(fires) + double(railpieces.size());
    double sum = 0;
    for (const plaingraph::move& m : moves) {
        const double value = m.to < 0 ? 1.0 : plainchance(g, m.to, budget - 1, piecefirst, known);
        double weight = 1.0 / double(moves.size());
        if (piecefirst) {
            const auto pulls = std::count_if(moves.begin(), moves.end(), [&](const auto& o) {
                return o.railpull && o.piece == m.piece;
            });
            weight = m.railpull ? 1.0 / (options * double(pulls)) : 1.0 / options;
        }
        sum += weight * value;
    }
    known[{board, budget}] = sum;
    return sum;
}

// Every sequence of clicks from board that wins on its last click, exactly left clicks on.
void plainwins(const plaingraph& g, int board, int left, std::vector<std::int16_t>& so,
               std::uint64_t& count, std::set<std::vector<std::int16_t>>& families) {
    for (const plaingraph::move& m : g.moves[std::size_t(board)]) {
        so.push_back(m.click);
        if (m.to < 0 && left == 1) {
            ++count;
            std::vector<std::int16_t> multiset = so;
            std::sort(multiset.begin(), multiset.end());
            families.insert(multiset);
        } else if (m.to >= 0 && left > 1 && g.towin[std::size_t(m.to)] <= left - 1) {
            plainwins(g, m.to, left - 1, so, count, families);
        }
        so.pop_back();
    }
}

int solvedpar(const std::string& level) {
    const search::result res = search::solve(level);
    return res.what == kind::solved ? int(res.clicks.size()) : -1;
}

// The figures of a level the plain way, beside zarposolve's win.
quality::figures plainfigures(const std::string& level) {
    const plaingraph g = plainly(level);
    quality::figures f;
    f.boards = long(g.boards.size());
    f.complete = true;
    const long dead = long(std::count(g.towin.begin(), g.towin.end(), nowin));
    f.dead = double(dead) / double(f.boards);
    f.deadwood.emplace();
    const search::result solved = search::solve(level);
    if (solved.what != kind::solved) {
        f.what = kind::unsolvable;
        return f;
    }
    f.what = kind::solved;
    f.win = solved.clicks;
    const int par = int(f.win.size());
    f.par = par;
    std::vector<std::int16_t> so;
    std::set<std::vector<std::int16_t>> families;
    plainwins(g, 0, par, so, f.wins, families);
    f.families = long(families.size());
    int board = 0;
    for (const std::int16_t click : f.win) {
        bool trap = false;
        int next = -1;
        for (const plaingraph::move& m : g.moves[std::size_t(board)]) {
            if (m.click == click) {
                next = m.to;
            } else if (m.to >= 0 && g.towin[std::size_t(m.to)] == nowin) {
                trap = true;
            }
        }
        f.traps += trap ? 1 : 0;
        board = next;
    }
    std::map<std::pair<int, int>, double> known3, known10;
    f.random3 = plainchance(g, 0, 3 * par, false, known3);
    f.random10 = plainchance(g, 0, 10 * par, true, known10);
    for (std::int16_t p = 0; p < 400; ++p) {
        if (!rules::ispiecebutrailorexit(level[std::size_t(p)])) {
            continue;
        }
        std::string floor = level, wall = level;
        floor[std::size_t(p)] = '0';
        wall[std::size_t(p)] = '1';
        if (solvedpar(floor) == par && solvedpar(wall) == par) {
            f.deadwood->push_back(p);
        }
    }
    for (std::size_t i = 0; i < f.win.size(); ++i) {
        f.runs += i == 0 || f.win[i] != f.win[i - 1] ? 1 : 0;
    }
    return f;
}

QString differences(const quality::figures& a, const quality::figures& b) {
    QStringList d;
    const auto close = [](double x, double y) { return std::abs(x - y) < 1e-12; };
    if (a.what != b.what)
        d << "what";
    if (a.par != b.par)
        d << "par";
    if (a.win != b.win)
        d << "win";
    if (a.boards != b.boards)
        d << QStringLiteral("boards %1 %2").arg(a.boards).arg(b.boards);
    if (a.complete != b.complete)
        d << "complete";
    if (!close(a.dead, b.dead))
        d << QStringLiteral("dead %1 %2").arg(a.dead).arg(b.dead);
    if (a.wins != b.wins)
        d << QStringLiteral("wins %1 %2").arg(a.wins).arg(b.wins);
    if (a.families != b.families)
        d << "families";
    if (a.traps != b.traps)
        d << QStringLiteral("traps %1 %2").arg(a.traps).arg(b.traps);
    if (!close(a.random3, b.random3))
        d << QStringLiteral("random3 %1 %2").arg(a.random3).arg(b.random3);
    if (!close(a.random10, b.random10))
        d << QStringLiteral("random10 %1 %2").arg(a.random10).arg(b.random10);
    if (a.deadwood != b.deadwood)
        d << "deadwood";
    if (a.runs != b.runs)
        d << "runs";
    return d.join(", ");
}

} // namespace

Q_DECLARE_METATYPE(quality::analysisphase)

class tst_analysis : public QObject {
    Q_OBJECT

private slots:
    void figuresworkedoutbyhand_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<int>("par"); // -1: no win
        QTest::addColumn<QList<int>>("win");
        QTest::addColumn<long>("boards");
        QTest::addColumn<double>("dead");
        QTest::addColumn<qulonglong>("wins");
        QTest::addColumn<long>("families");
        QTest::addColumn<int>("traps");
        QTest::addColumn<double>("random3");
        QTest::addColumn<double>("random10");
        QTest::addColumn<QList<int>>("deadwood");
        QTest::addColumn<int>("runs");

        // Two exit states by four directions of the cannon, every one a step from a win.
        // With k clicks left, from the cannon facing up: W(k) = 1/2 + W(k - 4) / 2 when
        // open, C(k) = W(k - 1) / 2 + C(k - 4) / 2 when closed; C(6) = 1/2, C(20) = 57/64.
        // The rail cannon only turns the other one, so the par stays without it.
        QTest::newRow("a level that cannot be lost")
            << fixture::cannotbelost << 2 << QList<int>{25, 25} << 8L << 0.0 << 1ULL << 1L << 0
            << 0.5 << 57.0 / 64 << QList<int>{20} << 1;
        // A win, or the box pushed into the line: stuck, with no move at all.
        QTest::newRow("a coin flip") << fixture::coinflip << 1 << QList<int>{45} << 2L << 0.5
                                     << 1ULL << 1L << 1 << 0.5 << 0.5 << QList<int>{20, 24} << 1;
        // Both first clicks lead to the same board: two wins, two multisets. The second
        // cannon is not needed, so it is dead wood.
        QTest::newRow("two families")
            << fixture::twofamilies << 3 << QList<int>{0, 0, 0} << 3L << 0.0 << 2ULL << 2L << 0
            << 1.0 << 1.0 << QList<int>{42} << 1;
        // Start, the box three cells along the row (all dead), five cells up the column with
        // the exit shut and five with it open. Half the first clicks lose; every other way
        // wins within 7 clicks.
        QTest::newRow("a trap two steps deep")
            << fixture::deeptrap << 3 << QList<int>{166, 102, 102} << 14L << 3.0 / 14 << 1ULL << 1L
            << 1 << 0.5 << 0.5 << QList<int>{} << 2;
        QTest::newRow("a winning click that changes nothing")
            << fixture::unchangedwin << 1 << QList<int>{0} << 1L << 0.0 << 1ULL << 1L << 0 << 1.0
            << 1.0 << QList<int>{399} << 1;
        // Under the exit: five rail clicks and a winning shot; elsewhere five rail clicks.
        // Each move alike: a(k) = 1/6 + 5/6 b(k - 1), b(k) = a(k - 1) / 5 + 4/5 b(k - 1),
        // b(6) = 93211/675000. A piece first: fire or move, one half each, under the exit.
        QTest::newRow("a rail cannon pulled under the exit")
            << fixture::railpull << 2 << QList<int>{25, 25} << 6L << 0.0 << 1ULL << 1L << 0
            << 93211.0 / 675000 << 16314702919424107.0 / 19531250000000000 << QList<int>{} << 1;
        QTest::newRow("no win: every board is dead")
            << fixture::nowin << -1 << QList<int>{} << 1L << 1.0 << 0ULL << 0L << 0 << 0.0 << 0.0
            << QList<int>{} << 0;
        QTest::newRow("one decoy") << fixture::decoy << 2 << QList<int>{0, 0} << 2L << 0.0 << 1ULL
                                   << 1L << 0 << 1.0 << 1.0 << QList<int>{69} << 1;
    }
    void figuresworkedoutbyhand() {
        QFETCH(std::string, level);
        QFETCH(int, par);
        QFETCH(QList<int>, win);
        QFETCH(long, boards);
        QFETCH(double, dead);
        QFETCH(qulonglong, wins);
        QFETCH(long, families);
        QFETCH(int, traps);
        QFETCH(double, random3);
        QFETCH(double, random10);
        QFETCH(QList<int>, deadwood);
        QFETCH(int, runs);
        const quality::figures f = quality::analyse(level);
        QCOMPARE(f.what, par > 0 ? kind::solved : kind::unsolvable);
        QVERIFY(f.complete);
        QCOMPARE(f.par.value_or(-1), par);
        QCOMPARE(listof(f.win), win);
        QCOMPARE(f.boards, boards);
        QCOMPARE(f.dead, dead);
        QCOMPARE(qulonglong(f.wins), wins);
        QCOMPARE(f.families, families);
        QVERIFY(!f.familiescapped);
        QCOMPARE(f.traps, traps);
        QVERIFY2(std::abs(f.random3 - random3) < 1e-12, qPrintable(QString::number(f.random3)));
        QVERIFY2(std::abs(f.random10 - random10) < 1e-12,
                 qPrintable(QString::number(f.random10, 'g', 17)));
        QVERIFY(f.deadwood);
        QCOMPARE(listof(*f.deadwood), deadwood);
        QCOMPARE(f.runs, runs);
    }

    // Every figure as the plain recursion over whole level strings gives it: the boards
    // above, the shipped levels of up to a few thousand boards, the levels of the search's
    // tests, and random patches of tiles.
    void agreeswithaplainrecursion_data() {
        QTest::addColumn<std::string>("level");
        for (const std::string& level :
             {fixture::cannotbelost, fixture::coinflip, fixture::twofamilies, fixture::deeptrap,
              fixture::unchangedwin, fixture::railpull, fixture::nowin, fixture::decoy}) {
            QTest::newRow(("fixture " + level.substr(0, 40)).c_str()) << level;
        }
        const levelset::readresult table = levelset::read(ZARPO_SOURCE_DIR "/levelset.tsv");
        QVERIFY2(table.ok, table.error.c_str());
        for (const levelset::level& row : table.levels) {
            const auto file = levelfile::readlevel(ZARPO_SOURCE_DIR "/levels/" + row.file);
            quality::options quick;
            quick.deadwood = false;
            if (quality::analyse(file.level, quick).boards <= 2000) {
                QTest::newRow(row.file.c_str()) << file.level;
            }
        }
        QTest::newRow("mirrors pushed along and joined into a box") << drawn(
            {"3  d  c  1", "", "  2  e  f", "", "   4", "  3 c   d", "", "    2", "    6"});
        QTest::newRow("rail cannons on rails of both kinds")
            << drawn({"iikiili", "", "j  3   n", "j", "m", "j", "j", "4  k  1", "", "7"});
        std::mt19937 random(20261224);
        const std::string codes = "00000000000123456678abcdefghijklmnos7";
        for (int round = 0; round < 60; ++round) {
            std::string level(400, '0');
            const int width = 4 + int(random() % 4);
            const int height = 4 + int(random() % 4);
            for (int row = 2; row < 2 + height; ++row) {
                for (int column = 3; column < 3 + width; ++column) {
                    level[std::size_t(at(row, column))] = codes[random() % codes.size()];
                }
            }
            quality::options small;
            small.maxboards = 2000;
            small.deadwood = false;
            if (quality::analyse(level, small).complete) {
                QTest::newRow(("random patch " + std::to_string(round)).c_str()) << level;
            }
        }
    }
    void agreeswithaplainrecursion() {
        QFETCH(std::string, level);
        const quality::figures f = quality::analyse(level);
        const quality::figures plain = plainfigures(level);
        const QString wrong = differences(f, plain);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // The par and the win are the search's under the same board limit; the rest only when
    // the whole graph was seen.
    void thesameanswerasthesearchunderanylimit_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<long>("limit");
        for (const long limit : {1L, 2L, 3L, 5L, 13L, 14L}) {
            QTest::newRow(("a trap two steps deep, " + std::to_string(limit)).c_str())
                << fixture::deeptrap << limit;
        }
        // Room for the start board only, yet the open exit is one click away.
        QTest::newRow("a win on the layer that filled the limit")
            << drawn({"", "3  7", "", "4"}) << 1L;
        // A shipped level of 720 boards, cut short and seen whole.
        const auto eight = levelfile::readlevel(ZARPO_SOURCE_DIR "/levels/LEVEL8.dat").level;
        for (const long limit : {30L, 100L, 719L, 720L}) {
            QTest::newRow(("LEVEL8, " + std::to_string(limit)).c_str()) << eight << limit;
        }
    }
    void thesameanswerasthesearchunderanylimit() {
        QFETCH(std::string, level);
        QFETCH(long, limit);
        quality::options opts;
        opts.maxboards = limit;
        const quality::figures f = quality::analyse(level, opts);
        search::options s;
        s.maxboards = limit;
        const search::result res = search::solve(level, s);
        QCOMPARE(f.what, res.what);
        QCOMPARE(listof(f.win), listof(res.clicks));
        const quality::figures whole = quality::analyse(level);
        QCOMPARE(f.complete, whole.boards <= limit);
        if (f.complete) {
            QCOMPARE(differences(f, whole), QString());
        } else {
            QCOMPARE(f.boards, limit);
            QVERIFY(!f.deadwood);
            QCOMPARE(f.wins, 0ULL);
            QCOMPARE(f.dead, 0.0);
        }
    }

    void reportsthefirstbadcell_data() {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("character"); // empty: none, the cell is missing
        std::string bad = drawn({"3  6"});
        bad[37] = 'x';
        QTest::newRow("a letter that is no code") << QByteArray::fromStdString(bad) << 37 << "x";
        QTest::newRow("a short level")
            << QByteArray::fromStdString(drawn({"3  6"}).substr(0, 123)) << 123 << "";
    }
    void reportsthefirstbadcell() {
        QFETCH(QByteArray, level);
        QFETCH(int, cell);
        QFETCH(QString, character);
        const quality::figures f = quality::analyse(level.toStdString());
        QCOMPARE(f.what, kind::badcode);
        QCOMPARE(f.badcell, cell);
        QCOMPARE(f.badchar.has_value(), !character.isEmpty());
        if (f.badchar) {
            QCOMPARE(QString(QChar(*f.badchar)), character);
        }
        QVERIFY(!f.complete);
        QVERIFY(!f.par);
    }

    void reportsprogressandstopswhencancelled() {
        std::atomic<bool> cancel = false;
        long last = 0;
        quality::options opts;
        opts.cancel = &cancel;
        opts.onprogress = [&](const search::progress& p) {
            QVERIFY(p.boards >= last);
            last = p.boards;
            if (p.boards > 5000) {
                cancel = true;
            }
        };
        const quality::figures f = quality::analyse(cannonfield(), opts);
        QCOMPARE(f.what, kind::cancelled);
        QVERIFY(last > 5000);
        QVERIFY(last < 100'000);

        // Set already: nothing is analysed, dead wood included.
        opts.onprogress = nullptr;
        QCOMPARE(quality::analyse(fixture::coinflip, opts).what, kind::cancelled);
    }

    // Every phase looks at the cancel flag: set as a phase begins, the analysis stops there,
    // gives no figure, and begins no later phase.
    void stopsinthephasewhereitiscancelled_data() {
        QTest::addColumn<quality::analysisphase>("phase");
        using p = quality::analysisphase;
        QTest::newRow("finding the boards") << p::boards;
        QTest::newRow("finding the moves") << p::moves;
        QTest::newRow("finding the dead boards") << p::deadboards;
        QTest::newRow("counting the wins") << p::wins;
        QTest::newRow("a random player's chances") << p::randomwins;
        QTest::newRow("the room walled") << p::walled;
        QTest::newRow("dead wood") << p::deadwood;
    }
    void stopsinthephasewhereitiscancelled() {
        QFETCH(quality::analysisphase, phase);
        const std::string level =
            levelfile::readlevel(ZARPO_SOURCE_DIR "/levels/LEVEL10.dat").level;
        std::atomic<bool> cancel = false;
        std::vector<quality::analysisphase> entered;
        quality::options opts;
        opts.cancel = &cancel;
        opts.onphase = [&](quality::analysisphase now) {
            entered.push_back(now);
            cancel = cancel || now == phase;
        };
        quality::analyser analysis;
        const quality::figures f = analysis.analyse(level, opts);
        QCOMPARE(f.what, kind::cancelled);
        QVERIFY(!f.par);
        QVERIFY(!f.deadwood);
        QCOMPARE(entered.back(), phase);
        QCOMPARE(entered.size(), std::size_t(phase) + 1);
        QVERIFY(!analysis.follow({}));
        // Uncancelled, the same analyser gives every figure, the win found before the rest.
        opts.onphase = nullptr;
        cancel = false;
        std::optional<search::result> early;
        opts.onwin = [&](const search::result& won) { early = won; };
        const quality::figures whole = analysis.analyse(level, opts);
        QVERIFY(whole.deadwood);
        QVERIFY(early);
        QCOMPARE(early->clicks, whole.win);
    }

    // The re-solve of dead wood and of the tiles a tutorial teaches: the fewest clicks that
    // win, looked for no further than a bound.
    void fewestclickswithinabound_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<int>("bound");
        QTest::addColumn<long>("limit");
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("par");
        using probe = quality::probe::kind;
        QTest::newRow("a win at the bound")
            << fixture::deeptrap << 3 << 1000L << int(probe::won) << 3;
        QTest::newRow("a win within the bound")
            << fixture::deeptrap << 8 << 1000L << int(probe::won) << 3;
        QTest::newRow("no win as near as the bound")
            << fixture::deeptrap << 2 << 1000L << int(probe::nowin) << 0;
        QTest::newRow("no win at all") << fixture::nowin << 5 << 1000L << int(probe::nowin) << 0;
        QTest::newRow("the limit before the bound")
            << fixture::deeptrap << 3 << 2L << int(probe::gaveup) << 0;
        QTest::newRow("a bad code")
            << std::string(399, '0') << 3 << 1000L << int(probe::badcode) << 0;
    }
    void fewestclickswithinabound() {
        QFETCH(std::string, level);
        QFETCH(int, bound);
        QFETCH(long, limit);
        QFETCH(int, what);
        QFETCH(int, par);
        quality::analyser analysis;
        const quality::probe found = analysis.fewestclicks(level, bound, limit);
        QCOMPARE(int(found.what), what);
        QCOMPARE(found.par, par);
    }

    // One analyser, level after level and back: the figures of each as a fresh one finds them,
    // whatever it analysed or re-solved before.
    void oneanalyserforlevelafterlevel() {
        const std::vector<std::string> levels{
            fixture::railpull,
            fixture::deeptrap,
            fixture::nowin,
            fixture::cannotbelost,
            levelfile::readlevel(ZARPO_SOURCE_DIR "/levels/LEVEL10.dat").level,
            fixture::coinflip,
            fixture::twofamilies,
            fixture::unchangedwin};
        quality::analyser analysis;
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const std::string& level = levels[round == 0 ? i : levels.size() - 1 - i];
                const QString wrong = differences(analysis.analyse(level), quality::analyse(level));
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
    }

    // The walled figures and the dead wood added to an analysis that left them out are those
    // of an analysis that asked for them; figures of another level are analysed afresh.
    void addsthewalledfiguresanddeadwoodlater_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<std::string>("analysedlast");
        const auto shipped = [](const char* name) {
            return levelfile::readlevel(std::string(ZARPO_SOURCE_DIR "/levels/") + name).level;
        };
        QTest::newRow("floor walled in one rectangle")
            << shipped("LEVEL10.dat") << shipped("LEVEL10.dat");
        QTest::newRow("in two") << shipped("LEVEL20.dat") << shipped("LEVEL20.dat");
        QTest::newRow("a showpiece with no floor to wall")
            << shipped("LEVEL55.dat") << shipped("LEVEL55.dat");
        QTest::newRow("a pushed box") << fixture::deeptrap << fixture::deeptrap;
        QTest::newRow("after another level") << shipped("LEVEL20.dat") << fixture::deeptrap;
        QTest::newRow("after a level with no win") << fixture::deeptrap << fixture::nowin;
    }
    void addsthewalledfiguresanddeadwoodlater() {
        QFETCH(std::string, level);
        QFETCH(std::string, analysedlast);
        const auto json = [&](const quality::figures& f) {
            std::ostringstream out;
            quality::printjson(out, "", f);
            return out.str();
        };
        quality::options lean;
        lean.deadwood = false;
        lean.walled = false;
        quality::analyser analysis;
        const quality::figures known = analysis.analyse(level, lean);
        QVERIFY(!known.walled);
        QVERIFY(!known.deadwood);
        analysis.analyse(analysedlast, lean);
        const quality::figures added = analysis.addlater(level, known, {});
        QVERIFY(added.walled);
        QVERIFY(added.deadwood);
        QCOMPARE(json(added), json(quality::analyse(level)));
        // Cancelled, it gives no figure, and the graph it held is forgotten.
        std::atomic<bool> cancel = true;
        quality::options cancelled;
        cancelled.cancel = &cancel;
        QCOMPARE(analysis.addlater(level, known, cancelled).what, kind::cancelled);
        QVERIFY(!analysis.follow({}));
    }

    void followsclicksfromthestart_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("leads"); // -1: nothing known
        using leads = quality::leadsto;
        QTest::newRow("no clicks: the start") << QList<int>{} << int(leads::liveboard);
        QTest::newRow("the box pushed along the line") << QList<int>{102} << int(leads::deadboard);
        QTest::newRow("and on, as far as it goes")
            << QList<int>{102, 102, 102, 102} << int(leads::deadboard);
        QTest::newRow("the box pushed up") << QList<int>{166} << int(leads::liveboard);
        QTest::newRow("clicks that change nothing") << QList<int>{0, 399} << int(leads::liveboard);
        QTest::newRow("the win") << QList<int>{166, 102, 102} << int(leads::win);
        QTest::newRow("clicks after the win are not played")
            << QList<int>{166, 102, 102, 166} << int(leads::win);
        QTest::newRow("a click that is no cell") << QList<int>{400} << -1;
    }
    void followsclicksfromthestart() {
        QFETCH(QList<int>, clicks);
        QFETCH(int, leads);
        quality::analyser analysis;
        QVERIFY(!analysis.follow({}));
        QVERIFY(analysis.analyse(fixture::deeptrap).complete);
        const std::vector<std::int16_t> cells(clicks.begin(), clicks.end());
        const auto led = analysis.follow(cells);
        QCOMPARE(led ? int(*led) : -1, leads);
    }
};

QTEST_GUILESS_MAIN(tst_analysis)
#include "tst_analysis.moc"
