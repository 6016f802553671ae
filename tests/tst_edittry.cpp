// The editor's try: the board as painted played in the editor's window by the game's rules,
// and given back exactly as painted however the try ends.
#include "boardlook.h"
#include "boards.h"
#include "cells.h"
#include "editwindow.h"
#include "levelcheck.h"
#include "leveltry.h"

#include <QTest>

#include <vector>

namespace {

// A cannon firing right into a cannon that turns; a rail with its rail cannon; a cannon
// firing right into a closed exit, which a second shot wins; one firing into a 2hitwall;
// a long shot down the left; a cannon firing into a cell that holds no tile code; one
// firing into an open exit.
const std::string playground = board({
    "11111111111111111111",
    "13002111111111111111", // (1,1) turns the cannon at (1,4)
    "1iiil111111111111111", // the rail cannon at (2,4), pulled by a click on (2,1)
    "13061111111111111111", // (3,1) opens the exit at (3,3), then wins
    "130a1111111111111111", // (4,1) cracks the wall at (4,3)
    "14111111111111111111", // (5,1) fires down a long shaft
    "10111111111111111111", "10111111111111111111", "10111111111111111111", "10111111111111111111",
    "10111111111111111111", "10111111111111111111", "10111111111111111111", "10111111111111111111",
    "10111111111111111111", "10111111111111111111",
    "1300x111111111111111", // (16,1) fires into the bad code at (16,4)
    "13711111111111111111", // (17,1) wins at once
});

using cellcodes = QList<std::pair<int, char>>;

// The cell painted after the level was opened, so that the painting's history holds an Open
// and a stroke, and the board a picture put there by the palette.
constexpr int paintedcell = at(18, 18);

struct trywindow : editwindow {
    // The boards of the painting's history, oldest first: start, the Open, the stroke.
    std::vector<boardlook> painting;

    boardlook look() const { return {window->datafile, window->board()}; }
    leveltry& trial() const { return window->trial(); }

    [[nodiscard]] bool paint(const std::string& level) {
        painting.push_back(look());
        if (!folder.writelevel(QStringLiteral("try.dat"), level)) {
            return false;
        }
        window->filepath = QStringLiteral("try.dat");
        if (!window->loadfile()) {
            return false;
        }
        painting.push_back(look());
        choose('o');
        click(paintedcell);
        painting.push_back(look());
        return true;
    }

    void flyout() {
        for (int ticks = 0; trial().flying() && ticks < 1000; ++ticks) {
            trial().tick();
        }
    }

    bool paintingdisabled() const {
        for (int k = 0; k < tiles::count; ++k) {
            if (window->toolbar(k).isEnabled()) {
                return false;
            }
        }
        return !window->paintblock().isEnabled();
    }

    // The board, the chosen tile and the painting's history are those from before the try.
    void givenback() {
        QVERIFY(!trial().running());
        QCOMPARE(look(), painting.back());
        QCOMPARE(window->painttype, std::int16_t(*tiles::slotof('o')));
        QCOMPARE(window->paintblock().picture().cacheKey(),
                 store.pix(*tiles::slotof('o')).cacheKey());
        for (int k = 0; k < tiles::count; ++k) {
            QVERIFY(window->toolbar(k).isEnabled());
        }
        QVERIFY(window->paintblock().isEnabled());
        // Undo walks back through the stroke and the Open, and no further; redo comes back.
        for (auto back = painting.rbegin() + 1; back != painting.rend(); ++back) {
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(look(), *back);
        }
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(), painting.front());
        for (auto forward = painting.begin() + 1; forward != painting.end(); ++forward) {
            key(Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(look(), *forward);
        }
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(look(), painting.back());
    }
};

// Moves of a try: a cell is clicked and its shot flown out; these are keys.
constexpr int undokey = -1;
constexpr int redokey = -2;
constexpr int halfflight = -3; // the last click's shot is left in flight after a tick

} // namespace

