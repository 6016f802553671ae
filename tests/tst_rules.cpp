// The rules of the shot without a window: what each tile does to a shot that enters it, what
// a click on a cell does, and how a whole flight ends.

#include "boards.h"
#include "cells.h"
#include "flight.h"
#include "play.h"
#include "rules.h"
#include "tiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace rules {

// Readable names in failure messages.
char* toString(outcome o) {
    switch (o) {
    case outcome::goeson:
        return qstrdup("goeson");
    case outcome::stops:
        return qstrdup("stops");
    case outcome::won:
        return qstrdup("won");
    case outcome::badcode:
        return qstrdup("badcode");
    }
    return qstrdup(QByteArray::number(int(o)).prepend("outcome ").constData());
}

char* toString(flight::tick::kind k) {
    switch (k) {
    case flight::tick::kind::atedge:
        return qstrdup("atedge");
    case flight::tick::kind::baddirection:
        return qstrdup("baddirection");
    case flight::tick::kind::looped:
        return qstrdup("looped");
    case flight::tick::kind::entered:
        return qstrdup("entered");
    }
    return qstrdup(QByteArray::number(int(k)).prepend("tick ").constData());
}

char* toString(playresult::kind k) {
    switch (k) {
    case playresult::kind::nothing:
        return qstrdup("nothing");
    case playresult::kind::played:
        return qstrdup("played");
    case playresult::kind::won:
        return qstrdup("won");
    case playresult::kind::badcode:
        return qstrdup("badcode");
    }
    return qstrdup(QByteArray::number(int(k)).prepend("play ").constData());
}

} // namespace rules

Q_DECLARE_METATYPE(rules::outcome)
Q_DECLARE_METATYPE(rules::flight::tick::kind)
Q_DECLARE_METATYPE(rules::playresult::kind)

namespace {

namespace c = tiles::code;
using rules::outcome;
using kind = rules::flight::tick::kind;
using playkind = rules::playresult::kind;

constexpr const char* dirname[4] = {"up", "right", "down", "left"};

QByteArray bytes(const std::string& level) {
    return QByteArray::fromStdString(level);
}

// The cells a hit says it changed, in order: the cell entered, then the cell ahead of it.
QList<int> changedby(const rules::hitresult& hit, int p, int d) {
    QList<int> list;
    if (hit.changed) {
        list.append(p);
    }
    if (hit.changedahead) {
        list.append(rules::neighbours[std::size_t(p)][std::size_t(d)]);
    }
    return list;
}

QList<int> redrawnby(const rules::hitresult& hit) {
    return hit.redrawn >= 0 ? QList<int>{hit.redrawn} : QList<int>{};
}

QList<int> sorted(QList<int> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// A level with some cells overwritten.
std::string edited(std::string level, std::initializer_list<std::pair<int, char>> cells) {
    for (const auto& [cell, code] : cells) {
        level[static_cast<std::size_t>(cell)] = code;
    }
    return level;
}

// The cells where two levels differ, for failure messages.
QString differences(const std::string& actual, const std::string& expected) {
    QString text;
    if (actual.size() != expected.size()) {
        text += QStringLiteral("length %1, expected %2; ").arg(actual.size()).arg(expected.size());
    }
    const std::size_t common = std::min(actual.size(), expected.size());
    for (std::size_t k = 0; k < common; ++k) {
        if (actual[k] != expected[k]) {
            text += QStringLiteral("cell %1 holds '%2', expected '%3'; ")
                        .arg(k)
                        .arg(QChar(actual[k]))
                        .arg(QChar(expected[k]));
        }
    }
    return text;
}

#define COMPARE_LEVEL(actual, expected)                                                            \
    QVERIFY2((actual) == (expected), qPrintable(differences((actual), (expected))))

// A flight driven through its two halves, as the window drives it, but with a cap on the
// number of cells so that a loop the flight fails to see ends the test instead of hanging it.
struct flightend {
    kind how = kind::atedge;       // how the last tick went
    outcome last = outcome::stops; // for entered: stops, won or badcode
    std::int16_t shotpos = 0;
    long steps = 0; // cells entered
};

struct drivenflight {
    flightend end;
    bool capped = false;
    bool leftright = true; // every entered or looped tick named the cell the shot came from
};

drivenflight drive(std::string& level, rules::flight& f, std::int16_t pos, std::uint8_t dir,
                   long cap = 20000) {
    f.start(pos, dir);
    drivenflight driven;
    for (;;) {
        if (driven.end.steps >= cap) {
            driven.capped = true;
            return driven;
        }
        const std::int16_t from = f.shotpos;
        const rules::flight::tick t = f.move();
        driven.end.how = t.what;
        driven.end.shotpos = f.shotpos;
        if (t.what == kind::entered || t.what == kind::looped) {
            driven.leftright = driven.leftright && t.left == from;
        }
        if (t.what != kind::entered) {
            return driven;
        }
        ++driven.end.steps;
        driven.end.last = f.hit(level).result;
        if (driven.end.last != outcome::goeson) {
            return driven;
        }
    }
}

drivenflight drive(std::string& level, std::int16_t pos, std::uint8_t dir) {
    rules::flight f;
    return drive(level, f, pos, dir);
}

// A serpentine down the whole board, fill on its way: along a row, turned by two mirrors into
// the next row the other way, and so on down to a wall at the end of the bottom row. A cannon
// in the top left corner fires along it.
std::string serpentine(char fill) {
    std::string level(400, fill);
    for (int row = 0; row < 20; ++row) {
        if (row % 2 == 0) {
            level[std::size_t(at(row, 19))] = row < 19 ? c::ldmirror : c::wall;
            if (row > 0) {
                level[std::size_t(at(row, 0))] = c::rumirror;
            }
        } else {
            level[std::size_t(at(row, 19))] = c::lumirror;
            level[std::size_t(at(row, 0))] = row < 19 ? c::rdmirror : c::wall;
        }
    }
    level[0] = c::cannonright;
    return level;
}

// What is wrong with one hit, or nothing: the level keeps its length, exactly the cells the
// hit says it changed differ, they and the cell redrawn are the hit cell or its neighbour in
// the shot's direction, a changed neighbour is redrawn (the end of the shot redraws only the
// hit cell), and a shot that goes on has changed no cell but its own.
QString hitproblem(const std::string& before, const std::string& after, int p, int d,
                   const rules::hitresult& hit) {
    if (after.size() != before.size()) {
        return QStringLiteral("the level changed length");
    }
    const auto q = rules::neighbour(static_cast<std::int16_t>(p), static_cast<std::uint8_t>(d));
    const auto near = [&](int cell) { return cell == p || (q && cell == *q); };
    QList<int> differing;
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (after[k] != before[k]) {
            differing.append(int(k));
        }
    }
    if (hit.changedahead && !q) {
        return QStringLiteral("a change ahead, off the board");
    }
    const QList<int> changed = changedby(hit, p, d);
    if (sorted(changed) != differing) {
        return QStringLiteral("%1 cells differ, %2 reported")
            .arg(differing.size())
            .arg(changed.size());
    }
    if (hit.redrawn >= 0 && !near(hit.redrawn)) {
        return QStringLiteral("redrawn cell %1").arg(hit.redrawn);
    }
    if (hit.changedahead && hit.redrawn != *q) {
        return QStringLiteral("the cell ahead changed but is not redrawn");
    }
    if (hit.result == outcome::goeson && hit.changedahead) {
        return QStringLiteral("a shot that goes on changed the cell ahead");
    }
    if (hit.result == outcome::goeson && hit.shotdir > 3) {
        return QStringLiteral("goes on in direction %1").arg(hit.shotdir);
    }
    return {};
}

// The end of the unbroken run of rail from index, walking by row and column: the first cell
// past the run, or the last rail cell when the run reaches the edge (edge set).
struct runend {
    int cell;
    bool edge;
};

runend endofrun(const std::string& level, int index, char rail, int drow, int dcolumn) {
    int row = index / 20;
    int column = index % 20;
    while (level[static_cast<std::size_t>(row * 20 + column)] == rail) {
        const int nextrow = row + drow;
        const int nextcolumn = column + dcolumn;
        if (nextrow < 0 || nextrow > 19 || nextcolumn < 0 || nextcolumn > 19) {
            return {row * 20 + column, true};
        }
        row = nextrow;
        column = nextcolumn;
    }
    return {row * 20 + column, false};
}

} // namespace

class tst_rules : public QObject {
    Q_OBJECT

private slots:
    void neighbours_data();
    void neighbours();

    void tilequestions_data();
    void tilequestions();

    void plaintiles_data();
    void plaintiles();
    void mirrors_data();
    void mirrors();
    void pushes_data();
    void pushes();
    void shortlevels_data();
    void shortlevels();
    void hitsstayontheirowncells();
    void repeatedhits_data();
    void repeatedhits();

