// The game's commands by keys alone: undo and redo of moves and of Restart, the next and
// previous level, the hint, and play without a mouse by the keyboard's frame.
#include "boardlook.h"
#include "boards.h"
#include "gamewindow.h"
#include "search.h"
#include "unforeseen.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

// A cannon firing right into a box with room behind it, a cannon that turns when hit, a
// rail with a rail cannon, and a closed exit the top cannon can open.
const std::string playground = board({
    "1111111111",
    "13o0011111",
    "1000000001",
    "1iil000001",
    "1300400001",
    "1000000061",
    "1111111111",
});

// The cannon in row 2 opens the exit and then wins; the cannon on top only pushes the box
// down into the shot's way, where it jams against the exit: the level is lost.
const std::string jam = board({"11141111", "111o1111", "13000611", "11111111"}, '1');

struct keysgame : gamewindow {
    boardlook look() const { return {window->datafile(), window->board()}; }

    void move(int cell) {
        click(cell);
        flyout();
    }

    std::int16_t framed() const { return window->board().framedcell(); }

    // Moves the keyboard's frame, shown already, to a cell by arrow keys alone.
    void frameto(int cell) {
        const int columns = cell % 20 - framed() % 20;
        const int rows = cell / 20 - framed() / 20;
        for (int i = 0; i < std::abs(columns); ++i) {
            key(columns < 0 ? Qt::Key_Left : Qt::Key_Right);
        }
        for (int i = 0; i < std::abs(rows); ++i) {
            key(rows < 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(framed(), std::int16_t(cell));
    }
};

// What a click did, comparable between two games: the level and whether every cell shows it,
// whether a shot flies and from where, and whether it was a move.
struct clickeffect {
    std::string level;
    bool shown;
    bool flying;
    std::int16_t shotpos;
    bool canundo;
    bool operator==(const clickeffect&) const = default;
};

} // namespace

class tst_gamekeys : public QObject {
    Q_OBJECT

private slots:
    void undoandredoamove_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<std::string>("level");
        QTest::newRow("a fire pushes a box") << 21 << playground;
        QTest::newRow("a rail pull moves a rail cannon") << 61 << playground;
        QTest::newRow("a fire turns a cannon") << 81 << playground;
        QTest::newRow("a fire cracks a 2-hit wall") << 40 << boardwith({{40, '3'}, {45, 'a'}});
        QTest::newRow("a fire opens the exit") << 40 << boardwith({{40, '3'}, {45, '6'}});
    }
    void undoandredoamove() {
        QFETCH(int, cell);
        QFETCH(std::string, level);
        keysgame g;
        QVERIFY(g.play(level));
        const boardlook before = g.look();
        g.move(cell);
        const boardlook after = g.look();
        QVERIFY(after != before);

        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), before);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.look(), after);
        g.key(Qt::Key_Backspace);
        QCOMPARE(g.look(), before);
        g.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(g.look(), after);
        g.key(Qt::Key_Y, Qt::ControlModifier); // nothing more to redo
        QCOMPARE(g.look(), after);
    }

    void undogoesbackmovebymoveandanewmovedropstheredo() {
        keysgame g;
        QVERIFY(g.play(playground));
        QList<boardlook> seen{g.look()};
        for (int cell : {21, 61, 81, 21}) {
            g.move(cell);
            seen << g.look();
        }
        for (int back = seen.size() - 2; back >= 0; --back) {
            g.key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(g.look(), seen[back]);
        }
        g.key(Qt::Key_Z, Qt::ControlModifier); // nothing left to undo
        QCOMPARE(g.look(), seen[0]);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.look(), seen[2]);
        g.move(81); // a new move after an undo
        const boardlook branched = g.look();
        g.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.look(), branched);
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), seen[2]);
    }

    void aclickthatchangesnothingisnomove_data() {
        QTest::addColumn<int>("cell");
        QTest::newRow("a shot into a plain wall") << 101;
        QTest::newRow("a click on the floor") << 42;
        QTest::newRow("a click on a wall") << 0;
        QTest::newRow("a box pushed against a wall") << 121;
    }
    void aclickthatchangesnothingisnomove() {
        QFETCH(int, cell);
        keysgame g;
        QVERIFY(g.play(board({"1111111111", "13o0011111", "1000000001", "1ii1l00001", "1300400001",
                              "1511111111", "13o1"})));
        g.move(21);
        const boardlook moved = g.look();
        g.move(cell);
        QCOMPARE(g.look(), moved);
        g.key(Qt::Key_Z, Qt::ControlModifier); // takes back the push, the last real move
        QCOMPARE(g.window->datafile()[22], 'o');
        QVERIFY(!g.window->moves().canundo());
    }

    void keysdonothingwhileashotflies() {
        keysgame g;
        QVERIFY(g.play(playground));
        g.move(21);
        const boardlook moved = g.look();
        g.click(81);
        g.window->shottimer_timer();
        QVERIFY(g.flying());
        const std::string inflight = g.window->datafile();
        for (auto [key, modifiers] : {std::pair{Qt::Key_Z, Qt::ControlModifier},
                                      std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                      std::pair{Qt::Key_PageDown, Qt::NoModifier}}) {
            g.key(key, modifiers);
        }
        g.window->undo(); // and not even when asked without a key
        QVERIFY(g.flying());
        QCOMPARE(g.window->datafile(), inflight);
        g.flyout();
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), moved);
    }

    void nothingisundoneafterawin() {
        keysgame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {45, '6'}})));
        g.move(40);
        g.move(40);
        QVERIFY(g.window->gamewon());
        const boardlook won = g.look();
        g.key(Qt::Key_Z, Qt::ControlModifier);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.look(), won);
        QVERIFY(g.window->gamewon());
        // Restart after a win starts afresh: there is nothing to take back.
        g.window->restart();
        const boardlook restarted = g.look();
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), restarted);
    }

    void restartcanbetakenbackwithitshistory() {
        keysgame g;
        QVERIFY(g.play(playground));
        const boardlook start = g.look();
        g.move(21);
        const boardlook first = g.look();
        g.move(61);
        const boardlook second = g.look();
        g.window->restartcommand()->trigger();
        QCOMPARE(g.look(), start);
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), second);
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), first);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        g.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(g.look(), start);
    }

    void readinganotherlevelstartsanewhistory() {
        keysgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), playground));
        QVERIFY(g.play(playground));
        g.move(21);
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL2.dat"));
        const boardlook fresh = g.look();
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.look(), fresh);
    }

    void pagedownandpageupwalkthelevellist() {
        keysgame g;
        // In the list's order, a number counts as a number: 2 comes before 10.
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), std::string(400, '2')));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL10.dat"), std::string(400, '3')));
        g.window->restart();
        QStringList visited{g.window->levelfile()};
        for (int i = 0; i < 3; ++i) { // the third one goes past the last
            g.key(Qt::Key_PageDown);
            visited << g.window->levelfile();
        }
        QCOMPARE(visited, (QStringList{"levels/LEVEL1.dat", "levels/LEVEL2.dat",
                                       "levels/LEVEL10.dat", "levels/LEVEL10.dat"}));
        QCOMPARE(g.window->datafile(), std::string(400, '3'));
        QVERIFY(g.showslevel());
        g.key(Qt::Key_PageUp);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL2.dat"));
        g.key(Qt::Key_PageUp);
        g.key(Qt::Key_PageUp); // before the first: nothing
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QCOMPARE(g.window->datafile(), std::string(400, '1'));
        QVERIFY(g.messages.shown.isEmpty());

        // As if picked: Restart then reads the file it went to.
        g.key(Qt::Key_PageDown);
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), std::string(400, '4')));
        g.window->restart();
        QCOMPARE(g.window->datafile(), std::string(400, '4'));
    }

    void pagedownfromthestartboardreadsthefirstfile() {
        keysgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), std::string(400, '2')));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        g.key(Qt::Key_PageUp); // nothing is before the start board
        QVERIFY(g.window->datafile().empty());
        QVERIFY(!g.window->levelread());
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QCOMPARE(g.window->datafile(), std::string(400, '1'));
        QVERIFY(g.showslevel());
        QVERIFY(g.messages.shown.isEmpty());
    }

    void awonlevelleadsontothenext() {
        keysgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), playground));
        QVERIFY(g.play(boardwith({{40, '3'}, {45, '6'}})));
        g.move(40);
        g.move(40);
        QVERIFY(g.window->gamewon());
        g.key(Qt::Key_PageDown);
        QVERIFY(!g.window->gamewon());
        QCOMPARE(g.window->datafile(), playground);
        QVERIFY(g.showslevel());
    }

    void alevelthatcannotbereadleavesthegamewhereitwas() {
        keysgame g;
        // Listed as a file, yet every read of it fails, even for root.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"),
                            g.folder.path(QStringLiteral("levels/LEVEL2.dat"))));
        QVERIFY(g.play(playground));
        g.move(21);
        const boardlook moved = g.look();
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.messages.texts(), QStringList{"The level file levels/LEVEL2.dat cannot be "
                                                 "read: Input/output error."});
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QCOMPARE(g.look(), moved);
        g.key(Qt::Key_Z, Qt::ControlModifier); // the history is still there
        QCOMPARE(g.window->datafile(), playground);
    }

    void thecurrentlevelgonefromtheliststillleadsonward() {
        keysgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL3.dat"), std::string(400, '3')));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        g.window->restart();
        QVERIFY(g.folder.remove(QStringLiteral("levels/LEVEL1.dat")));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL0.dat"), std::string(400, '2')));
        g.key(Qt::Key_PageDown); // LEVEL1 would stand between LEVEL0 and LEVEL3
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL3.dat"));
    }

    void ahintframesthefirstclickofashortestwin() {
        keysgame g;
        QVERIFY(g.play(jam));
        const boardlook before = g.look();
        g.key(Qt::Key_H);
        QTRY_COMPARE(g.window->board().markedcell(), std::int16_t(41));
        QCOMPARE(g.look(), before); // the cell keeps its picture under the frame
        QVERIFY(g.messages.shown.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(g.window->board().markedcell(), std::int16_t(-1),
                                  gamehint::framemilliseconds * 3);
        g.move(41);
        g.key(Qt::Key_H);
        QTRY_COMPARE(g.window->board().markedcell(), std::int16_t(41));
    }

    void ahintonalostboardsayssoandpointstoundo() {
        keysgame g;
        QVERIFY(g.play(jam));
        g.move(3);
        g.key(Qt::Key_H);
        QTRY_COMPARE(g.messages.shown.size(), 1);
        QVERIFY(g.messages.shown[0].text.startsWith(
            QStringLiteral("No win is possible from here any more.")));
        QVERIFY(g.messages.shown[0].text.contains(QStringLiteral("Undo")));
        QVERIFY(g.messages.shown[0].text.contains(QStringLiteral("Restart")));
        QCOMPARE(g.window->board().markedcell(), std::int16_t(-1));
    }

    // The player counts cells by row and column from 1, not by their number 0 to 399.
    void ahintonabadcodenamesitsrowandcolumn() {
        keysgame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {45, '6'}, {67, 'A'}}))); // "Continue?": Yes
        g.messages.shown.clear();
        g.key(Qt::Key_H);
        QTRY_COMPARE(g.messages.texts(),
                     QStringList{"No hint. The cell at row 4, column 8 holds \"A\", which is no "
                                 "tile code."});
        QCOMPARE(g.window->board().markedcell(), std::int16_t(-1));
    }

    void ahintthesearchcannotgivesayswhy() {
        keysgame g;
        QVERIFY(g.play(jam));
        const search::result result = unforeseen::result();
        QCOMPARE(result.what, search::result::kind::unforeseen);
        emit const_cast<searchtask&>(g.window->hintsearch()).finished(result);
        QCOMPARE(g.messages.texts(),
                 QStringList{QStringLiteral("No hint. The search cannot answer: a click changed "
                                            "the cell at row 2, column 3 to \"0\", which it did "
                                            "not foresee there.")});
        QCOMPARE(g.window->board().markedcell(), std::int16_t(-1));
    }

    void whatevermakesahintstaledropsitssearch_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("a move") << "move";
        QTest::newRow("an undo") << "undo";
        QTest::newRow("another level") << "next";
        // Its thread must not outlive what the end of the program tears down.
        QTest::newRow("Exit") << "exit";
        QTest::newRow("the close box") << "close";
    }
    void whatevermakesahintstaledropsitssearch() {
        QFETCH(QString, then);
        keysgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), jam));
        QVERIFY(g.play(cannonfield()));
        g.move(102); // turns the cannon above it: a move to undo
        g.key(Qt::Key_H);
        QVERIFY(g.window->hintsearch().running());
        if (then == QStringLiteral("move")) {
            g.move(105);
        } else if (then == QStringLiteral("undo")) {
            g.key(Qt::Key_Z, Qt::ControlModifier);
        } else if (then == QStringLiteral("exit")) {
            g.window->exitprog();
        } else if (then == QStringLiteral("close")) {
            g.window->close();
        } else {
            g.key(Qt::Key_PageDown);
        }
        QVERIFY(!g.window->hintsearch().running());
        QCOMPARE(g.messages.ended(),
                 then == QStringLiteral("exit") || then == QStringLiteral("close"));
        QCoreApplication::processEvents(); // whatever the search posted has arrived
        QCOMPARE(g.window->board().markedcell(), std::int16_t(-1));
        QVERIFY(g.messages.shown.isEmpty());
    }

    void thefirstarrowkeyshowstheframeonthefirstcannon_data() {
        QTest::addColumn<std::string>("level"); // empty: the board of start-up, none read
        QTest::addColumn<Qt::Key>("arrow");
        QTest::addColumn<int>("cell");
        QTest::newRow("a fixed cannon first in reading order")
            << boardwith({{57, '4'}, {130, 'm'}}, '1') << Qt::Key_Left << 57;
        QTest::newRow("a rail cannon first in reading order")
            << boardwith({{33, 'l'}, {34, 'i'}, {200, '2'}}) << Qt::Key_Right << 33;
        QTest::newRow("no cannon: cell 0") << board({"1iii", "0j06"}, '1') << Qt::Key_Up << 0;
        QTest::newRow("no level read yet: cell 0") << std::string() << Qt::Key_Down << 0;
    }
    void thefirstarrowkeyshowstheframeonthefirstcannon() {
        QFETCH(std::string, level);
        QFETCH(Qt::Key, arrow);
        QFETCH(int, cell);
        keysgame g;
        if (!level.empty()) {
            QVERIFY(g.play(level));
        }
        const boardlook before = g.look();
        for (Qt::Key click : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            g.key(click); // no frame yet: nothing to click
        }
        QCOMPARE(g.framed(), std::int16_t(-1));
        g.key(arrow);
        QCOMPARE(g.framed(), std::int16_t(cell));
        QCOMPARE(g.look(), before); // nothing was clicked, and every cell shows what it showed
        QVERIFY(!g.flying());
    }

    void theframeneverleavestheboard_data() {
        QTest::addColumn<int>("start"); // where a cannon puts it first
        QTest::addColumn<Qt::Key>("arrow");
        QTest::addColumn<int>("presses"); // the first only shows the frame
        QTest::addColumn<int>("end");
        QTest::newRow("left stops in the first column") << 0 << Qt::Key_Left << 3 << 0;
        QTest::newRow("up stops in the top row") << 0 << Qt::Key_Up << 3 << 0;
        QTest::newRow("right stops at the row's end, not in the next row")
            << 0 << Qt::Key_Right << 30 << 19;
        QTest::newRow("down stops in the bottom row") << 19 << Qt::Key_Down << 30 << 399;
        QTest::newRow("right stops at the bottom right corner") << 399 << Qt::Key_Right << 3 << 399;
        QTest::newRow("down stops at the bottom right corner") << 399 << Qt::Key_Down << 3 << 399;
        QTest::newRow("left stops at the row's start, not in the row above")
            << 399 << Qt::Key_Left << 30 << 380;
        QTest::newRow("up from the bottom stops in the top row") << 380 << Qt::Key_Up << 30 << 0;
    }
    void theframeneverleavestheboard() {
        QFETCH(int, start);
        QFETCH(Qt::Key, arrow);
        QFETCH(int, presses);
        QFETCH(int, end);
        keysgame g;
        QVERIFY(g.play(boardwith({{start, 'k'}})));
        for (int i = 0; i < presses; ++i) {
            g.key(arrow);
            QVERIFY(g.framed() >= 0 && g.framed() < 400);
        }
        QCOMPARE(g.framed(), std::int16_t(end));
    }

    void alevelwonbykeysalone() {
        keysgame g;
        QFile shipped(QStringLiteral(ZARPO_SOURCE_DIR "/levels/LEVEL1.dat"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const std::string level = shipped.readAll().toStdString();
        const search::result win = search::solve(level);
        QCOMPARE(win.what, search::result::kind::solved);
        QVERIFY(g.play(level));
        g.key(Qt::Key_Down);
        bool space = true;
        for (const std::int16_t cell : win.clicks) {
            g.frameto(cell);
            g.key(space ? Qt::Key_Space : Qt::Key_Return); // both, in turn
            space = !space;
            g.flyout();
        }
        QVERIFY(g.window->gamewon());
        QCOMPARE(g.messages.texts(), QStringList{"You Won"});
    }

    // The same cell clicked with the mouse in one game, by keys in another: the same effect.
    void spaceandreturnclickacellasthemousedoes_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<Qt::Key>("click");
        QTest::newRow("Space on a cannon fires it") << 21 << Qt::Key_Space;
        QTest::newRow("Return on a rail pulls its rail cannon") << 61 << Qt::Key_Return;
        QTest::newRow("Enter on a wall does nothing") << 0 << Qt::Key_Enter;
    }
    void spaceandreturnclickacellasthemousedoes() {
        QFETCH(int, cell);
        QFETCH(Qt::Key, click);
        // Right after the click, and once its shot has flown.
        const auto effect = [](keysgame& g) {
            std::vector<clickeffect> seen;
            for (int stage = 0; stage < 2; ++stage) {
                seen.push_back({g.window->datafile(), g.showslevel(), g.flying(),
                                g.window->shot().shotpos, g.window->moves().canundo()});
                g.flyout();
            }
            return seen;
        };
        std::vector<clickeffect> bymouse;
        {
            keysgame g;
            QVERIFY(g.play(playground));
            g.click(cell);
            bymouse = effect(g);
        }
        keysgame g;
        QVERIFY(g.play(playground));
        g.key(Qt::Key_Right);
        g.frameto(cell);
        g.key(click);
        QVERIFY(effect(g) == bymouse);
        QCOMPARE(bymouse[1].level != playground, cell != 0); // the shot or the pull changed it
    }

    void theframestaysthroughplayandgoesbackwhenalevelisread() {
        keysgame g;
        const std::string second = boardwith({{250, '5'}, {300, '2'}});
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), second));
        QVERIFY(g.play(playground));
        g.window->restart(); // a level read before any arrow key shows no frame
        QCOMPARE(g.framed(), std::int16_t(-1));
        g.key(Qt::Key_Down);
        QCOMPARE(g.framed(), std::int16_t(21));
        g.frameto(43);
        g.move(81); // a mouse click, and its shot
        QCOMPARE(g.framed(), std::int16_t(43));
        g.move(61); // a rail pull
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.framed(), std::int16_t(43));
        g.frameto(81);
        g.key(Qt::Key_Space);
        QVERIFY(g.flying());
        g.key(Qt::Key_Left); // the window is shut while the shot flies: no key moves the frame
        g.key(Qt::Key_Space);
        QCOMPARE(g.framed(), std::int16_t(81));
        g.flyout();
        g.window->restart();
        QCOMPARE(g.framed(), std::int16_t(21));
        g.key(Qt::Key_Right);
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.window->datafile(), second);
        QCOMPARE(g.framed(), std::int16_t(250));
        g.key(Qt::Key_Up);
        g.key(Qt::Key_PageUp); // Page Up and Down are still the levels'
        QCOMPARE(g.window->datafile(), playground);
        QCOMPARE(g.framed(), std::int16_t(21));
    }

    // A win clears the board and the keyboard's frame with it; no key brings the frame back
    // onto the cleared board, and the next level read shows it again on its first cannon.
    void theframegoeswithawonboardandcomesbackwithalevel_data() {
        QTest::addColumn<bool>("framed");
        QTest::newRow("won by keys") << true;
        QTest::newRow("won by the mouse, no frame shown") << false;
    }
    void theframegoeswithawonboardandcomesbackwithalevel() {
        QFETCH(bool, framed);
        keysgame g;
        const std::string level = boardwith({{40, '3'}, {41, '7'}, {300, '2'}});
        QVERIFY(g.play(level));
        if (framed) {
            g.key(Qt::Key_Down);
            g.frameto(40);
            g.key(Qt::Key_Space);
        } else {
            g.click(40);
        }
        g.flyout();
        QVERIFY(g.window->gamewon());
        QCOMPARE(g.framed(), std::int16_t(-1));
        const QImage cleared = g.window->board().grab().toImage();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space, Qt::Key_Return}) {
            g.key(key);
            QCOMPARE(g.framed(), std::int16_t(-1));
        }
        QCOMPARE(g.window->board().grab().toImage(), cleared); // nothing drawn on it
        g.window->restart();
        QCOMPARE(g.framed(), std::int16_t(framed ? 40 : -1));
        g.key(Qt::Key_Down);
        QCOMPARE(g.framed(), std::int16_t(framed ? 60 : 40));
    }

    // After Alt alone the keyboard walks the menu bar: its arrows and Return stay its own.
    void themenubarkeepsitskeys() {
        keysgame g;
        QVERIFY(g.play(playground));
        g.move(21);
        QMenuBar* bar = g.window->menuBar();
        g.key(Qt::Key_Alt);
        QCOMPARE(bar->activeAction(), g.window->restartcommand());
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction(), g.window->opencommand());
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Return);
        QCOMPARE(g.window->datafile(), playground); // Return chose Restart
        QCOMPARE(g.framed(), std::int16_t(-1));
        QVERIFY(!bar->activeAction());
        g.key(Qt::Key_Right); // the board's again
        QCOMPARE(g.framed(), std::int16_t(21));
    }

    void nohintafterawin() {
        keysgame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {45, '6'}})));
        g.move(40);
        g.move(40);
        g.key(Qt::Key_H);
        QVERIFY(!g.window->hintsearch().running());
    }
};

QTEST_MAIN(tst_gamekeys)
#include "tst_gamekeys.moc"
