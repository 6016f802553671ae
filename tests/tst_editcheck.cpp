// The editor's Check (F5): the answer for the board as painted, the editor held still while
// the search runs, and Cancel.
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
        QCOMPARE(e.messages.shown[0].text, text);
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
        QTRY_COMPARE(e.messages.texts(), QStringList{"Unsolvable"});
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
};

QTEST_MAIN(tst_editcheck)
#include "tst_editcheck.moc"