    void cannonsfire_data();
    void cannonsfire();
    void clicksthatdonothing_data();
    void clicksthatdonothing();
    void railpulls_data();
    void railpulls();
    void railpullsonrandomboards();

    void moves_data();
    void moves();
    void hitturnstheflight();
    void startforgetsthelastflight();
    void manyflightsandboardsendastheyshould();
    void flies_data();
    void flies();

    void plays_data();
    void plays();
};

// ---- Board geometry ------------------------------------------------------------------------

void tst_rules::neighbours_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("dir");
    QTest::addColumn<int>("expected"); // -1: off the board

    QTest::newRow("middle cell has a cell above") << at(10, 10) << 0 << at(9, 10);
    QTest::newRow("middle cell has a cell to its right") << at(10, 10) << 1 << at(10, 11);
    QTest::newRow("middle cell has a cell below") << at(10, 10) << 2 << at(11, 10);
    QTest::newRow("middle cell has a cell to its left") << at(10, 10) << 3 << at(10, 9);
    QTest::newRow("row 1 has the top row above") << at(1, 0) << 0 << at(0, 0);
    QTest::newRow("top row has nothing above") << at(0, 7) << 0 << -1;
    QTest::newRow("column 18 has column 19 to its right") << at(1, 18) << 1 << at(1, 19);
    QTest::newRow("column 19 has nothing to its right, not the next row") << at(1, 19) << 1 << -1;
    QTest::newRow("row 18 has the bottom row below") << at(18, 19) << 2 << at(19, 19);
    QTest::newRow("bottom row has nothing below") << at(19, 19) << 2 << -1;
    QTest::newRow("column 1 has column 0 to its left") << at(2, 1) << 3 << at(2, 0);
    QTest::newRow("column 0 has nothing to its left, not the row above") << at(2, 0) << 3 << -1;
    QTest::newRow("top left corner has nothing to its left") << 0 << 3 << -1;
}

void tst_rules::neighbours() {
    QFETCH(int, cell);
    QFETCH(int, dir);
    QFETCH(int, expected);

    const auto p = static_cast<std::int16_t>(cell);
    const auto d = static_cast<std::uint8_t>(dir);
    QCOMPARE(rules::offboard(p, d), expected < 0);
    const auto next = rules::neighbour(p, d);
    QCOMPARE(next.has_value(), expected >= 0);
    if (next) {
        QCOMPARE(int(*next), expected);
    }
}

// ---- The questions asked of a tile -------------------------------------------------------

// Each answer the rule book gives about a tile, held against what the rules do with that tile
// on a board: a click on it, a rail beside it, a shot into it with each code, or none, ahead.
void tst_rules::tilequestions_data() {
    QTest::addColumn<char>("tile");
    for (const tiles::tile& t : tiles::catalogue) {
        QTest::newRow(std::string(t.name).c_str()) << t.code;
    }
}

void tst_rules::tilequestions() {
    QFETCH(char, tile);
    const std::int16_t middle = std::int16_t(at(10, 10));
    const auto alone = [&] { return boardwith({{middle, tile}}); };

    // A click on the tile alone: a cannon fires its way, a rail pulls (nothing), else nothing.
    std::string board = alone();
    const rules::clickresult click = rules::click(board, middle);
    QCOMPARE(rules::takesclick(tile), click.action != rules::clickresult::kind::nothing);
    QCOMPARE(rules::fires(tile), click.action == rules::clickresult::kind::fire);
    if (rules::fires(tile)) {
        QCOMPARE(click.shotdir, rules::firedirection(tile));
    }
    QCOMPARE(rules::israil(tile), click.action == rules::clickresult::kind::railpull);
    QCOMPARE(rules::railof(tile) != nullptr, rules::israil(tile));

    // On each rail's line, forward and backward, a rail click pulls exactly its own cannons;
    // across the line, none.
    for (const rules::rail& r : rules::rails) {
        const bool rides = rules::ridden(tile) == &r;
        const auto cannons = rules::railcannons(r);
        QCOMPARE(std::count(cannons.begin(), cannons.end(), tile) == 1, rides);
        for (std::uint8_t d = 0; d < 4; ++d) {
            board = boardwith({{middle, r.code}, {rules::neighbours[middle][d], tile}});
            rules::click(board, middle);
            const bool along = d == r.forward || d == r.backward;
            QCOMPARE(board[std::size_t(middle)] != r.code, rides && along);
        }
        QCOMPARE(rules::railwith(tile) == &r, rides || rules::railof(tile) == &r);
    }
    QCOMPARE(rules::israilcannon(tile), rules::ridden(tile) != nullptr);

    // A shot into the tile from each side, with each code ahead of it or the edge.
    std::vector<std::optional<char>> aheads{std::nullopt};
    for (const tiles::tile& t : tiles::catalogue) {
        aheads.push_back(t.code);
    }
    bool turned = false; // a hit turned the tile into another code
    bool pushed = false; // a hit moved the tile on
    for (std::uint8_t d = 0; d < 4; ++d) {
        for (const std::optional<char> ahead : aheads) {
            // Against the edge, the tile stands in the row or column the shot leaves by.
            const std::int16_t cell = ahead ? middle
                                            : std::int16_t(at(d == rules::up     ? 0
                                                              : d == rules::down ? 19
                                                                                 : 10,
                                                              d == rules::left    ? 0
                                                              : d == rules::right ? 19
                                                                                  : 10));
            const std::int16_t next = rules::neighbours[std::size_t(cell)][d];
            QCOMPARE(next < 0, !ahead);
            board = ahead ? boardwith({{cell, tile}, {next, *ahead}}) : boardwith({{cell, tile}});
            const std::string before = board;
            const rules::hitresult hit = rules::hittile(board, cell, d);
            const char now = board[std::size_t(cell)];
            const std::optional<char> nowahead =
                next < 0 ? std::nullopt : std::optional<char>(board[std::size_t(next)]);
            const bool moved = now == c::floor && nowahead == tile && tile != c::floor;
            turned = turned || (now != tile && !moved && nowahead == ahead);
            pushed = pushed || moved;
            const rules::action does = rules::hitaction(tile, d, ahead);
            const QByteArray where = QByteArray("going ") + dirname[d] + ", ahead " +
                                     (ahead ? QByteArray(1, *ahead) : QByteArray("the edge"));
            // No action: the hit changed no cell and turned no shot.
            QVERIFY2((does == rules::action::none) ==
                         (board == before && (hit.shotdir == d || hit.result != outcome::goeson)),
                     where.constData());
            switch (does) {
            case rules::action::none:
                break;
            case rules::action::turncannon:
                QVERIFY(rules::isfixedcannon(tile));
                QCOMPARE(now, rules::fixedcannon((rules::firedirection(tile) + 1) % 4));
                break;
            case rules::action::openexit:
                QVERIFY(rules::isexit(now));
                QCOMPARE(rules::hits[static_cast<unsigned char>(now)][d].result, outcome::won);
                break;
            case rules::action::passonce:
                QCOMPARE(hit.result, outcome::goeson);
                QVERIFY(!rules::ispiece(now));
                break;
            case rules::action::crackwall:
                QCOMPARE(hit.result, outcome::stops);
                QVERIFY(now != tile && !rules::fires(now));
                break;
            case rules::action::turnshot:
                QVERIFY(rules::mirrorof(tile));
                QCOMPARE(now, tile);
                break;
            case rules::action::passpath:
                QCOMPARE(hit.result, outcome::goeson);
                QCOMPARE(hit.shotdir, d);
                QCOMPARE(rules::hits[static_cast<unsigned char>(now)][(d + 1) % 4].becomes, tile);
                break;
            case rules::action::pushmirror:
                QVERIFY2(rules::mirrorof(tile) && moved, where.constData());
                break;
            case rules::action::joinmirrors:
                QCOMPARE(ahead, std::optional<char>(rules::mirrorof(tile)->partner));
                QCOMPARE(now, c::floor);
                QCOMPARE(nowahead, std::optional<char>(c::box));
                break;
            case rules::action::pushbox:
                QVERIFY2(tile == c::box && moved, where.constData());
                break;
            case rules::action::pushslime:
                QVERIFY2(tile == c::slime && moved, where.constData());
                break;
            case rules::action::wipeslime:
                QCOMPARE(tile, c::slime);
                QCOMPARE(now, c::floor);
                QCOMPARE(nowahead, std::optional<char>(c::floor));
                break;
            case rules::action::pullrail:
                QFAIL("a hit pulls no rail");
            }
        }
    }
    QCOMPARE(rules::isfixedcannon(tile), rules::fires(tile) && turned);
    if (rules::isfixedcannon(tile)) {
        QCOMPARE(rules::fixedcannon(rules::firedirection(tile)), tile);
    }

    // The exits: a shot wins in the tile, or in what one hit leaves of it.
    board = alone();
    const bool winsnow = rules::hittile(board, middle, rules::up).result == outcome::won;
    const bool winsnext = rules::hittile(board, middle, rules::up).result == outcome::won;
    QCOMPARE(rules::isexit(tile), winsnow || winsnext);

    // The codes hit after hit turns the tile into, from any side: spent for good when a push
    // moves it on or the tile changes and none of those codes is the tile again.
    std::vector<char> reached;
    std::vector<char> todo{tile};
    while (!todo.empty()) {
        const char at = todo.back();
        todo.pop_back();
        for (std::uint8_t d = 0; d < 4; ++d) {
            board = boardwith({{middle, at}});
            rules::hittile(board, middle, d);
            const char now = board[std::size_t(middle)];
            if (now == c::floor && board[std::size_t(rules::neighbours[middle][d])] == at) {
                continue; // pushed on, not turned
            }
            if (now != at && std::find(reached.begin(), reached.end(), now) == reached.end()) {
                reached.push_back(now);
                todo.push_back(now);
            }
        }
    }
    const bool comesback = std::find(reached.begin(), reached.end(), tile) != reached.end();
    QCOMPARE(rules::ispiece(tile), tile != c::floor && tile != c::wall);
    QCOMPARE(rules::isspendable(tile),
             rules::ispiece(tile) && (pushed || (!reached.empty() && !comesback)));

    // The named sets of pieces.
    QCOMPARE(rules::ispiecebutrail(tile), rules::ispiece(tile) && !rules::israil(tile));
    QCOMPARE(rules::ispiecebutrailorexit(tile),
             rules::ispiecebutrail(tile) && !rules::isexit(tile));
}