class tst_edittry : public QObject {
    Q_OBJECT

private slots:
    void atrygivesbacktheboardaspainted_data() {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QString>("ending");   // F6, Esc, New No, or none when the try ends itself
        QTest::addColumn<cellcodes>("inplay"); // cells changed in play
        QTest::addColumn<QStringList>("told");

        const cellcodes turned{{at(1, 4), '3'}};
        const cellcodes pulled{{at(2, 1), 'l'}, {at(2, 4), 'i'}};
        for (const QString ending : {"F6", "Esc"}) {
            const QByteArray by = " ended by " + ending.toLatin1();
            QTest::newRow("a shot that turns a cannon" + by)
                << QList<int>{at(1, 1)} << ending << turned << QStringList();
            QTest::newRow("a rail pull" + by)
                << QList<int>{at(2, 1)} << ending << pulled << QStringList();
            QTest::newRow("a rail pull undone and made again" + by)
                << QList<int>{at(2, 1), undokey, redokey} << ending << pulled << QStringList();
            QTest::newRow("a try ended while a shot flies" + by)
                << QList<int>{at(1, 1), at(5, 1), halfflight} << ending << turned << QStringList();
        }
        QTest::newRow("New answered No during a try")
            << QList<int>{at(1, 1), at(2, 1)} << QStringLiteral("New No") << turned + pulled
            << QStringList{"Are you sure you want to erase your changes?"};
        QTest::newRow("a win") << QList<int>{at(3, 1), at(3, 1)} << QString() << cellcodes()
                               << QStringList{"Won in 2 clicks."};
        // A move undone is no click of the win; one undone and made again is.
        QTest::newRow("a win after moves undone")
            << QList<int>{at(4, 1), at(1, 1), undokey, undokey, redokey, at(3, 1), at(3, 1)}
            << QString() << cellcodes() << QStringList{"Won in 3 clicks."};
        QTest::newRow("a win in one click")
            << QList<int>{at(17, 1)} << QString() << cellcodes() << QStringList{"Won in 1 click."};
        QTest::newRow("a shot meeting a bad code")
            << QList<int>{at(1, 1), at(16, 1)} << QString() << cellcodes()
            << QStringList{"The try ends. The cell at row 17, column 5 holds \"x\", which is no "
                           "tile code."};
    }

