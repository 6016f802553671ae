// The gates of a level and of a set of levels, on small hand-made levels: each row a set of
// levels, what each is meant to be, and every gate that fails.
#include "fixtureboards.h"
#include "gates.h"
#include "wingates.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

using quality::levelkind;

struct entry {
    quality::design row;
    std::string level;
};
using entries = std::vector<entry>;

quality::design tutorial(int par, std::string_view teaches = "", std::string_view wrong = "",
                         std::string_view decoys = "") {
    return {"tutorial.dat", par, levelkind::tutorial, "", teaches, wrong, decoys};
}
quality::design puzzle(int par, std::string_view decoys = "") {
    return {"puzzle.dat", par, levelkind::puzzle, "", "", "", decoys};
}
quality::design showpiece(int par) {
    return {"showpiece.dat", par, levelkind::showpiece, "", "", "", ""};
}

// The board with walls in the top right and bottom left corners: its cells that are not floor
// fill the whole board.
std::string cornered(std::string level) {
    level[19] = '1';
    level[380] = '1';
    return level;
}

} // namespace

Q_DECLARE_METATYPE(entries)

namespace {

// The gates the levels of a row fail, as "place:gate", against the row's list.
void failedasgiven(bool roomandwin) {
    QFETCH(entries, levels);
    QFETCH(bool, set);
    QFETCH(long, limit);
    QFETCH(QStringList, failed);
    std::vector<quality::gatelevel> gated;
    for (const entry& e : levels) {
        gated.push_back({e.row, e.level, nullptr});
    }
    quality::analyser analysis;
    quality::gateoptions opts;
    opts.set = set;
    opts.maxboards = limit;
    opts.roomandwin = roomandwin;
    QStringList found;
    QString why;
    for (const quality::failure& f : quality::gates(gated, analysis, opts)) {
        found << QStringLiteral("%1:%2").arg(f.level).arg(QString::fromStdString(f.gate));
        why += QString::fromStdString(f.gate + ": " + f.why + "\n");
    }
    QVERIFY2(found == failed, qPrintable(why));
}

} // namespace

