// The editor's Check (F5): the answer for the board as painted with the figures of its graph
// below it, the editor held still while the analysis runs, and Cancel.
#include "boards.h"
#include "editwindow.h"
#include "levelcheck.h"
#include "unforeseen.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

class tst_editcheck : public QObject {
    Q_OBJECT

private slots:
    void theanswerfortheboardaspainted_data() {
        QTest::addColumn<std::string>("level");
        QTest::addColumn<QString>("text");
        // A cannon in row 3 fires right: once to open the exit, once more to win.
        QTest::newRow("a level that can be won")
            << board({"11111111", "10000001", "13000061", "11111111"})
            << "Solvable in 2 clicks: row 3, column 2; row 3, column 2";
        QTest::newRow("a cannon under an open exit")
            << board({"1117111", "1000001", "1002001", "1111111"}, '1')
            << "Solvable in 1 click: row 3, column 4";
        // The rail cannon is pulled under the open exit, then fires.
        QTest::newRow("a rail pull, then a shot")
            << board({"1117111", "1000001", "1kii001", "1111111"}, '1')
            << "Solvable in 2 clicks: row 3, column 4; row 3, column 4";
        QTest::newRow("an exit no shot reaches")
            << board({"11111111", "13000001", "10000061", "11111111"}) << "Unsolvable";
        QTest::newRow("a board of walls") << std::string(400, '1') << "Unsolvable";
        QTest::newRow("a code that is no tile code")
            << boardwith({{64, 'A'}}, '1')
            << "The cell at row 4, column 5 holds \"A\", which is no tile code.";
        QTest::newRow("a level shorter than the board")
            << std::string(390, '1')
            << "The cell at row 20, column 11 has no code: the level ends before it.";
    }
    void theanswerfortheboardaspainted() {
        QFETCH(std::string, level);
        QFETCH(QString, text);
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("level.dat"), level));
        e.window->filepath = QStringLiteral("level.dat");
        QVERIFY(e.window->loadfile());
        e.messages.shown.clear(); // the questions about bad codes while it was drawn
        e.key(Qt::Key_F5);
        QVERIFY(!e.window->isEnabled()); // held still until the answer comes
        QTRY_COMPARE(e.messages.shown.size(), 1);
        // The answer comes first, the figures a blank line below it.
        QCOMPARE(e.messages.shown[0].text.section(QStringLiteral("\n\n"), 0, 0), text);
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("Check"));
        QVERIFY(e.window->isEnabled());
        QCOMPARE(e.window->datafile, level);
    }

    void thepaintedboardischecked() {
        editwindow e;
        e.window->datafile = board({"11111111", "10000001", "13000061", "11111111"});
        e.choose('1');
        e.click(44); // a wall between the cannon and the exit
        e.key(Qt::Key_F5);
        QTRY_COMPARE(e.messages.shown.size(), 1);
        QVERIFY2(e.messages.shown[0].text.startsWith(QStringLiteral("Unsolvable\n\n")),
                 qPrintable(e.messages.shown[0].text));
    }

    void thefiguresbelowtheanswer() {
        editwindow e;
        // Fire at the open exit, or push the box into its column, where it sticks for good. The
        // interior: the pieces, and the floor cell they close in under the exit.
        e.window->datafile = drawn({"     7", "3   o 1", "     2"});
        e.key(Qt::Key_F5);
        QTRY_COMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.shown[0].text,
                 "Solvable in 1 click: row 3, column 6\n"
                 "\n"
                 "Boards: 2, every one the level can reach\n"
                 "Dead share: 50% of the boards can no longer be won\n"
                 "Wins in 1 click: 1, in 1 family\n"
                 "Traps along the win: 1\n"
                 "Random wins: 50% within 3 clicks, each move alike; 50% within 10 clicks, a "
                 "piece picked first\n"
                 "Runs of one click in the win: 1\n"
                 "Dead wood: row 2, column 1; row 2, column 5\n"
                 "Turn-only clicks: 0 of 1 (0), at most 0 in a row; opening A/X\n"
                 "Interior: 5 cells, 4 pieces (density 0.8); largest empty rectangle: 1 cell; "
                 "not centred\n"
                 "Walled boards: 2, 0 unused floor cells walled, par 1 as before");
    }

    // Figures the small boards above cannot show: the limit, and families beyond counting.
    void figuresofgraphstoolargetosee_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("capped");
        QTest::addColumn<QString>("text");
        using kind = search::result::kind;
        QTest::newRow("given up: the answer alone")
            << int(kind::gaveup) << false << false << "Gave up after 5000000 boards";
        QTest::newRow("won before the limit: the win, and why no more")
            << int(kind::solved) << false << false
            << "Solvable in 2 clicks: row 1, column 1; row 1, column 2\n\nBoards: 5000000 seen "
               "before the limit; "
               "the other figures need every board the level can reach";
        QTest::newRow("families past counting")
            << int(kind::solved) << true << true
            << "Solvable in 2 clicks: row 1, column 1; row 1, column 2\n\n"
               "Boards: 5000000, every one the level can reach\n"
               "Dead share: 12.5% of the boards can no longer be won\n"
               "Wins in 2 clicks: 18446744073709551615, in 10000 families or more\n"
               "Traps along the win: 2\n"
               "Random wins: 0.01234% within 6 clicks, each move alike; 1e-07% within 20 "
               "clicks, a piece picked first\n"
               "Runs of one click in the win: 2\n"
               "Dead wood: none\n"
               "Interior: 0 cells, 0 pieces (density 0); largest empty rectangle: 0 cells; "
               "not centred";
    }
    void figuresofgraphstoolargetosee() {
        QFETCH(int, what);
        QFETCH(bool, complete);
        QFETCH(bool, capped);
        QFETCH(QString, text);
        quality::figures f;
        f.what = search::result::kind(what);
        f.boards = 5'000'000;
        f.complete = complete;
        if (f.what == search::result::kind::solved) {
            f.par = 2;
            f.win = {0, 1};
        }
        if (complete) {
            f.dead = 0.125;
            f.wins = ~0ULL;
            f.families = quality::familycap;
            f.familiescapped = capped;
            f.traps = 2;
            f.random3 = 0.0001234;
            f.random10 = 1e-9;
            f.deadwood.emplace();
            f.runs = 2;
        }
        QCOMPARE(levelcheck::checktext(f), text);
    }

    void answersnametheirkind_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("text");
        QTest::newRow("given up") << int(search::result::kind::gaveup)
                                  << "Gave up after 5000000 boards";
        QTest::newRow("cancelled: nothing to tell")
            << int(search::result::kind::cancelled) << QString();
    }
    void answersnametheirkind() {
        QFETCH(int, what);
        QFETCH(QString, text);
        search::result result;
        result.what = search::result::kind(what);
        result.boards = 5'000'000;
        QCOMPARE(levelcheck::answertext(result), text);
    }

    // A search that meets a change it has no room for gives no answer, and the Check says why.
    void acheckthesearchcannotanswersayswhy() {
        const search::result result = unforeseen::result();
        QCOMPARE(result.what, search::result::kind::unforeseen);
        QCOMPARE(levelcheck::answertext(result),
                 QStringLiteral("The search cannot answer: a click changed the cell at row 2, "
                                "column 3 to \"0\", which it did not foresee there."));
    }

    void alongcheckshowsitsprogressandcancelstopsit() {
        editwindow e;
        e.window->datafile = cannonfield();
        const std::string before = e.window->datafile;
        e.key(Qt::Key_F5);
        levelcheck& check = e.window->checker();
        QVERIFY(check.running());
        QVERIFY(!check.progressdialog()); // quiet for the first half second
        QTRY_VERIFY(check.progressdialog() && check.progressdialog()->isVisible());
        QProgressDialog& progress = *check.progressdialog();
        QCOMPARE(progress.windowTitle(), QStringLiteral("Check"));
        QTRY_VERIFY(!progress.labelText().endsWith(QStringLiteral(": 0 boards seen")));

        // The board cannot be changed meanwhile.
        e.choose('o');
        e.click(0);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.window->datafile, before);

        QPushButton* cancel = progress.findChild<QPushButton*>();
        QVERIFY(cancel);
        cancel->click();
        QVERIFY(!check.running());
        QVERIFY(!progress.isVisible());
        QVERIFY(e.window->isEnabled());
        QCOMPARE(e.window->datafile, before);
        // The search thread has ended: whatever it posted is in the queue now.
        QCoreApplication::processEvents();
        QVERIFY(e.messages.shown.isEmpty());

        // The editor goes on: painting works again.
        e.choose('o');
        e.click(0);
        QCOMPARE(e.window->datafile[0], 'o');
    }

    // Ten cannons in two rows before an exit: two million boards, every one winnable in a few
    // clicks. The answer shows while the figures are still being worked out, and the progress
    // says which of them; Cancel stops the analysis there too.
    void theanswershowsbeforethefiguresandcancelstopsthem() {
        std::string level(tiles::cellcount, '0');
        for (int k = 0; k < 10; ++k) {
            level[std::size_t(tiles::cellat(k % 2 == 0 ? 3 : 6, 2 + 3 * (k / 2)))] = '2';
        }
        level[std::size_t(tiles::cellat(3, tiles::columns - 1))] = '6';
        editwindow e;
        e.window->datafile = level;
        e.key(Qt::Key_F5);
        levelcheck& check = e.window->checker();
        QTRY_VERIFY(check.progressdialog() && check.progressdialog()->isVisible());
        QProgressDialog& progress = *check.progressdialog();
        QTRY_VERIFY2(progress.labelText().startsWith(QStringLiteral("Solvable in 3 clicks: ")),
                     qPrintable(progress.labelText()));
        QVERIFY(check.running());
        // Past the boards: the moves of each, or a figure after them.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.labelText().contains(QStringLiteral("boards seen")),
                                 60'000);
        QVERIFY(check.running());
        progress.findChild<QPushButton*>()->click();
        QVERIFY(!check.running());
        QVERIFY(e.window->isEnabled());
        QCoreApplication::processEvents();
        QVERIFY(e.messages.shown.isEmpty());
    }

    // Ending the editor while a Check runs stops the Check first: its thread must not outlive
    // what the end of the program tears down.
    void endingtheeditorstopsacheckthatruns_data() {
        QTest::addColumn<bool>("byclosebox");
        QTest::newRow("Exit") << false;
        QTest::newRow("the close box") << true;
    }
    void endingtheeditorstopsacheckthatruns() {
        QFETCH(bool, byclosebox);
        editwindow e;
        e.window->datafile = cannonfield();
        e.key(Qt::Key_F5);
        QVERIFY(e.window->checker().running());
        if (byclosebox) {
            e.window->close();
        } else {
            e.window->exitprog();
        }
        QVERIFY(!e.window->checker().running());
        QVERIFY(e.messages.ended());
    }
};

QTEST_MAIN(tst_editcheck)
#include "tst_editcheck.moc"