// ---- hittile ---------------------------------------------------------------------------

void tst_rules::plaintiles_data() {
    QTest::addColumn<char>("tile");
    QTest::addColumn<int>("dir");
    QTest::addColumn<outcome>("result");
    QTest::addColumn<char>("becomes");
    QTest::addColumn<bool>("redraws");

    struct row {
        char tile;
        const char* shows;
        outcome result;
        char becomes;
        bool redraws;
    };
    // Tiles that act the same whichever way the shot comes.
    const row everyway[] = {
        {c::floor, "floor lets the shot through", outcome::goeson, c::floor, false},
        {c::wall, "wall stops the shot", outcome::stops, c::wall, false},
        {c::cannonup, "cannonup turns to cannonright", outcome::stops, c::cannonright, false},
        {c::cannonright, "cannonright turns to cannondown", outcome::stops, c::cannondown, false},
        {c::cannondown, "cannondown turns to cannonleft", outcome::stops, c::cannonleft, false},
        {c::cannonleft, "cannonleft turns to cannonup", outcome::stops, c::cannonup, false},
        {c::exit, "exit opens", outcome::stops, c::exitopen, false},
        {c::exitopen, "open exit wins", outcome::won, c::exitopen, false},
        {c::onepass, "onepass lets the shot through and turns to wall", outcome::goeson, c::wall,
         true},
        {c::twohitwall, "2hitwall cracks to 1hitwall", outcome::stops, c::onehitwall, false},
        {c::onehitwall, "1hitwall breaks to floor", outcome::stops, c::floor, false},
        {c::hrail, "hrail stops the shot", outcome::stops, c::hrail, false},
        {c::vrail, "vrail stops the shot", outcome::stops, c::vrail, false},
        {c::cannonrailu, "cannonrailu stops the shot unturned", outcome::stops, c::cannonrailu,
         false},
        {c::cannonraild, "cannonraild stops the shot unturned", outcome::stops, c::cannonraild,
         false},
        {c::cannonrailr, "cannonrailr stops the shot unturned", outcome::stops, c::cannonrailr,
         false},
        {c::cannonraill, "cannonraill stops the shot unturned", outcome::stops, c::cannonraill,
         false},
        {'x', "unknown code x is a bad code", outcome::badcode, 'x', false},
        {'A', "upper case A is a bad code", outcome::badcode, 'A', false},
        {'9', "digit 9 is a bad code", outcome::badcode, '9', false},
        {'p', "letter p after box is a bad code", outcome::badcode, 'p', false},
        {'\0', "zero byte is a bad code", outcome::badcode, '\0', false},
    };
    for (const row& r : everyway) {
        for (int d = 0; d < 4; ++d) {
            QTest::addRow("%s, going %s", r.shows, dirname[d])
                << r.tile << d << r.result << r.becomes << r.redraws;
        }
    }

    // Paths let a shot along them through and switch; a shot across them stops.
    QTest::newRow("vpath passes a shot going up and turns to hpath")
        << c::vpath << 0 << outcome::goeson << c::hpath << true;
    QTest::newRow("vpath passes a shot going down and turns to hpath")
        << c::vpath << 2 << outcome::goeson << c::hpath << true;
    QTest::newRow("vpath stops a shot going right")
        << c::vpath << 1 << outcome::stops << c::vpath << false;
    QTest::newRow("vpath stops a shot going left")
        << c::vpath << 3 << outcome::stops << c::vpath << false;
    QTest::newRow("hpath passes a shot going right and turns to vpath")
        << c::hpath << 1 << outcome::goeson << c::vpath << true;
    QTest::newRow("hpath passes a shot going left and turns to vpath")
        << c::hpath << 3 << outcome::goeson << c::vpath << true;
    QTest::newRow("hpath stops a shot going up")
        << c::hpath << 0 << outcome::stops << c::hpath << false;
    QTest::newRow("hpath stops a shot going down")
        << c::hpath << 2 << outcome::stops << c::hpath << false;
}

void tst_rules::plaintiles() {
    QFETCH(char, tile);
    QFETCH(int, dir);
    QFETCH(outcome, result);
    QFETCH(char, becomes);
    QFETCH(bool, redraws);

    // Floor all round: a tile that wrongly pushes or spreads shows as a changed neighbour.
    const int p = at(10, 10);
    const std::string before = boardwith({{p, tile}});
    std::string level = before;
    const rules::hitresult hit = rules::hittile(level, p, static_cast<std::uint8_t>(dir));

    QCOMPARE(hit.result, result);
    if (result == outcome::goeson) {
        QCOMPARE(int(hit.shotdir), dir);
    }
    const bool changes = becomes != tile;
    QCOMPARE(changedby(hit, p, dir), changes ? QList<int>{p} : QList<int>{});
    QCOMPARE(redrawnby(hit), redraws ? QList<int>{p} : QList<int>{});
    COMPARE_LEVEL(level, edited(before, {{p, becomes}}));
}

void tst_rules::mirrors_data() {
    QTest::addColumn<char>("mirror");
    QTest::addColumn<int>("dir");
    QTest::addColumn<int>("turnsto"); // -1: the shot pushes the mirror

    QTest::newRow("lumirror is pushed by a shot going up") << c::lumirror << 0 << -1;
    QTest::newRow("lumirror turns a shot going right up") << c::lumirror << 1 << 0;
    QTest::newRow("lumirror turns a shot going down left") << c::lumirror << 2 << 3;
    QTest::newRow("lumirror is pushed by a shot going left") << c::lumirror << 3 << -1;

    QTest::newRow("rdmirror turns a shot going up right") << c::rdmirror << 0 << 1;
    QTest::newRow("rdmirror is pushed by a shot going right") << c::rdmirror << 1 << -1;
    QTest::newRow("rdmirror is pushed by a shot going down") << c::rdmirror << 2 << -1;
    QTest::newRow("rdmirror turns a shot going left down") << c::rdmirror << 3 << 2;

    QTest::newRow("rumirror is pushed by a shot going up") << c::rumirror << 0 << -1;
    QTest::newRow("rumirror is pushed by a shot going right") << c::rumirror << 1 << -1;
    QTest::newRow("rumirror turns a shot going down right") << c::rumirror << 2 << 1;
    QTest::newRow("rumirror turns a shot going left up") << c::rumirror << 3 << 0;

    QTest::newRow("ldmirror turns a shot going up left") << c::ldmirror << 0 << 3;
    QTest::newRow("ldmirror turns a shot going right down") << c::ldmirror << 1 << 2;
    QTest::newRow("ldmirror is pushed by a shot going down") << c::ldmirror << 2 << -1;
    QTest::newRow("ldmirror is pushed by a shot going left") << c::ldmirror << 3 << -1;
}