class tst_gates : public QObject {
    Q_OBJECT

private slots:
    void gatesthatfail_data() {
        QTest::addColumn<entries>("levels");
        QTest::addColumn<bool>("set");
        QTest::addColumn<long>("limit");
        QTest::addColumn<QStringList>("failed"); // place in the set, ':', gate; -1 the set

        const long enough = quality::options{}.maxboards;
        QTest::newRow("a puzzle that passes every gate of a level")
            << entries{{puzzle(6), fixture::puzzle}} << false << enough << QStringList{};
        QTest::newRow("a par that is not the level's")
            << entries{{puzzle(7), fixture::puzzle}} << false << enough << QStringList{"0:par"};
        QTest::newRow("too few boards seen to tell")
            << entries{{puzzle(6), fixture::puzzle}} << false << 10L
            << QStringList{"0:complete", "0:par", "0:puzzle"};
        QTest::newRow("a level that cannot be lost is no puzzle, and its decoy is dead wood")
            << entries{{puzzle(2), fixture::cannotbelost}} << false << enough
            << QStringList{"0:dead wood", "0:traps", "0:dead", "0:random3", "0:random10"};
        QTest::newRow("the decoy listed is no fault")
            << entries{{puzzle(2, "20"), fixture::cannotbelost}} << false << enough
            << QStringList{"0:traps", "0:dead", "0:random3", "0:random10"};
        QTest::newRow("decoys that are no cells") << entries{{puzzle(6, "12 x"), fixture::puzzle}}
                                                  << false << enough << QStringList{"0:decoys"};
        QTest::newRow("two families") << entries{{tutorial(3, "3", "", "42"), fixture::twofamilies}}
                                      << false << enough << QStringList{"0:one family"};
        QTest::newRow("a showpiece needs more than a puzzle")
            << entries{{showpiece(6), fixture::puzzle}} << false << enough
            << QStringList{"0:showpiece par", "0:runs", "0:boards", "0:showpiece dead",
                           "0:showpiece random10"};

        QTest::newRow("no tile codes")
            << entries{{puzzle(6), "x"}} << false << enough << QStringList{"0:tile codes"};

        // The cannon below must push the box out of the line; pushed along, it sticks.
        QTest::newRow("a tutorial whose tile is needed and whose wrong way loses")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap}} << false << enough
            << QStringList{};
        // Made floor, the box in the exit's row lets the cannon win in two clicks; but the
        // one win in three pushes it first.
        QTest::newRow("a box that every win in par clicks meets")
            << entries{{tutorial(3, "o", "102"), fixture::deeptrap}} << false << enough
            << QStringList{};
        QTest::newRow("a code the level does not hold")
            << entries{{tutorial(3, "s", "102"), fixture::deeptrap}} << false << enough
            << QStringList{"0:teaches"};
        // Without the one-hit wall the level is won in two clicks as well, by either cannon.
        QTest::newRow("a wall one family breaks and the other need not")
            << entries{{tutorial(3, "b", "", "42"), fixture::twofamilies}} << false << enough
            << QStringList{"0:one family"};
        QTest::newRow("a wrong way from which the level can still be won")
            << entries{{tutorial(3, "2", "166"), fixture::deeptrap}} << false << enough
            << QStringList{"0:wrong"};
        QTest::newRow("a wrong way that wins")
            << entries{{tutorial(3, "2", "166 102 102"), fixture::deeptrap}} << false << enough
            << QStringList{"0:wrong"};
        QTest::newRow("a wrong way that is no clicks")
            << entries{{tutorial(3, "2", "102 400"), fixture::deeptrap}} << false << enough
            << QStringList{"0:wrong"};
        QTest::newRow("no wrong way, past the first three levels")
            << entries{{tutorial(1, "", "", "20 24"), fixture::coinflip},
                       {tutorial(2, "", "", "69"), fixture::decoy},
                       {tutorial(1, "", "", "399"), fixture::unchangedwin},
                       {tutorial(3), fixture::deeptrap}}
            << false << enough << QStringList{"3:wrong"};

        QTest::newRow("a near-copy by its pieces")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap},
                       {tutorial(3, "2", "102"), fixture::deeptrap}}
            << false << enough << QStringList{"1:near-copy"};
        // Three rows down and four columns right, the cannon below turned to face left: it
        // can no longer push the box, so there is no win.
        std::string shifted(400, '0');
        for (int p = 0; p < 400; ++p) {
            if (fixture::deeptrap[std::size_t(p)] != '0') {
                shifted[std::size_t(p + 3 * 20 + 4)] = fixture::deeptrap[std::size_t(p)];
            }
        }
        shifted[166 + 3 * 20 + 4] = '5';
        QTest::newRow("a near-copy in another place, a cannon turned")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap}, {tutorial(3), shifted}}
            << false << enough << QStringList{"1:par", "1:near-copy"};
        std::string boxless = fixture::deeptrap;
        boxless[106] = '0';
        QTest::newRow("three of four pieces the same, but only three: no near-copy")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap},
                       {tutorial(2, "", "", "166"), boxless}}
            << false << enough << QStringList{};
        // Four of the six pieces of the smaller: two thirds.
        std::string twomore = fixture::deeptrap;
        twomore[300] = 'c';
        twomore[399] = 'c';
        QTest::newRow("four of six pieces the same: two thirds of the smaller")
            << entries{{tutorial(3, "2", "102", "300 399"), twomore},
                       {tutorial(3, "2", "102"), fixture::deeptrap}}
            << false << enough << QStringList{"1:near-copy"};
        std::string walled = boxless;
        walled[106] = 'a';
        walled[166] = '0';
        QTest::newRow("two of four pieces the same, and another win: no near-copy")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap}, {tutorial(4), walled}} << false
            << enough << QStringList{};
        // Five far mirrors make the pieces too different, but the win is the same.
        std::string mirrored = fixture::deeptrap;
        for (const int cell : {300, 303, 306, 309, 312}) {
            mirrored[std::size_t(cell)] = 'c';
        }
        QTest::newRow("a near-copy by its win")
            << entries{{tutorial(3, "2", "102"), fixture::deeptrap},
                       {tutorial(3, "2", "102", "300 303 306 309 312"), mirrored}}
            << false << enough << QStringList{"1:near-copy"};

        // Par rising, random10 falling, each in a box of its own; but most codes are on
        // none of them.
        const entries rising{{tutorial(1, "", "", "399"), fixture::unchangedwin},
                             {tutorial(3, "2", "102"), fixture::deeptrap},
                             {puzzle(6), fixture::puzzle}};
        QTest::newRow("a set with rising par and falling random10")
            << rising << true << enough << QStringList{"-1:codes"};
        QTest::newRow("the same set the other way round")
            << entries{rising[2], rising[1], rising[0]} << true << enough
            << QStringList{"-1:rising par", "-1:falling random10", "-1:codes"};
        QTest::newRow("every level in one box")
            << entries{{tutorial(1, "", "", "20 24"), cornered(fixture::coinflip)},
                       {tutorial(2, "", "", "69"), cornered(fixture::decoy)},
                       {tutorial(3, "2", "102"), cornered(fixture::deeptrap)}}
            << true << enough << QStringList{"-1:falling random10", "-1:codes", "-1:bounding box"};
    }
    void gatesthatfail() { failedasgiven(false); }

    // The gates of the room and of what the win does, beside the others.
    void roomandwingatesthatfail_data() {
        QTest::addColumn<entries>("levels");
        QTest::addColumn<bool>("set");
        QTest::addColumn<long>("limit");
        QTest::addColumn<QStringList>("failed");
        const long enough = quality::options{}.maxboards;
        QTest::newRow("a centred puzzle that passes every gate of a level")
            << entries{{puzzle(6), fixture::centredpuzzle}} << false << enough << QStringList{};
        QTest::newRow("the same puzzle in the corner of the board")
            << entries{{puzzle(6), fixture::puzzle}} << false << enough << QStringList{"0:centred"};
        // Walling its unused floor leaves the small puzzle its 184 boards.
        QTest::newRow("a showpiece: walledboards in place of boards")
            << entries{{showpiece(6), fixture::centredpuzzle}} << false << enough
            << QStringList{"0:walledboards", "0:showpiece par", "0:runs", "0:showpiece dead",
                           "0:showpiece random10"};
        // Three turn-only clicks of five; alone on the board the pieces are the whole
        // interior, so its density is 1, and a tutorial needs no more.
        QTest::newRow("three turns of five, as a tutorial")
            << entries{{tutorial(5), fixture::cannonchain}} << false << enough
            << QStringList{"0:centred"};
        QTest::newRow("three turns of four, the exit open, as a puzzle")
            << entries{{puzzle(4), drawn({"", " 3  4     7"})}} << false << enough
            << QStringList{"0:turnshare", "0:centred", "0:traps",
                           "0:dead",      "0:random3", "0:random10"};
        // Walled in, the cannons have a room of floor below them: four rows of 11.
        QTest::newRow("a tutorial with an empty floor of 44 cells")
            << entries{{tutorial(5),
                        drawn({"1111111111111", "13  4     61", "1           1", "1           1",
                               "1           1", "1           1", "1111111111111"})}}
            << false << enough << QStringList{"0:emptyrect", "0:centred"};
    }
    void roomandwingatesthatfail() { failedasgiven(true); }

    // Figures known beforehand are taken as they are: the gates hold them, not the level. Each
    // row changes one figure of the centred puzzle, which passes every gate, to a value at a
    // gate's threshold or past it.
    void figuresgivenaretaken_data() {
        QTest::addColumn<bool>("showpiece");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("failed");
        QTest::newRow("traps") << false << "traps" << 1.0 << QStringList{"traps"};
        QTest::newRow("random10") << false << "random10" << 0.5 << QStringList{"random10"};
        QTest::newRow("turnshare at most 0.6") << false << "turnshare" << 0.6 << QStringList{};
        QTest::newRow("turnshare past it")
            << false << "turnshare" << 0.61 << QStringList{"turnshare"};
        QTest::newRow("turnrun at most 4") << false << "turnrun" << 4.0 << QStringList{};
        QTest::newRow("turnrun past it") << false << "turnrun" << 5.0 << QStringList{"turnrun"};
        QTest::newRow("density at least 0.1") << false << "density" << 0.1 << QStringList{};
        QTest::newRow("density below it") << false << "density" << 0.099 << QStringList{"density"};
        QTest::newRow("emptyrect at most 30") << false << "emptyrect" << 30.0 << QStringList{};
        QTest::newRow("emptyrect past it")
            << false << "emptyrect" << 31.0 << QStringList{"emptyrect"};
        QTest::newRow("walled, the par rises")
            << false << "walledpar" << 7.0 << QStringList{"walled par"};
        const QStringList showpiecegates{"showpiece par", "runs", "showpiece dead",
                                         "showpiece random10"};
        QTest::newRow("a showpiece of 5,000 walled boards")
            << true << "walledboards" << 5000.0 << showpiecegates;
        QTest::newRow("a showpiece of fewer")
            << true << "walledboards" << 4999.0 << QStringList{"walledboards"} + showpiecegates;
    }
    void figuresgivenaretaken() {
        QFETCH(bool, showpiece);
        QFETCH(QString, figure);
        QFETCH(double, value);
        QFETCH(QStringList, failed);
        quality::figures f = quality::analyse(fixture::centredpuzzle);
        QVERIFY(f.onwin && f.walled);
        const std::map<QString, std::function<void()>> edits{
            {"traps", [&] { f.traps = int(value); }},
            {"random10", [&] { f.random10 = value; }},
            {"turnshare", [&] { f.onwin->turnshare = value; }},
            {"turnrun", [&] { f.onwin->turnrun = int(value); }},
            {"density", [&] { f.room.density = value; }},
            {"emptyrect", [&] { f.room.emptyrect = int(value); }},
            {"walledpar", [&] { f.walled->par = int(value); }},
            {"walledboards", [&] { f.walled->boards = long(value); }},
        };
        edits.at(figure)();
        const quality::design row = showpiece ? ::showpiece(6) : puzzle(6);
        const std::vector<quality::gatelevel> one{{row, fixture::centredpuzzle, &f}};
        quality::analyser analysis;
        QStringList found;
        for (const quality::failure& x : quality::gates(one, analysis, {.set = false})) {
            found << QString::fromStdString(x.gate);
        }
        QCOMPARE(found, failed);
    }

    // At most two puzzles and showpieces open alike; tutorials are not counted.
    void openingssharedbymorethantwo_data() {
        QTest::addColumn<QStringList>("openings"); // a kind's letter, then the opening
        QTest::addColumn<QList<int>>("failed");
        QTest::newRow("two alike")
            << QStringList{"pAAAB/TTTT", "pAAAB/TTTT", "pABCD/TTTT"} << QList<int>{};
        QTest::newRow("three alike, each fails")
            << QStringList{"pAAAB/TTTT", "sAAAB/TTTT", "pABCD/TTTT", "pAAAB/TTTT"}
            << QList<int>{0, 1, 3};
        QTest::newRow("the same letters, other classes")
            << QStringList{"pAAAB/TTTT", "pAAAB/TTTM", "pAAAB/TTTO"} << QList<int>{};
        QTest::newRow("a tutorial is not counted")
            << QStringList{"tAAAB/TTTT", "pAAAB/TTTT", "pAAAB/TTTT"} << QList<int>{};
    }
    void openingssharedbymorethantwo() {
        QFETCH(QStringList, openings);
        QFETCH(QList<int>, failed);
        std::vector<quality::levelkind> kinds;
        std::vector<quality::figures> figures(std::size_t(openings.size()));
        std::vector<const quality::figures*> found;
        std::vector<std::string_view> names;
        for (qsizetype i = 0; i < openings.size(); ++i) {
            const QString& o = openings[i];
            kinds.push_back(o[0] == u't'   ? levelkind::tutorial
                            : o[0] == u's' ? levelkind::showpiece
                                           : levelkind::puzzle);
            figures[std::size_t(i)].onwin.emplace().opening = o.mid(1).toStdString();
            found.push_back(&figures[std::size_t(i)]);
            names.push_back("level.dat");
        }
        QList<int> failing;
        for (const auto& [level, why] : quality::sharedopenings(kinds, found, names)) {
            QCOMPARE(QString::fromStdString(why.gate), QStringLiteral("opening"));
            failing << int(level);
        }
        QCOMPARE(failing, failed);
    }

    void spearman_data() {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<double>("rho"); // NaN: none
        QTest::newRow("the same order")
            << QList<double>{1, 2, 3, 4} << QList<double>{3, 5, 8, 20} << 1.0;
        QTest::newRow("the other order")
            << QList<double>{1, 2, 3, 4} << QList<double>{0.9, 0.5, 0.2, 0.1} << -1.0;
        // y's ranks 1.5 1.5 3.5 3.5 against 1 2 3 4: 4 / sqrt(5 * 4).
        QTest::newRow("ties take their mean rank")
            << QList<double>{1, 2, 3, 4} << QList<double>{1, 1, 2, 2} << 4 / std::sqrt(20.0);
        QTest::newRow("one value") << QList<double>{1} << QList<double>{1} << qQNaN();
        QTest::newRow("all the same")
            << QList<double>{1, 2, 3} << QList<double>{5, 5, 5} << qQNaN();
    }
    void spearman() {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(double, rho);
        const std::vector<double> a(x.begin(), x.end());
        const std::vector<double> b(y.begin(), y.end());
        const auto found = quality::spearman(a, b);
        QCOMPARE(found.has_value(), !std::isnan(rho));
        if (found) {
            QVERIFY2(std::abs(*found - rho) < 1e-12, qPrintable(QString::number(*found)));
        }
    }

    void parsecells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<bool>("ok");
        QTest::newRow("none") << "" << QList<int>{} << true;
        QTest::newRow("spaces anywhere") << "  3 0  399 " << QList<int>{3, 0, 399} << true;
        QTest::newRow("off the board") << "3 400" << QList<int>{} << false;
        QTest::newRow("negative") << "-1" << QList<int>{} << false;
        QTest::newRow("commas") << "1,2" << QList<int>{} << false;
        QTest::newRow("a letter after a number") << "12x" << QList<int>{} << false;
    }
    void parsecells() {
        QFETCH(QString, text);
        QFETCH(QList<int>, cells);
        QFETCH(bool, ok);
        const std::string bytes = text.toStdString();
        const auto found = quality::parsecells(bytes);
        QCOMPARE(found.has_value(), ok);
        if (found) {
            QCOMPARE(QList<int>(found->begin(), found->end()), cells);
        }
    }
};

QTEST_GUILESS_MAIN(tst_gates)
#include "tst_gates.moc"
