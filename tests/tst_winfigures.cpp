// The figures of a level's room and of what its win does, on small hand-made boards whose
// figures were worked out by hand: what kind of change a click made, the turn-only clicks and
// the opening of a list of clicks, the interior and its emptiest rectangle, the floor a win
// never uses walled off, near-copies under a shift, and wins that keep off a tile.
#include "analysis.h"
#include "avoid.h"
#include "boards.h"
#include "cells.h"
#include "fixtureboards.h"
#include "interior.h"
#include "levelfile.h"
#include "nearcopy.h"
#include "winfigures.h"

#include <QTest>

namespace {

// A board with a wall round rows top to bottom and columns left to right, and the given codes
// inside it.
std::string room(int top, int left, int bottom, int right,
                 std::initializer_list<std::pair<int, char>> inside = {}) {
    std::string level(tiles::cellcount, '0');
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (row == top || row == bottom || column == left || column == right) {
                level[std::size_t(at(row, column))] = '1';
            }
        }
    }
    for (const auto& [cell, code] : inside) {
        level[std::size_t(cell)] = code;
    }
    return level;
}

// A room of 4 by 4 cells in the middle of the board, a cannon and an exit in its top row.
const std::string middleroom = room(7, 7, 12, 12, {{at(8, 8), '3'}, {at(8, 11), '6'}});

quality::cellset cellsof(std::initializer_list<int> cells) {
    quality::cellset set;
    for (const int cell : cells) {
        set.set(std::size_t(cell));
    }
    return set;
}

quality::cellset rectangles(std::initializer_list<std::array<int, 4>> boxes) {
    quality::cellset set;
    for (const auto& [top, left, bottom, right] : boxes) {
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                set.set(std::size_t(at(row, column)));
            }
        }
    }
    return set;
}

QList<int> listof(const quality::cellset& set) {
    QList<int> cells;
    for (int p = 0; p < tiles::cellcount; ++p) {
        if (set[std::size_t(p)]) {
            cells << p;
        }
    }
    return cells;
}

QList<int> span(int from, int to, int step = 1) {
    QList<int> cells;
    for (int p = from; p <= to; p += step) {
        cells << p;
    }
    return cells;
}

std::string shipped(const char* file) {
    return levelfile::readlevel(std::string(ZARPO_SOURCE_DIR "/levels/") + file).level;
}

} // namespace

Q_DECLARE_METATYPE(quality::cellset)