void tst_rules::mirrors() {
    QFETCH(char, mirror);
    QFETCH(int, dir);
    QFETCH(int, turnsto);

    const int p = at(10, 10);
    const std::string before = boardwith({{p, mirror}});
    std::string level = before;
    const rules::hitresult hit = rules::hittile(level, p, static_cast<std::uint8_t>(dir));

    if (turnsto >= 0) {
        QCOMPARE(hit.result, outcome::goeson);
        QCOMPARE(int(hit.shotdir), turnsto);
        QCOMPARE(changedby(hit, p, dir), QList<int>{});
        QCOMPARE(redrawnby(hit), QList<int>{});
        COMPARE_LEVEL(level, before);
    } else {
        // Floor beyond: the mirror slides one cell the way the shot went.
        constexpr int step[4] = {-20, 1, 20, -1}; // up, right, down, left
        const int q = p + step[dir];
        QCOMPARE(hit.result, outcome::stops);
        QCOMPARE(changedby(hit, p, dir), (QList<int>{p, q}));
        QCOMPARE(redrawnby(hit), QList<int>{q});
        COMPARE_LEVEL(level, edited(before, {{p, c::floor}, {q, mirror}}));
    }
}

void tst_rules::pushes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QList<int>>("redrawn");
    QTest::addColumn<QByteArray>("after");

    const int p = at(10, 10);
    const int above = at(9, 10);
    const int right = at(10, 11);
    const int below = at(11, 10);
    const int left = at(10, 9);

    const auto row = [](const char* name, const std::string& before, int cell, int dir,
                        QList<int> changed, QList<int> redrawn, const std::string& after) {
        QTest::newRow(name) << bytes(before) << cell << dir << changed << redrawn << bytes(after);
    };
    const auto unchanged = [&](const char* name, const std::string& before, int cell, int dir,
                               QList<int> redrawn) {
        row(name, before, cell, dir, {}, redrawn, before);
    };

    // Mirrors.
    {
        const std::string b = boardwith({{p, c::lumirror}, {above, c::rdmirror}});
        row("lumirror meeting rdmirror above makes a box", b, p, 0, {above, p}, {above},
            edited(b, {{above, c::box}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::rdmirror}, {right, c::lumirror}});
        row("rdmirror meeting lumirror to the right makes a box", b, p, 1, {right, p}, {right},
            edited(b, {{right, c::box}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::rumirror}, {right, c::ldmirror}});
        row("rumirror meeting ldmirror to the right makes a box", b, p, 1, {right, p}, {right},
            edited(b, {{right, c::box}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::ldmirror}, {below, c::rumirror}});
        row("ldmirror meeting rumirror below makes a box", b, p, 2, {below, p}, {below},
            edited(b, {{below, c::box}, {p, c::floor}}));
    }
    unchanged("lumirror against another lumirror stays",
              boardwith({{p, c::lumirror}, {left, c::lumirror}}), p, 3, {left});
    unchanged("lumirror against rumirror, not its partner, stays",
              boardwith({{p, c::lumirror}, {above, c::rumirror}}), p, 0, {above});
    unchanged("rdmirror against a wall stays", boardwith({{p, c::rdmirror}, {below, c::wall}}), p,
              2, {below});
    unchanged("ldmirror against a box stays", boardwith({{p, c::ldmirror}, {left, c::box}}), p, 3,
              {left});
    unchanged("lumirror in the top row is not pushed off the board",
              boardwith({{at(0, 5), c::lumirror}}), at(0, 5), 0, {});
    unchanged("rdmirror in column 19 is not pushed into the next row",
              boardwith({{at(10, 19), c::rdmirror}}), at(10, 19), 1, {});
    unchanged("ldmirror in column 0 is not pushed into the row above",
              boardwith({{at(10, 0), c::ldmirror}}), at(10, 0), 3, {});
    unchanged("ldmirror in the bottom row is not pushed off the board",
              boardwith({{at(19, 19), c::ldmirror}}), at(19, 19), 2, {});

    // Boxes.
    {
        const std::string b = boardwith({{p, c::box}});
        row("box slides up onto floor", b, p, 0, {p, above}, {above},
            edited(b, {{p, c::floor}, {above, c::box}}));
        row("box slides left onto floor", b, p, 3, {p, left}, {left},
            edited(b, {{p, c::floor}, {left, c::box}}));
    }
    unchanged("box against a wall stays", boardwith({{p, c::box}, {right, c::wall}}), p, 1, {});
    unchanged("box against another box stays", boardwith({{p, c::box}, {below, c::box}}), p, 2, {});
    unchanged("box against a mirror stays", boardwith({{p, c::box}, {above, c::lumirror}}), p, 0,
              {});
    unchanged("box in the top row is not pushed off the board", boardwith({{at(0, 0), c::box}}),
              at(0, 0), 0, {});
    unchanged("box in column 19 is not pushed into the next row", boardwith({{at(10, 19), c::box}}),
              at(10, 19), 1, {});
    unchanged("box in column 0 is not pushed into the row above", boardwith({{at(10, 0), c::box}}),
              at(10, 0), 3, {});
    unchanged("box in the bottom row is not pushed off the board",
              boardwith({{at(19, 15), c::box}}), at(19, 15), 2, {});

    // Slime.
    {
        const std::string b = boardwith({{p, c::slime}});
        row("slime slides down onto floor", b, p, 2, {p, below}, {below},
            edited(b, {{p, c::floor}, {below, c::slime}}));
    }
    {
        const std::string b = boardwith({{p, c::slime}, {right, c::wall}});
        row("slime and a wall vanish together", b, p, 1, {right, p}, {right},
            edited(b, {{right, c::floor}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::slime}, {above, c::box}});
        row("slime and a box vanish together", b, p, 0, {above, p}, {above},
            edited(b, {{above, c::floor}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::slime}, {left, c::exitopen}});
        row("slime takes an open exit with it", b, p, 3, {left, p}, {left},
            edited(b, {{left, c::floor}, {p, c::floor}}));
    }
    {
        const std::string b = boardwith({{p, c::slime}, {below, c::slime}});
        row("two slimes vanish together", b, p, 2, {below, p}, {below},
            edited(b, {{below, c::floor}, {p, c::floor}}));
    }
    // Walls where a wrapped push would land, so that a wrap shows as a vanished wall.
    unchanged("slime in column 19 does not eat into the next row",
              boardwith({{at(10, 19), c::slime}}, c::wall), at(10, 19), 1, {});
    unchanged("slime in column 0 does not eat into the row above",
              boardwith({{at(10, 0), c::slime}}, c::wall), at(10, 0), 3, {});
    unchanged("slime in the top row is not pushed off the board",
              boardwith({{at(0, 10), c::slime}}, c::wall), at(0, 10), 0, {});
    unchanged("slime in the bottom corner is not pushed off the board",
              boardwith({{at(19, 19), c::slime}}, c::wall), at(19, 19), 2, {});
}

void tst_rules::pushes() {
    QFETCH(QByteArray, before);
    QFETCH(int, p);
    QFETCH(int, dir);
    QFETCH(QList<int>, changed);
    QFETCH(QList<int>, redrawn);
    QFETCH(QByteArray, after);

    std::string level = before.toStdString();
    const rules::hitresult hit = rules::hittile(level, p, static_cast<std::uint8_t>(dir));

    QCOMPARE(hit.result, outcome::stops);
    QCOMPARE(sorted(changedby(hit, p, dir)), sorted(changed));
    QCOMPARE(redrawnby(hit), redrawn);
    COMPARE_LEVEL(level, after.toStdString());
}

void tst_rules::shortlevels_data() {
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("dir");
    QTest::addColumn<outcome>("result");

    const int p = at(10, 10);
    // A level that ends just after cell p: its neighbours right and below do not exist.
    const auto endingat = [&](char code) {
        std::string level(static_cast<std::size_t>(p + 1), c::floor);
        level[static_cast<std::size_t>(p)] = code;
        return bytes(level);
    };

    QTest::newRow("cell past the end of a short level is a bad code")
        << QByteArray("0000") << 10 << 1 << outcome::badcode;
    QTest::newRow("cell before the first is a bad code")
        << bytes(board({})) << -1 << 3 << outcome::badcode;
    QTest::newRow("box is not pushed past the end of the level")
        << endingat(c::box) << p << 2 << outcome::stops;
    QTest::newRow("slime is not pushed past the end of the level")
        << endingat(c::slime) << p << 1 << outcome::stops;
    QTest::newRow("rdmirror is not pushed past the end of the level")
        << endingat(c::rdmirror) << p << 2 << outcome::stops;
    QTest::newRow("rumirror is not pushed past the end of the level")
        << endingat(c::rumirror) << p << 1 << outcome::stops;
}

void tst_rules::shortlevels() {
    QFETCH(QByteArray, level);
    QFETCH(int, p);
    QFETCH(int, dir);
    QFETCH(outcome, result);

    const std::string before = level.toStdString();
    std::string datafile = before;
    const rules::hitresult hit = rules::hittile(datafile, p, static_cast<std::uint8_t>(dir));

    QCOMPARE(hit.result, result);
    QCOMPARE(changedby(hit, p, dir), QList<int>{});
    COMPARE_LEVEL(datafile, before);
}