    void atrygivesbacktheboardaspainted() {
        QFETCH(QList<int>, moves);
        QFETCH(QString, ending);
        QFETCH(cellcodes, inplay);
        QFETCH(QStringList, told);

        trywindow e;
        e.messages.answers = {yesno::yes}; // go on past the bad code when the level is drawn
        QVERIFY(e.paint(playground));
        e.messages.shown.clear();

        e.key(Qt::Key_F6);
        QVERIFY(e.trial().running());
        QVERIFY(e.paintingdisabled());
        for (qsizetype m = 0; m < moves.size(); ++m) {
            const int move = moves[m];
            if (move == undokey || move == redokey) {
                e.key(move == undokey ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                continue;
            }
            e.click(move);
            if (m + 1 < moves.size() && moves[m + 1] == halfflight) {
                e.trial().tick();
                QVERIFY(e.trial().flying());
                // Board clicks wait for the shot; painting waits for the try's end.
                e.click(at(2, 1));
                e.click(paintedcell);
                break;
            }
            e.flyout();
        }

        if (!ending.isEmpty()) {
            QVERIFY(e.trial().running());
            std::string expected = e.painting.back().level;
            for (const auto& [cell, code] : inplay) {
                expected[std::size_t(cell)] = code;
            }
            QCOMPARE(e.trial().level(), expected);
            QCOMPARE(e.window->datafile, e.painting.back().level);
            if (ending == "F6") {
                e.key(Qt::Key_F6);
            } else if (ending == "Esc") {
                e.key(Qt::Key_Escape);
            } else {
                e.messages.answers = {yesno::no};
                e.window->newcommand()->trigger();
            }
        }
        QCOMPARE(e.messages.texts(), told);
        QVERIFY(!e.messages.ended());
        e.givenback();
    }

    // A click on a cannon sends its shot across the board a cell every 50 ms, shown by the
    // shot's picture; the try ends with the board's end when a shot wins.
    void theshotfliesbythetimer() {
        trywindow e;
        QVERIFY(e.paint(playground));
        e.key(Qt::Key_F6);
        e.click(at(3, 1));
        QVERIFY(e.trial().flying());
        QCOMPARE(e.trial().shottimer().interval(), 50);
        QTRY_VERIFY(!e.trial().flying());
        QCOMPARE(e.trial().level()[std::size_t(at(3, 3))], '7');
        QVERIFY(e.showstile(at(3, 3), '7'));
        e.click(at(3, 1));
        QTRY_VERIFY(!e.trial().running());
        QCOMPARE(e.messages.texts().last(), QStringLiteral("Won in 2 clicks."));
        e.givenback();
    }

    // The keyboard's frame stays where it is, and Space clicks the framed cell in a try as in
    // the game; H frames a hint; undo and redo take the try's moves.
    void thekeysplayatry() {
        trywindow e;
        QVERIFY(e.paint(board({"11111", "13061"}, '1')));
        e.key(Qt::Key_Right); // shows the frame on cell 0
        e.key(Qt::Key_Right);
        e.key(Qt::Key_Down);
        QCOMPARE(e.window->board().framedcell(), std::int16_t(at(1, 1)));
        e.key(Qt::Key_F6);
        QCOMPARE(e.window->board().framedcell(), std::int16_t(at(1, 1)));
        e.key(Qt::Key_H);
        QTRY_COMPARE(e.window->board().markedcell(), std::int16_t(at(1, 1)));
        e.key(Qt::Key_Space);
        QVERIFY(e.trial().flying());
        QCOMPARE(e.window->board().markedcell(), std::int16_t(-1)); // a move drops the hint
        e.flyout();
        QCOMPARE(e.trial().moves(), 1);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.trial().moves(), 0);
        QCOMPARE(e.trial().level(), e.painting.back().level);
        e.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.trial().level()[std::size_t(at(1, 3))], '7');
        e.key(Qt::Key_Return);
        e.flyout();
        QCOMPARE(e.messages.texts(), QStringList{"Won in 2 clicks."});
        QCOMPARE(e.window->board().framedcell(), std::int16_t(at(1, 1)));
        e.givenback();
    }

    // A lost board says how to go back: by undo, or by trying again from the start.
    void ahintonalostboardpointsbacktothestart() {
        trywindow e;
        // The cannon on top pushes the box down into the way of the shot that would win.
        QVERIFY(e.paint(board({"11141111", "111o1111", "13000611", "11111111"}, '1')));
        e.key(Qt::Key_F6);
        e.click(at(0, 3));
        e.flyout();
        e.key(Qt::Key_H);
        QTRY_COMPARE(e.messages.texts(),
                     QStringList{"No win is possible from here any more. Undo the last moves "
                                 "(Ctrl+Z) or try again from the start (F6 twice)."});
        QVERIFY(e.trial().running());
    }

    // Whatever reads or changes the board ends the try first, then does what it does on the
    // board as painted.
    void acommandendsthetryfirst_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"New", "Open", "a pick", "Save", "a name saved", "Check",
                                    "Page Up", "Page Down", "Ctrl+V"}) {
            QTest::newRow(command) << QString::fromLatin1(command);
        }
    }

    void acommandendsthetryfirst() {
        QFETCH(QString, command);
        trywindow e;
        QVERIFY(e.paint(playground));
        const boardlook painted = e.look();
        // The picker and the save dialog may be open already: they are modeless.
        fileform* picker = nullptr;
        if (command == "a pick") {
            picker = e.openpicker();
            QVERIFY(picker);
            e.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        }
        if (command == "a name saved") {
            QVERIFY(e.opensave());
            e.window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        }
        e.key(Qt::Key_F6);
        e.click(at(1, 1));
        e.trial().tick(); // a shot in flight
        // New is answered No; the bad code of the level read again, Yes.
        e.messages.answers = {command == "New" ? yesno::no : yesno::yes};
        if (command == "New") {
            e.window->newcommand()->trigger();
        } else if (command == "Open") {
            e.window->opencommand()->trigger();
        } else if (command == "a pick") {
            QVERIFY(pick(*picker, QStringLiteral("try.dat")));
            QCOMPARE(e.look(), e.painting[1]); // the level as read again
        } else if (command == "Save") {
            e.window->savecommand()->trigger();
        } else if (command == "a name saved") {
            QVERIFY(e.window->savedialog()->isVisible());
            e.window->savedialog()->inputtxt()->setText(QStringLiteral("tried"));
            e.window->savedialog()->savefile()->click();
            QFile saved(e.folder.path(QStringLiteral("levels/tried.dat")));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll().toStdString(), painted.level);
        } else if (command == "Check") {
            e.key(Qt::Key_F5);
            QTRY_VERIFY(!e.window->checker().running());
        } else if (command == "Page Up") {
            e.key(Qt::Key_PageUp);
        } else if (command == "Page Down") {
            e.key(Qt::Key_PageDown);
        } else {
            e.key(Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(!e.trial().running());
        QVERIFY(!e.trial().flying());
        QVERIFY(!e.messages.ended());
        if (command != "Page Up" && command != "Page Down" && command != "a pick") {
            QCOMPARE(e.look(), painted);
        }
    }
};

QTEST_MAIN(tst_edittry)
#include "tst_edittry.moc"