class tst_winfigures : public QObject {
    Q_OBJECT

private slots:
    void whataclickdid_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("railpull");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("turnonly");
        QTest::newRow("a rail pull") << "ki"
                                     << "ik" << true << "R" << false;
        QTest::newRow("the exit opened") << "306"
                                         << "307" << false << "O" << false;
        QTest::newRow("the exit opened through a one-pass") << "386"
                                                            << "317" << false << "O" << false;
        QTest::newRow("slime moved") << "3s0"
                                     << "30s" << false << "S" << false;
        QTest::newRow("slime and the box it met gone") << "3so"
                                                       << "300" << false << "S" << false;
        QTest::newRow("a mirror moved") << "3d0"
                                        << "30d" << false << "M" << false;
        QTest::newRow("two mirrors joined") << "3dc"
                                            << "30o" << false << "M" << false;
        QTest::newRow("a box moved") << "3o0"
                                     << "30o" << false << "B" << false;
        QTest::newRow("a wall cracked") << "3a"
                                        << "3b" << false << "C" << false;
        QTest::newRow("a wall broken") << "3b"
                                       << "30" << false << "C" << false;
        QTest::newRow("a cannon turned") << "32"
                                         << "33" << false << "T" << true;
        QTest::newRow("a cannon turned past a one-pass it closed") << "382"
                                                                   << "313" << false << "T" << true;
        QTest::newRow("a cannon turned through a path it flipped: no turn alone")
            << "3h2"
            << "3g3" << false << "T" << false;
        QTest::newRow("only a path flipped") << "3h0"
                                             << "3g0" << false << "P" << false;
        QTest::newRow("only a one-pass closed") << "380"
                                                << "310" << false << "X" << false;
        QTest::newRow("nothing changed") << "30"
                                         << "30" << false << "X" << false;
    }
    void whataclickdid() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, railpull);
        QFETCH(QString, kind);
        QFETCH(bool, turnonly);
        const std::string b = before.toStdString(), a = after.toStdString();
        QCOMPARE(QString(QChar(char(quality::classof(b, a, railpull)))), kind);
        QCOMPARE(quality::turnonly(b, a), turnonly);
    }

    void figuresofclicks_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("turnonly");
        QTest::addColumn<double>("turnshare");
        QTest::addColumn<int>("turnrun");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QList<int>>("touched");
        // Cell 21 turns 24 from down to right in three shots, which enter 22 to 24; 24 opens
        // the exit at 30 and wins through it.
        QTest::newRow("three turns, then the exit")
            << fixture::cannonchain << QList<int>{21, 21, 21, 24, 24} << 3 << 0.6 << 3
            << "AAAB/TTTO" << span(22, 30);
        // 24, turned left, turns 21 down; 21 fires down column 1 to the edge, changing nothing.
        QTest::newRow("a shot to the edge between turns")
            << fixture::cannonchain << QList<int>{21, 24, 21, 24} << 3 << 0.75 << 2 << "ABAB/TTXT"
            << span(21, 24) + span(41, 381, 20);
        QTest::newRow("a rail pull, then the shot into the open exit")
            << fixture::railpull << QList<int>{25, 25} << 0 << 0.0 << 0 << "AA/RX"
            << QList<int>{5, 20, 25};
        QTest::newRow("a turn past a one-pass")
            << drawn({"", " 38 4"}) << QList<int>{21} << 1 << 1.0 << 1 << "A/T" << span(22, 24);
        QTest::newRow("a turn through a path")
            << drawn({"", " 3h 4"}) << QList<int>{21} << 0 << 0.0 << 0 << "A/T" << span(22, 24);
        QTest::newRow("no clicks")
            << fixture::cannonchain << QList<int>{} << 0 << 0.0 << 0 << "" << QList<int>{};
    }
    void figuresofclicks() {
        QFETCH(std::string, level);
        QFETCH(QList<int>, clicks);
        QFETCH(int, turnonly);
        QFETCH(double, turnshare);
        QFETCH(int, turnrun);
        QFETCH(QString, opening);
        QFETCH(QList<int>, touched);
        const std::vector<std::int16_t> cells(clicks.begin(), clicks.end());
        const quality::winfigures w = quality::figuresofwin(level, cells);
        QCOMPARE(w.turnonly, turnonly);
        QCOMPARE(w.turnshare, turnshare);
        QCOMPARE(w.turnrun, turnrun);
        QCOMPARE(QString::fromStdString(w.opening), opening);
        QCOMPARE(listof(w.touched), touched);
    }

    // The analysis takes them over the win it prints.
    void theanalysistakesthemoverthewin() {
        const quality::figures f = quality::analyse(fixture::cannonchain);
        QCOMPARE(listof(f.win), (QList<int>{21, 21, 21, 24, 24}));
        QVERIFY(f.onwin);
        QCOMPARE(f.onwin->opening, std::string("AAAB/TTTO"));
        QCOMPARE(f.onwin->turnshare, 0.6);
        QVERIFY(!quality::analyse(fixture::nowin).onwin);
    }

    void theroom_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<int>("interior");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("emptyrect");
        QTest::addColumn<bool>("centred");
        // Margins of 7 all round; inside, 16 cells, two of them pieces; the empty rows below
        // the cannon and the exit make 3 by 4.
        QTest::newRow("a room in the middle") << middleroom << 16 << 2 << 0.125 << 12 << true;
        std::string gap = middleroom;
        gap[std::size_t(at(7, 9))] = '0';
        QTest::newRow("a gap in its wall lets the floor out") << gap << 2 << 2 << 1.0 << 0 << true;
        QTest::newRow("two columns left of the middle")
            << room(7, 5, 12, 10, {{at(8, 6), '3'}, {at(8, 9), '6'}}) << 16 << 2 << 0.125 << 12
            << false;
        QTest::newRow("margins one row apart")
            << room(6, 7, 12, 12, {{at(8, 8), '3'}, {at(8, 11), '6'}}) << 20 << 2 << 0.1 << 12
            << true;
        QTest::newRow("the board's own edge walled")
            << room(0, 0, 19, 19) << 324 << 0 << 0.0 << 324 << true;
        QTest::newRow("no wall: the pieces alone")
            << drawn({"3  6"}) << 2 << 2 << 1.0 << 0 << false;
        QTest::newRow("nothing but floor") << std::string(400, '0') << 0 << 0 << 0.0 << 0 << false;
    }
    void theroom() {
        QFETCH(std::string, level);
        QFETCH(int, interior);
        QFETCH(int, pieces);
        QFETCH(double, density);
        QFETCH(int, emptyrect);
        QFETCH(bool, centred);
        const quality::roomfigures r = quality::roomof(level);
        QCOMPARE(r.interior, interior);
        QCOMPARE(r.pieces, pieces);
        QCOMPARE(r.density, density);
        QCOMPARE(r.emptyrect, emptyrect);
        QCOMPARE(r.centred, centred);
    }

    void thelargestrectangle_data() {
        QTest::addColumn<quality::cellset>("cells");
        QTest::addColumn<QList<int>>("box"); // top, left, bottom, right; none: empty
        QTest::newRow("of two alike, the first in reading order")
            << rectangles({{2, 2, 3, 4}, {0, 10, 1, 12}}) << QList<int>{0, 10, 1, 12};
        QTest::newRow("the larger, wherever it is")
            << rectangles({{0, 10, 1, 12}, {5, 0, 7, 2}}) << QList<int>{5, 0, 7, 2};
        QTest::newRow("from one top-left cell, the wider")
            << rectangles({{0, 0, 1, 2}, {0, 0, 2, 1}}) << QList<int>{0, 0, 1, 2};
        QTest::newRow("none") << quality::cellset() << QList<int>{};
    }
    void thelargestrectangle() {
        QFETCH(quality::cellset, cells);
        QFETCH(QList<int>, box);
        const quality::rectangle r = quality::largestrectangle(cells);
        const QList<int> found =
            r.bottom < 0 ? QList<int>() : QList<int>({r.top, r.left, r.bottom, r.right});
        QCOMPARE(found, box);
    }

    void unusedfloorwalled_data() {
        QTest::addColumn<quality::cellset>("used");
        QTest::addColumn<QList<int>>("walled");
        QTest::addColumn<int>("rectangles");
        // Of the middle room's 14 floor cells, the 3 by 4 below the top row; the 2 left are
        // too few.
        QTest::newRow("nothing used")
            << quality::cellset() << listof(rectangles({{9, 8, 11, 11}})) << 1;
        QTest::newRow("a row used through the middle: no six in a rectangle")
            << rectangles({{10, 8, 10, 11}}) << QList<int>{} << 0;
        QTest::newRow("one corner used")
            << cellsof({at(9, 8)}) << listof(rectangles({{9, 9, 11, 11}})) << 1;
    }
    void unusedfloorwalled() {
        QFETCH(quality::cellset, used);
        QFETCH(QList<int>, walled);
        QFETCH(int, rectangles);
        const quality::walling w = quality::walledoff(middleroom, used);
        QList<int> made;
        for (int p = 0; p < tiles::cellcount; ++p) {
            if (w.level[std::size_t(p)] != middleroom[std::size_t(p)]) {
                QCOMPARE(w.level[std::size_t(p)], '1');
                made << p;
            }
        }
        QCOMPARE(made, walled);
        QCOMPARE(w.cells, int(walled.size()));
        QCOMPARE(w.rectangles, rectangles);
    }

    // The win is one shot along row 6 into the open exit. Unused, the floor above that row
    // and the two blocks below it beside column 8 are walled: the box the low cannon pushes
    // up column 8 stops under the wall in row 5, one board short of the nine there were.
    void walledboardscountthewalledlevel() {
        const std::string level = room(
            4, 4, 12, 14, {{at(6, 5), '3'}, {at(6, 13), '7'}, {at(9, 8), 'o'}, {at(11, 8), '2'}});
        const quality::figures f = quality::analyse(level);
        QCOMPARE(f.boards, 9L);
        QVERIFY(f.walled && f.walled->complete);
        QCOMPARE(f.walled->cells, 25 + 15 + 9);
        QCOMPARE(f.walled->rectangles, 3);
        QCOMPARE(f.walled->boards, 8L);
        QCOMPARE(f.walled->par, std::optional<int>(1));

        quality::options without;
        without.walled = false;
        QVERIFY(!quality::analyse(level, without).walled);
        // Nothing to wall: the level's own boards, with no second analysis.
        const quality::figures open = quality::analyse(fixture::railpull);
        QVERIFY(open.walled);
        QCOMPARE(open.walled->cells, 0);
        QCOMPARE(open.walled->boards, open.boards);
    }

    // Level 13 again with a second box, as level 35 once was: the exit, the box and two
    // cannons where level 13 has them, one row lower (each room is centred on its board), four
    // of the six pieces of level 13, the smaller. Moved elsewhere on the board, its fixed
    // cannons turned, it is the same near-copy.
    void nearcopiesunderthebestshift() {
        const std::string thirteen = shipped("LEVEL13.dat");
        const std::string twoboxes = std::string(6 * 20, '0') +
                                     "00000001111110000000"
                                     "00000001100010000000"
                                     "000000011o1010000000"
                                     "0000000600o510000000"
                                     "000000010g3110000000"
                                     "00000001050010000000"
                                     "00000001055010000000"
                                     "00000001111110000000" +
                                     std::string(6 * 20, '0');
        const quality::overlay rowlower = quality::bestshift(twoboxes, thirteen);
        QCOMPARE(rowlower.shared, 4);
        QCOMPARE(rowlower.smaller, 6);
        QCOMPARE(rowlower.rows, -1);
        QCOMPARE(rowlower.columns, 0);
        QVERIFY(quality::nearcopies(rowlower));

        // Thirteen's room, three rows up and two columns right, its cannons turned a quarter.
        std::string moved(400, '0');
        const std::string turn = "2345";
        for (int p = 0; p < 400; ++p) {
            const char code = thirteen[std::size_t(p)];
            if (code != '0') {
                const auto k = turn.find(code);
                moved[std::size_t(p - 3 * 20 + 2)] =
                    k == std::string::npos ? code : turn[(k + 1) % 4];
            }
        }
        const quality::overlay shifted = quality::bestshift(twoboxes, moved);
        QCOMPARE(shifted.shared, 4);
        QCOMPARE(shifted.rows, -4);
        QCOMPARE(shifted.columns, 2);
        QVERIFY(quality::nearcopies(shifted));

        // Three pieces are too few to tell, even all of them shared.
        const std::string three = drawn({"3  6", "", "   2"});
        QCOMPARE(quality::bestshift(three, three).shared, 3);
        QVERIFY(!quality::nearcopies(quality::bestshift(three, three)));
    }

    // The box in the exit's row is pushed up by the first click of the one win in three; the
    // cannon that then fires at the exit is never entered by a shot.
    void winsthatkeepoffatile_data() {
        QTest::addColumn<char>("code");
        QTest::addColumn<long>("limit");
        QTest::addColumn<int>("found");
        using a = quality::avoiding;
        QTest::newRow("the box every win pushes") << 'o' << 1000L << int(a::never);
        QTest::newRow("the exit every win opens") << '6' << 1000L << int(a::never);
        QTest::newRow("the cannon no shot meets") << '3' << 1000L << int(a::possible);
        QTest::newRow("a code the level does not hold") << 's' << 1000L << int(a::possible);
        QTest::newRow("too many boards to tell") << '3' << 1L << int(a::gaveup);
    }
    void winsthatkeepoffatile() {
        QFETCH(char, code);
        QFETCH(long, limit);
        QFETCH(int, found);
        QCOMPARE(int(quality::winavoiding(fixture::deeptrap, code, 3, limit)), found);
    }
};

QTEST_GUILESS_MAIN(tst_winfigures)
#include "tst_winfigures.moc"