void tst_rules::hitsstayontheirowncells() {
    // Every tile in every cell, hit from every side, next to each kind of neighbour: a push
    // at the edge must not wrap into another row or leave the board.
    std::string codes;
    for (const tiles::tile& t : tiles::catalogue) {
        codes += t.code;
    }
    codes += 'x';
    const std::string neighbours = "01cdefos7";
    for (const char code : codes) {
        for (const char fill : neighbours) {
            std::string before(400, fill);
            for (int p = 0; p < 400; ++p) {
                before[static_cast<std::size_t>(p)] = code;
                for (int d = 0; d < 4; ++d) {
                    std::string level = before;
                    const rules::hitresult hit = rules::hittile(level, static_cast<std::int16_t>(p),
                                                                static_cast<std::uint8_t>(d));
                    QString problem = hitproblem(before, level, p, d, hit);
                    if (problem.isEmpty() && tiles::istilecode(code) &&
                        hit.result == outcome::badcode) {
                        problem = QStringLiteral("a tile code is a bad code");
                    }
                    if (!problem.isEmpty()) {
                        QFAIL(qPrintable(QStringLiteral("'%1' in cell %2 among '%3', going %4: %5")
                                             .arg(QChar(code))
                                             .arg(p)
                                             .arg(QChar(fill))
                                             .arg(dirname[d])
                                             .arg(problem)));
                    }
                }
                before[static_cast<std::size_t>(p)] = fill;
            }
        }
    }
}

void tst_rules::repeatedhits_data() {
    QTest::addColumn<char>("tile");
    QTest::addColumn<QList<int>>("dirs");     // the direction of each shot in turn
    QTest::addColumn<QByteArray>("codes");    // the cell's code after each shot
    QTest::addColumn<QByteArray>("outcomes"); // g goes on, s stops, w won

    QTest::newRow("a cannon hit four times faces its first way again")
        << c::cannonup << QList<int>{1, 1, 1, 1} << QByteArray("3452") << QByteArray("ssss");
    QTest::newRow("a 2hitwall takes two hits to vanish")
        << c::twohitwall << QList<int>{2, 2} << QByteArray("b0") << QByteArray("ss");
    QTest::newRow("a vpath passed vertically, then horizontally, switches back")
        << c::vpath << QList<int>{0, 1, 2} << QByteArray("hgh") << QByteArray("ggg");
    QTest::newRow("a switched path stops a shot across it and stays")
        << c::vpath << QList<int>{2, 2, 1} << QByteArray("hhg") << QByteArray("gsg");
    QTest::newRow("an exit opened by one shot is won by the next")
        << c::exit << QList<int>{3, 3} << QByteArray("77") << QByteArray("sw");
    QTest::newRow("a onepass lets one shot through, then is a wall")
        << c::onepass << QList<int>{1, 1} << QByteArray("11") << QByteArray("gs");
}

void tst_rules::repeatedhits() {
    QFETCH(char, tile);
    QFETCH(QList<int>, dirs);
    QFETCH(QByteArray, codes);
    QFETCH(QByteArray, outcomes);
    const int p = at(10, 10);
    std::string level = boardwith({{p, tile}});
    for (int k = 0; k < dirs.size(); ++k) {
        const rules::hitresult hit =
            rules::hittile(level, static_cast<std::int16_t>(p), static_cast<std::uint8_t>(dirs[k]));
        const char got = hit.result == outcome::goeson ? 'g'
                         : hit.result == outcome::won  ? 'w'
                                                       : 's';
        QCOMPARE(got, outcomes[k]);
        QCOMPARE(level[std::size_t(p)], codes[k]);
    }
}

// ---- click -------------------------------------------------------------------------------

void tst_rules::cannonsfire_data() {
    QTest::addColumn<char>("cannon");
    QTest::addColumn<int>("dir");

    QTest::newRow("cannonup fires up") << c::cannonup << 0;
    QTest::newRow("cannonright fires right") << c::cannonright << 1;
    QTest::newRow("cannondown fires down") << c::cannondown << 2;
    QTest::newRow("cannonleft fires left") << c::cannonleft << 3;
    QTest::newRow("cannonrailu fires up") << c::cannonrailu << 0;
    QTest::newRow("cannonraild fires down") << c::cannonraild << 2;
    QTest::newRow("cannonrailr fires right") << c::cannonrailr << 1;
    QTest::newRow("cannonraill fires left") << c::cannonraill << 3;
}

void tst_rules::cannonsfire() {
    QFETCH(char, cannon);
    QFETCH(int, dir);

    // Rails all round: firing a rail cannon must not pull it anywhere.
    const int p = at(10, 10);
    const std::string before = boardwith({{p, cannon},
                                          {p - 1, c::hrail},
                                          {p + 1, c::hrail},
                                          {p - 20, c::vrail},
                                          {p + 20, c::vrail}});
    std::string level = before;
    const rules::clickresult click = rules::click(level, p);

    QCOMPARE(click.action, rules::clickresult::kind::fire);
    QCOMPARE(int(click.shotdir), dir);
    QCOMPARE(int(click.shotpos), p);
    QCOMPARE(listof(click.redrawn), QList<int>{});
    COMPARE_LEVEL(level, before);
}

void tst_rules::clicksthatdonothing_data() {
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<int>("index");

    // Rail cannons either side of the clicked cell, to tempt a wrong pull.
    const int p = at(10, 10);
    const auto around = [&](char code) {
        return bytes(boardwith({{p, code},
                                {p - 1, c::cannonraild},
                                {p + 1, c::cannonrailu},
                                {p - 20, c::cannonrailr},
                                {p + 20, c::cannonraill}}));
    };
    QTest::newRow("floor does nothing") << around(c::floor) << p;
    QTest::newRow("wall does nothing") << around(c::wall) << p;
    QTest::newRow("exit does nothing") << around(c::exit) << p;
    QTest::newRow("open exit does nothing") << around(c::exitopen) << p;
    QTest::newRow("onepass does nothing") << around(c::onepass) << p;
    QTest::newRow("2hitwall does nothing") << around(c::twohitwall) << p;
    QTest::newRow("mirror does nothing") << around(c::lumirror) << p;
    QTest::newRow("path does nothing") << around(c::vpath) << p;
    QTest::newRow("box does nothing") << around(c::box) << p;
    QTest::newRow("slime does nothing") << around(c::slime) << p;
    QTest::newRow("bad code does nothing") << around('x') << p;
    QTest::newRow("cell past the end of a short level does nothing") << QByteArray("ii") << 5;
    QTest::newRow("cell before the first does nothing") << around(c::hrail) << -1;
}

void tst_rules::clicksthatdonothing() {
    QFETCH(QByteArray, level);
    QFETCH(int, index);

    const std::string before = level.toStdString();
    std::string datafile = before;
    const rules::clickresult click = rules::click(datafile, static_cast<std::int16_t>(index));

    QCOMPARE(click.action, rules::clickresult::kind::nothing);
    QCOMPARE(int(click.shotpos), index);
    QCOMPARE(listof(click.redrawn), QList<int>{});
    COMPARE_LEVEL(datafile, before);
}

void tst_rules::railpulls_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QList<int>>("redrawn");
    QTest::addColumn<int>("shotpos");

    const auto row = [](const char* name, const std::string& before, int index,
                        const std::string& after, QList<int> redrawn, int shotpos) {
        QTest::newRow(name) << bytes(before) << index << bytes(after) << redrawn << shotpos;
    };

    // Horizontal rails, in row 3.
    row("cannon to the right slides onto the clicked rail", board({"", "", "", "1iik1"}), at(3, 1),
        board({"", "", "", "1kii1"}), {at(3, 3), at(3, 1)}, at(3, 1));
    row("cannon to the left slides in from the left", board({"", "", "", "1li1"}), at(3, 2),
        board({"", "", "", "1il1"}), {at(3, 1), at(3, 2)}, at(3, 1));
    row("cannon comes the whole length of the rail", board({"", "", "", "1iiiik1"}), at(3, 1),
        board({"", "", "", "1kiiii1"}), {at(3, 5), at(3, 1)}, at(3, 1));
    row("click in the middle of a rail pulls to the clicked cell", board({"", "", "", "1iiiik1"}),
        at(3, 3), board({"", "", "", "1iikii1"}), {at(3, 5), at(3, 3)}, at(3, 3));
    row("floor between rail and cannon stops the pull", board({"", "", "", "1ii0k1"}), at(3, 1),
        board({"", "", "", "1ii0k1"}), {}, at(3, 0));
    row("cannon to the right is pulled before the one to the left", board({"", "", "", "1lik1"}),
        at(3, 2), board({"", "", "", "1lki1"}), {at(3, 3), at(3, 2)}, at(3, 2));
    row("only the nearer of two cannons to the right moves", board({"", "", "", "1ikk1"}), at(3, 1),
        board({"", "", "", "1kik1"}), {at(3, 2), at(3, 1)}, at(3, 1));
    row("only the nearer of two cannons to the left moves", board({"", "", "", "1kki1"}), at(3, 3),
        board({"", "", "", "1kik1"}), {at(3, 2), at(3, 3)}, at(3, 2));
    row("crossways rail cannon is not pulled along a horizontal rail", board({"", "", "", "1iim1"}),
        at(3, 1), board({"", "", "", "1iim1"}), {}, at(3, 0));
    row("fixed cannon is not pulled along a rail", board({"", "", "", "2ii3"}), at(3, 1),
        board({"", "", "", "2ii3"}), {}, at(3, 0));
    row("rail reaching column 19 does not pull from the next row",
        boardwith({{at(0, 17), c::hrail},
                   {at(0, 18), c::hrail},
                   {at(0, 19), c::hrail},
                   {at(1, 0), c::cannonrailu}}),
        at(0, 17),
        boardwith({{at(0, 17), c::hrail},
                   {at(0, 18), c::hrail},
                   {at(0, 19), c::hrail},
                   {at(1, 0), c::cannonrailu}}),
        {}, at(0, 16));
    row("rail reaching column 0 does not pull from the row above",
        boardwith({{at(0, 19), c::cannonraild}, {at(1, 0), c::hrail}, {at(1, 1), c::hrail}}),
        at(1, 1),
        boardwith({{at(0, 19), c::cannonraild}, {at(1, 0), c::hrail}, {at(1, 1), c::hrail}}), {},
        at(1, 0));

    // Vertical rails, in column 10.
    const int col = at(5, 10);
    row("cannon above slides down onto the clicked rail",
        boardwith({{col - 60, c::wall},
                   {col - 40, c::cannonraill},
                   {col - 20, c::vrail},
                   {col, c::vrail},
                   {col + 20, c::wall}}),
        col,
        boardwith({{col - 60, c::wall},
                   {col - 40, c::vrail},
                   {col - 20, c::vrail},
                   {col, c::cannonraill},
                   {col + 20, c::wall}}),
        {col - 40, col}, col - 40);
    row("cannon below slides up onto the clicked rail",
        boardwith({{col - 20, c::wall},
                   {col, c::vrail},
                   {col + 20, c::vrail},
                   {col + 40, c::cannonrailr}}),
        col,
        boardwith({{col - 20, c::wall},
                   {col, c::cannonrailr},
                   {col + 20, c::vrail},
                   {col + 40, c::vrail}}),
        {col + 40, col}, col);
    row("cannon below is pulled before the one above",
        boardwith({{col - 20, c::cannonraill}, {col, c::vrail}, {col + 20, c::cannonrailr}}), col,
        boardwith({{col - 20, c::cannonraill}, {col, c::cannonrailr}, {col + 20, c::vrail}}),
        {col + 20, col}, col);
    row("crossways rail cannon is not pulled along a vertical rail",
        boardwith({{col - 20, c::wall}, {col, c::vrail}, {col + 20, c::cannonrailu}}), col,
        boardwith({{col - 20, c::wall}, {col, c::vrail}, {col + 20, c::cannonrailu}}), {},
        col - 20);
    row("run down to the bottom row still pulls from above",
        boardwith({{at(17, 10), c::cannonraill},
                   {at(18, 10), c::vrail},
                   {at(19, 10), c::vrail},
                   {at(0, 10), c::cannonrailr}}),
        at(19, 10),
        boardwith({{at(17, 10), c::vrail},
                   {at(18, 10), c::vrail},
                   {at(19, 10), c::cannonraill},
                   {at(0, 10), c::cannonrailr}}),
        {at(17, 10), at(19, 10)}, at(17, 10));
    row("run up to the top row ends there",
        boardwith({{at(0, 10), c::vrail}, {at(1, 10), c::vrail}, {at(19, 10), c::cannonraill}}),
        at(1, 10),
        boardwith({{at(0, 10), c::vrail}, {at(1, 10), c::vrail}, {at(19, 10), c::cannonraill}}), {},
        at(0, 10));

    // A level too short for the walk's next cell.
    row("rail at the end of a short level pulls nothing", std::string("1ii"), 1, std::string("1ii"),
        {}, 0);
}

void tst_rules::railpulls() {
    QFETCH(QByteArray, before);
    QFETCH(int, index);
    QFETCH(QByteArray, after);
    QFETCH(QList<int>, redrawn);
    QFETCH(int, shotpos);

    std::string level = before.toStdString();
    const rules::clickresult click = rules::click(level, static_cast<std::int16_t>(index));

    QCOMPARE(click.action, rules::clickresult::kind::railpull);
    QCOMPARE(listof(click.redrawn), redrawn);
    QCOMPARE(int(click.shotpos), shotpos);
    COMPARE_LEVEL(level, after.toStdString());
}

void tst_rules::railpullsonrandomboards() {
    // Boards thick with rails and rail cannons of both kinds. The expected pull is worked out
    // by row and column: the cannon of the rail's kinds right after the unbroken run from the
    // clicked cell, forward first, then backward.
    std::mt19937 random(1234567);
    const std::string mix = "iiiiijjjjjklmn01";
    for (int round = 0; round < 200; ++round) {
        std::string before(400, c::floor);
        for (char& cell : before) {
            cell = mix[random() % mix.size()];
        }
        for (int index = 0; index < 400; ++index) {
            const char rail = before[static_cast<std::size_t>(index)];
            if (rail != c::hrail && rail != c::vrail) {
                continue;
            }
            const bool across = rail == c::hrail;
            const char first = across ? c::cannonrailu : c::cannonraill;
            const char second = across ? c::cannonraild : c::cannonrailr;
            const auto cannonat = [&](runend end) {
                const char code = before[static_cast<std::size_t>(end.cell)];
                return !end.edge && (code == first || code == second);
            };
            const runend ahead = endofrun(before, index, rail, across ? 0 : 1, across ? 1 : 0);
            const runend behind = endofrun(before, index, rail, across ? 0 : -1, across ? -1 : 0);

            std::string expected = before;
            QList<int> redrawn;
            int shotpos = behind.cell;
            const runend* pulled = cannonat(ahead) ? &ahead : cannonat(behind) ? &behind : nullptr;
            if (pulled) {
                expected[static_cast<std::size_t>(pulled->cell)] = rail;
                expected[static_cast<std::size_t>(index)] =
                    before[static_cast<std::size_t>(pulled->cell)];
                redrawn = {pulled->cell, index};
                if (pulled == &ahead) {
                    shotpos = index;
                }
            }

            std::string level = before;
            const rules::clickresult click = rules::click(level, static_cast<std::int16_t>(index));
            const bool right = click.action == rules::clickresult::kind::railpull &&
                               listof(click.redrawn) == redrawn && click.shotpos == shotpos &&
                               level == expected;
            if (!right) {
                QFAIL(qPrintable(QStringLiteral("round %1, click on '%2' in cell %3: redrawn %4 "
                                                "(expected %5), shotpos %6 (expected %7); %8")
                                     .arg(round)
                                     .arg(QChar(rail))
                                     .arg(index)
                                     .arg(listof(click.redrawn).size())
                                     .arg(redrawn.size())
                                     .arg(click.shotpos)
                                     .arg(shotpos)
                                     .arg(differences(level, expected))));
            }
        }
    }
}

// ---- flight ------------------------------------------------------------------------------

void tst_rules::moves_data() {
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("dir");
    QTest::addColumn<kind>("what");
    QTest::addColumn<int>("shotpos");

    const int p = at(10, 10);
    QTest::newRow("up from the middle") << p << 0 << kind::entered << at(9, 10);
    QTest::newRow("right from the middle") << p << 1 << kind::entered << at(10, 11);
    QTest::newRow("down from the middle") << p << 2 << kind::entered << at(11, 10);
    QTest::newRow("left from the middle") << p << 3 << kind::entered << at(10, 9);
    QTest::newRow("right from column 18 reaches column 19")
        << at(4, 18) << 1 << kind::entered << at(4, 19);
    QTest::newRow("up from the top row ends at the edge")
        << at(0, 5) << 0 << kind::atedge << at(0, 5);
    QTest::newRow("right from column 19 ends at the edge, not in the next row")
        << at(4, 19) << 1 << kind::atedge << at(4, 19);
    QTest::newRow("down from the bottom row ends at the edge")
        << at(19, 5) << 2 << kind::atedge << at(19, 5);
    QTest::newRow("left from column 0 ends at the edge, not in the row above")
        << at(4, 0) << 3 << kind::atedge << at(4, 0);
    QTest::newRow("direction 4 is no direction") << p << 4 << kind::baddirection << p;
    QTest::newRow("direction 255 is no direction, in a corner too")
        << 0 << 255 << kind::baddirection << 0;
}

void tst_rules::moves() {
    QFETCH(int, pos);
    QFETCH(int, dir);
    QFETCH(kind, what);
    QFETCH(int, shotpos);

    rules::flight f;
    f.start(static_cast<std::int16_t>(pos), static_cast<std::uint8_t>(dir));
    const rules::flight::tick t = f.move();

    QCOMPARE(t.what, what);
    QCOMPARE(int(f.shotpos), shotpos);
    QCOMPARE(int(f.shotdir), dir);
    if (what == kind::entered) {
        QCOMPARE(int(t.left), pos);
    }
}

void tst_rules::hitturnstheflight() {
    // Going right from a cannon, through a onepass, into a mirror that turns the shot up.
    const int cannon = at(10, 0);
    const int onepass = at(10, 1);
    const int mirror = at(10, 2);
    std::string level =
        boardwith({{cannon, c::cannonright}, {onepass, c::onepass}, {mirror, c::lumirror}});

    rules::flight f;
    f.start(cannon, rules::right);
    QCOMPARE(f.move().what, kind::entered);
    QCOMPARE(int(f.shotpos), onepass);
    const rules::hitresult passed = f.hit(level);
    QCOMPARE(passed.result, outcome::goeson);
    QCOMPARE(changedby(passed, onepass, rules::right), QList<int>{onepass});
    QCOMPARE(level[onepass], c::wall);
    QCOMPARE(int(f.shotdir), int(rules::right));

    QCOMPARE(f.move().what, kind::entered);
    QCOMPARE(int(f.shotpos), mirror);
    QCOMPARE(f.hit(level).result, outcome::goeson);
    QCOMPARE(int(f.shotdir), int(rules::up));

    const rules::flight::tick t = f.move();
    QCOMPARE(t.what, kind::entered);
    QCOMPARE(int(t.left), mirror);
    QCOMPARE(int(f.shotpos), mirror - 20);
}

void tst_rules::startforgetsthelastflight() {
    // A square of mirrors, the shot started on one side of it: 16 cells and it loops.
    const std::string square = boardwith({{at(2, 2), c::rdmirror},
                                          {at(2, 6), c::ldmirror},
                                          {at(6, 6), c::lumirror},
                                          {at(6, 2), c::rumirror}});
    std::string level = square;
    rules::flight f;
    for (int flight = 0; flight < 2; ++flight) {
        f.start(at(5, 2), rules::up);
        int steps = 0;
        rules::flight::tick t;
        while ((t = f.move()).what == kind::entered && steps < 100) {
            ++steps;
            QCOMPARE(f.hit(level).result, outcome::goeson);
        }
        QCOMPARE(t.what, kind::looped);
        QCOMPARE(steps, 16);
        QCOMPARE(int(f.shotpos), at(4, 2));
    }

    // A flight that changed the board leaves nothing behind either: after a onepass turned
    // to wall, a new flight on the same board starts from a clean slate.
    level = edited(square, {{at(2, 4), c::onepass}});
    f.start(at(5, 2), rules::up);
    while (f.move().what == kind::entered && f.hit(level).result == outcome::goeson) {
    }
    QCOMPARE(level[at(2, 4)], c::wall);
    f.start(at(2, 3), rules::down);
    QCOMPARE(f.move().what, kind::entered);
    QCOMPARE(int(f.shotpos), at(3, 3));
}

void tst_rules::manyflightsandboardsendastheyshould() {
    // One flight for hundreds of flights, and hundreds of boards in one flight: the numbers
    // its cells are marked with run out and start again, and no flight may see a loop that is
    // not there or miss one that is.
    const std::string square = boardwith({{at(2, 2), c::rdmirror},
                                          {at(2, 6), c::ldmirror},
                                          {at(6, 6), c::lumirror},
                                          {at(6, 2), c::rumirror}});
    const std::string maze = serpentine(c::floor);
    rules::flight f;
    for (int round = 0; round < 600; ++round) {
        std::string level = square;
        drivenflight driven = drive(level, f, at(5, 2), rules::up);
        QCOMPARE(driven.end.how, kind::looped);
        QCOMPARE(driven.end.steps, 16L);
        level = maze;
        driven = drive(level, f, 0, rules::right);
        QCOMPARE(driven.end.how, kind::entered);
        QCOMPARE(driven.end.last, outcome::stops);
        QCOMPARE(int(driven.end.shotpos), at(19, 0));
        QCOMPARE(driven.end.steps, 399L);
    }
    // Every cell on the way a onepass: each one the shot passes makes a new board.
    std::string level = serpentine(c::onepass);
    const drivenflight driven = drive(level, f, 0, rules::right);
    QCOMPARE(driven.end.how, kind::entered);
    QCOMPARE(int(driven.end.shotpos), at(19, 0));
    QCOMPARE(driven.end.steps, 399L);
    COMPARE_LEVEL(level, serpentine(c::wall));
}

void tst_rules::flies_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("dir");
    QTest::addColumn<kind>("how");
    QTest::addColumn<outcome>("last"); // checked when the flight ended in a tile
    QTest::addColumn<int>("shotpos");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QByteArray>("after");

    const auto row = [](const char* name, const std::string& before, int pos, int dir, kind how,
                        outcome last, int shotpos, int steps, const std::string& after) {
        QTest::newRow(name) << bytes(before) << pos << dir << how << last << shotpos << steps
                            << bytes(after);
    };
    const auto same = [&](const char* name, const std::string& before, int pos, int dir, kind how,
                          outcome last, int shotpos, int steps) {
        row(name, before, pos, dir, how, last, shotpos, steps, before);
    };

    // Edges. An open exit waits where a wrapped shot would land.
    same("cannon in the top row firing up ends at once", boardwith({{at(0, 5), c::cannonup}}),
         at(0, 5), 0, kind::atedge, outcome::stops, at(0, 5), 0);
    same("cannon in column 19 firing right ends at once",
         boardwith({{at(3, 19), c::cannonright}, {at(4, 0), c::exitopen}}), at(3, 19), 1,
         kind::atedge, outcome::stops, at(3, 19), 0);
    same("shot going right stops in column 19",
         boardwith({{at(3, 0), c::cannonright}, {at(4, 0), c::exitopen}}), at(3, 0), 1,
         kind::atedge, outcome::stops, at(3, 19), 19);
    same("shot going left stops in column 0",
         boardwith({{at(4, 19), c::cannonleft}, {at(3, 19), c::exitopen}}), at(4, 19), 3,
         kind::atedge, outcome::stops, at(4, 0), 19);
    same("shot going down stops in the bottom row", boardwith({{at(0, 7), c::cannondown}}),
         at(0, 7), 2, kind::atedge, outcome::stops, at(19, 7), 19);
    same("mirror in the top row turns the shot off the board",
         boardwith({{at(0, 0), c::cannonright}, {at(0, 5), c::lumirror}}), at(0, 0), 1,
         kind::atedge, outcome::stops, at(0, 5), 5);
    same("bad direction is refused before the shot moves", boardwith({{at(10, 10), c::cannonup}}),
         at(10, 10), 4, kind::baddirection, outcome::stops, at(10, 10), 0);

    // Endings in a tile.
    same("shot reaching an open exit wins",
         boardwith({{at(3, 0), c::cannonright}, {at(3, 10), c::exitopen}}), at(3, 0), 1,
         kind::entered, outcome::won, at(3, 10), 10);
    {
        const std::string b = boardwith({{at(3, 0), c::cannonright}, {at(3, 10), c::exit}});
        row("shot opens a closed exit and stops", b, at(3, 0), 1, kind::entered, outcome::stops,
            at(3, 10), 10, edited(b, {{at(3, 10), c::exitopen}}));
    }
    {
        const std::string b =
            boardwith({{at(3, 0), c::cannonright}, {at(3, 5), c::onepass}, {at(3, 10), c::wall}});
        row("shot leaves a wall behind a onepass and flies on", b, at(3, 0), 1, kind::entered,
            outcome::stops, at(3, 10), 10, edited(b, {{at(3, 5), c::wall}}));
    }
    {
        const std::string b =
            boardwith({{at(3, 0), c::cannonright}, {at(3, 5), c::hpath}, {at(3, 10), c::wall}});
        row("shot along a path switches it and flies on", b, at(3, 0), 1, kind::entered,
            outcome::stops, at(3, 10), 10, edited(b, {{at(3, 5), c::vpath}}));
    }
    same("shot across a path stops there",
         boardwith({{at(0, 5), c::cannondown}, {at(3, 5), c::hpath}}), at(0, 5), 2, kind::entered,
         outcome::stops, at(3, 5), 3);
    same("shot into a bad code stops with it",
         boardwith({{at(3, 0), c::cannonright}, {at(3, 5), 'x'}}), at(3, 0), 1, kind::entered,
         outcome::badcode, at(3, 5), 5);
    // Right along row 5 through (5,5), round three mirrors and back up through (5,5).
    same("shot crossing its own path reaches the exit",
         boardwith({{at(5, 0), c::cannonright},
                    {at(5, 8), c::ldmirror},
                    {at(8, 8), c::lumirror},
                    {at(8, 5), c::rumirror},
                    {at(1, 5), c::exitopen}}),
         at(5, 0), 1, kind::entered, outcome::won, at(1, 5), 21);

    // Loops. A shot from a cannon never comes back the way it went, so these start on the
    // loop itself, where the solver and a hand-built flight can put a shot.
    const std::string square = boardwith({{at(2, 2), c::rdmirror},
                                          {at(2, 6), c::ldmirror},
                                          {at(6, 6), c::lumirror},
                                          {at(6, 2), c::rumirror}});
    same("shot round a square of mirrors loops", square, at(5, 2), 0, kind::looped, outcome::goeson,
         at(4, 2), 16);
    {
        const std::string b = edited(square, {{at(2, 4), c::onepass}});
        row("onepass on a square of mirrors stops the second lap", b, at(5, 2), 0, kind::entered,
            outcome::stops, at(2, 4), 21, edited(b, {{at(2, 4), c::wall}}));
    }
    {
        // A figure of eight crossing at a vpath (5,5): down through it (it turns to hpath),
        // round the right loop, left through it (back to vpath), round the left loop and down
        // through it again, on the board the flight began with.
        const std::string eight = boardwith({{at(5, 5), c::vpath},
                                             {at(8, 5), c::rumirror},
                                             {at(8, 8), c::lumirror},
                                             {at(5, 8), c::ldmirror},
                                             {at(5, 2), c::rumirror},
                                             {at(2, 2), c::rdmirror},
                                             {at(2, 5), c::ldmirror}});
        same("shot round a figure of eight through a switching path loops", eight, at(3, 5), 2,
             kind::looped, outcome::goeson, at(4, 5), 24);
    }
}

void tst_rules::flies() {
    QFETCH(QByteArray, before);
    QFETCH(int, pos);
    QFETCH(int, dir);
    QFETCH(kind, how);
    QFETCH(outcome, last);
    QFETCH(int, shotpos);
    QFETCH(int, steps);
    QFETCH(QByteArray, after);

    // Through the flight's two halves with a cap, so that a missed loop fails here.
    std::string level = before.toStdString();
    const drivenflight driven =
        drive(level, static_cast<std::int16_t>(pos), static_cast<std::uint8_t>(dir));
    QVERIFY2(!driven.capped, "the shot flew on for ever");
    QVERIFY2(driven.leftright, "a tick named the wrong cell as the one the shot left");
    QCOMPARE(driven.end.how, how);
    if (how == kind::entered) {
        QCOMPARE(driven.end.last, last);
    }
    QCOMPARE(int(driven.end.shotpos), shotpos);
    QCOMPARE(int(driven.end.steps), steps);
    COMPARE_LEVEL(level, after.toStdString());
}

// ---- play --------------------------------------------------------------------------------

void tst_rules::plays_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<playkind>("what");
    QTest::addColumn<int>("shotpos"); // for a shot
    QTest::addColumn<int>("cells");   // for a shot
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QByteArray>("after");

    const auto row = [](const char* name, const std::string& before, int index, playkind what,
                        int shotpos, int cells, QList<int> changed, const std::string& after) {
        QTest::newRow(name) << bytes(before) << index << what << shotpos << cells << changed
                            << bytes(after);
    };
    const int cannon = at(3, 0);

    {
        const std::string b = boardwith({{cannon, c::cannonright}, {at(3, 5), c::wall}});
        row("a click on a wall does nothing", b, at(3, 5), playkind::nothing, 0, 0, {}, b);
        row("a shot against a wall changes nothing", b, cannon, playkind::played, at(3, 5), 5, {},
            b);
    }
    {
        const std::string b = boardwith({{cannon, c::cannonright}});
        row("a shot across the board stops at its edge", b, cannon, playkind::played, at(3, 19), 19,
            {}, b);
    }
    {
        const std::string b =
            boardwith({{at(5, 3), c::cannonrailu}, {at(5, 4), c::hrail}, {at(5, 5), c::hrail}});
        row("a rail pull names the cannon's old cell, then the clicked one", b, at(5, 5),
            playkind::played, 0, 0, {at(5, 3), at(5, 5)},
            edited(b, {{at(5, 3), c::hrail}, {at(5, 5), c::cannonrailu}}));
    }
    {
        const std::string b = boardwith({{cannon, c::cannonright},
                                         {at(3, 2), c::onepass},
                                         {at(3, 4), c::hpath},
                                         {at(3, 7), c::cannonup}});
        row("a shot names each cell it changed on its way, in turn", b, cannon, playkind::played,
            at(3, 7), 7, {at(3, 2), at(3, 4), at(3, 7)},
            edited(b, {{at(3, 2), c::wall}, {at(3, 4), c::vpath}, {at(3, 7), c::cannonright}}));
    }
    {
        const std::string b = boardwith({{cannon, c::cannonright}, {at(3, 6), c::box}});
        row("a push names the cell left and the cell pushed onto", b, cannon, playkind::played,
            at(3, 6), 6, {at(3, 6), at(3, 7)},
            edited(b, {{at(3, 6), c::floor}, {at(3, 7), c::box}}));
    }
    {
        // Right along row 5 across the path at (5,5), which turns to vpath; round three
        // mirrors and up through it again, which turns it back; on to the open exit.
        const std::string b = boardwith({{at(5, 0), c::cannonright},
                                         {at(5, 5), c::hpath},
                                         {at(5, 8), c::ldmirror},
                                         {at(8, 8), c::lumirror},
                                         {at(8, 5), c::rumirror},
                                         {at(1, 5), c::exitopen}});
        row("a path switched twice is named twice, and the shot wins", b, at(5, 0), playkind::won,
            at(1, 5), 21, {at(5, 5), at(5, 5)}, b);
    }
    {
        const std::string b = boardwith({{cannon, c::cannonright}, {at(3, 5), 'x'}});
        row("a shot into a bad code ends there", b, cannon, playkind::badcode, at(3, 5), 5, {}, b);
    }
}

void tst_rules::plays() {
    QFETCH(QByteArray, before);
    QFETCH(int, index);
    QFETCH(playkind, what);
    QFETCH(int, shotpos);
    QFETCH(int, cells);
    QFETCH(QList<int>, changed);
    QFETCH(QByteArray, after);

    // A flight used before, and a list that holds a cell already: play appends to it.
    rules::flight shot;
    std::string other = boardwith({{at(10, 10), c::cannondown}, {at(15, 10), c::onepass}});
    std::vector<std::int16_t> cellschanged;
    rules::play(other, at(10, 10), shot, cellschanged);
    QCOMPARE(int(cellschanged.size()), 1);

    std::string level = before.toStdString();
    const rules::playresult result =
        rules::play(level, static_cast<std::int16_t>(index), shot, cellschanged);
    QCOMPARE(result.what, what);
    if (what != playkind::nothing && cells > 0) {
        QCOMPARE(int(result.shotpos), shotpos);
        QCOMPARE(int(result.cells), cells);
    }
    QCOMPARE(QList<int>(cellschanged.begin() + 1, cellschanged.end()), changed);
    COMPARE_LEVEL(level, after.toStdString());

    // Watched, the same click plays the same, and the watcher is told of each hit in turn
    // with the board the shot found: each told board is the last one after its hit.
    struct told {
        std::string board;
        std::int16_t cell;
        std::uint8_t dir;
    };
    struct recorder {
        std::vector<told> hits;
        int pulls = 0;
        void pulled(const rules::clickresult&) { ++pulls; }
        void hit(const std::string& board, std::int16_t cell, std::uint8_t dir) {
            hits.push_back({board, cell, dir});
        }
    } watch;
    std::string watched = before.toStdString();
    cellschanged.clear();
    const rules::playresult same =
        rules::play(watched, static_cast<std::int16_t>(index), shot, cellschanged, watch);
    QCOMPARE(same.what, result.what);
    QCOMPARE(same.cells, result.cells);
    QCOMPARE(QList<int>(cellschanged.begin(), cellschanged.end()), changed);
    COMPARE_LEVEL(watched, after.toStdString());
    QCOMPARE(watch.pulls, what != playkind::nothing && cells == 0 ? 1 : 0);
    QCOMPARE(long(watch.hits.size()), result.cells);
    std::string replayed = before.toStdString();
    rules::click(replayed, static_cast<std::int16_t>(index));
    for (const told& hit : watch.hits) {
        COMPARE_LEVEL(hit.board, replayed);
        rules::hittile(replayed, hit.cell, hit.dir);
    }
    COMPARE_LEVEL(replayed, after.toStdString());
}

QTEST_APPLESS_MAIN(tst_rules)
#include "tst_rules.moc"
