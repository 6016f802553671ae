// The game window: its shape, Restart, the end of the program, and the shot's flight as the
// player sees it.
#include "boards.h"
#include "gamewindow.h"
#include "windowpresses.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Row 2 of the worked flight: a cannon at 45 firing right over two floor cells into a wall.
const std::string workedexample = boardwith({{45, '3'}, {48, '1'}});

} // namespace

class tst_mainform : public QObject {
    Q_OBJECT

private slots:
    void thewindowhasitsfixedshape() {
        gamewindow g;
        mainform& w = *g.window;
        QVERIFY(w.windowTitle().isEmpty());
        QCOMPARE(w.centralWidget()->size(), mainform::clientsize);
        // The client area below the menu bar opens at 49, 43; the menu bar sits above it.
        QCOMPARE(w.centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(49, 43));
        QCOMPARE(w.geometry().topLeft(), QPoint(49, 43 - w.menuBar()->height()));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.size(), QSize(496, 491 + w.menuBar()->height()));
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void themenubarholdsthreecommandsandnomenus() {
        gamewindow g;
        QStringList captions;
        for (QAction* action : g.window->menuBar()->actions()) {
            captions << action->text();
            QVERIFY(!action->menu());
        }
        QCOMPARE(captions, (QStringList{"&Restart", "&Open", "E&xit"}));
    }

    void startupbindsthefirstlevelwithoutreadingit() {
        gamewindow g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        mainform fresh(g.store, g.messages);
        QCOMPARE(fresh.levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(fresh.datafile().empty());
        for (int i = 0; i < 400; ++i) {
            QVERIFY(fresh.board().picture(std::int16_t(i)).isNull());
        }
        QVERIFY(!fresh.gamewon());
        QVERIFY(!fresh.shottimer().isActive());
        QCOMPARE(fresh.shottimer().interval(), 50);
        QCOMPARE(fresh.shottimer().timerType(), Qt::PreciseTimer);
        QVERIFY(g.messages.shown.isEmpty());
    }

    void restartreadsanddrawsthelevel() {
        gamewindow g;
        const std::string level = board({"1111111", "1300006", "1abcdefg", "hijklmnos8"}, '1');
        QVERIFY(g.play(level));
        QCOMPARE(g.window->datafile(), level);
        QVERIFY(g.showslevel());
        QVERIFY(g.messages.shown.isEmpty());
    }

    void restartreadsthefileagainfromdisk() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        g.click(45);
        g.flyout();
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '2')));
        g.window->restart();
        QCOMPARE(g.window->datafile(), std::string(400, '2'));
        QVERIFY(g.showslevel());
    }

    void restartrestoresaboardchangedbyplay() {
        gamewindow g;
        // A cannon fires into a second cannon, which turns; a rail click moves a rail cannon.
        const std::string level = board({"3004", "iik1"}, '1');
        QVERIFY(g.play(level));
        g.click(0);
        g.flyout();
        QCOMPARE(g.window->datafile()[3], '5');
        g.click(20);
        QCOMPARE(g.window->datafile().substr(20, 3), std::string("kii"));
        g.window->restart();
        QCOMPARE(g.window->datafile(), level);
        QVERIFY(g.showslevel());
    }

    void thebusypointerisonwhilerestartdraws() {
        gamewindow g;
        QVERIFY(!QApplication::overrideCursor()); // not used at start-up
        QVERIFY(g.play(boardwith({{7, 'A'}})));
        QCOMPARE(g.messages.shown.size(), 1);
        QVERIFY(g.messages.shown[0].busy); // asked while the board was being drawn
        QVERIFY(!QApplication::overrideCursor());
    }

    void amissinglevelfileisreportedandchangesnothing() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        g.click(45);
        g.flyout();
        const std::string before = g.window->datafile();
        QVERIFY(g.folder.remove(QStringLiteral("levels/LEVEL1.dat")));
        g.window->restart();
        QCOMPARE(g.messages.shown.size(), 1);
        const shownbox& box = g.messages.shown[0];
        QVERIFY2(box.text.contains(QStringLiteral("levels/LEVEL1.dat")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("No such file or directory")),
                 qPrintable(box.text));
        QCOMPARE(box.title, QStringLiteral("ZARPO"));
        QVERIFY(!box.busy);
        QVERIFY(!g.messages.ended());
        QCOMPARE(g.window->datafile(), before);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(g.showslevel());
        QVERIFY(!QApplication::overrideCursor());
    }

    void amissingfirstleveldoesnotstopstartup() {
        gamewindow g; // no levels/LEVEL1.dat at all
        QVERIFY(g.messages.shown.isEmpty());
        g.window->restart();
        QCOMPARE(g.messages.shown.size(), 1);
        QVERIFY(g.window->datafile().empty());
        QVERIFY(!g.messages.ended());
    }

    void exitandtheclosebox_data() {
        QTest::addColumn<bool>("closebox");
        QTest::newRow("Exit ends the program") << false;
        QTest::newRow("the close box ends the program") << true;
    }
    void exitandtheclosebox() {
        QFETCH(bool, closebox);
        gamewindow g;
        if (closebox) {
            g.window->close();
        } else {
            g.window->exitcommand()->trigger();
        }
        QVERIFY(g.messages.ended());
        QCOMPARE(*g.messages.endstatus, 0);
        QVERIFY(g.messages.shown.isEmpty()); // nothing asked on the way out
    }

    void thewindowisdisabledforthewholeflight() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        g.click(45);
        QVERIFY(g.flying());
        QVERIFY(!g.window->isEnabled());
        QVERIFY(!g.window->menuBar()->isEnabled());
        QCOMPARE(g.window->shot().shotpos, std::int16_t(45));
        QCOMPARE(g.window->shot().shotdir, std::uint8_t(1));
        QVERIFY(g.showstile(45, '3')); // the cannon stays put; nothing is redrawn yet
        g.flyout();
        QVERIFY(g.window->isEnabled());
    }

    void theworkedflighttakesthreeticks() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        g.click(45);
        g.window->shottimer_timer();
        QVERIFY(g.showstile(45, '3'));
        QVERIFY(g.showsshot(46));
        QVERIFY(g.flying());
        g.window->shottimer_timer();
        QVERIFY(g.blank(46));
        QVERIFY(g.showsshot(47));
        QVERIFY(g.flying());
        g.window->shottimer_timer();
        QVERIFY(g.blank(47));
        QVERIFY(g.showstile(48, '1'));
        QVERIFY(!g.flying());
        QVERIFY(g.window->isEnabled());
        QCOMPARE(g.window->datafile(), workedexample);
    }

    void ashotstopsattheboardsedge_data() {
        QTest::addColumn<int>("cannon");
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("last");
        QTest::newRow("border cannon firing outward up") << 5 << '2' << 1 << 5;
        QTest::newRow("border cannon firing outward left") << 40 << '5' << 1 << 40;
        QTest::newRow("right along a row ends in column 19") << 63 << '3' << 17 << 79;
        QTest::newRow("down a column ends in row 19") << 4 << '4' << 20 << 384;
        QTest::newRow("left ends in column 0") << 79 << '5' << 20 << 60;
        QTest::newRow("up ends in row 0") << 390 << '2' << 20 << 10;
    }
    void ashotstopsattheboardsedge() {
        QFETCH(int, cannon);
        QFETCH(char, code);
        QFETCH(int, ticks);
        QFETCH(int, last);
        gamewindow g;
        QVERIFY(g.play(boardwith({{cannon, code}})));
        g.click(cannon);
        int taken = 0;
        while (g.flying()) {
            g.window->shottimer_timer();
            ++taken;
            // The shot never wraps into the next row or column.
            QVERIFY(g.window->shot().shotpos == cannon ||
                    g.window->shot().shotpos % 20 == cannon % 20 ||
                    g.window->shot().shotpos / 20 == cannon / 20);
        }
        QCOMPARE(taken, ticks);
        QCOMPARE(g.window->shot().shotpos, std::int16_t(last));
        QVERIFY(g.showstile(cannon, code));
        QVERIFY(g.window->isEnabled());
        for (int i = 0; i < 400; ++i) {
            QVERIFY(i == cannon || g.blank(i)); // every floor cell passed is blank again
        }
    }

    void amirrorinrowzeroturnstheshotofftheboard() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{0, '3'}, {5, 'c'}})));
        g.click(0);
        for (int i = 0; i < 5; ++i) {
            g.window->shottimer_timer();
        }
        QVERIFY(g.showsshot(5)); // turned up on the mirror, shown there for this tick
        QCOMPARE(g.window->shot().shotdir, std::uint8_t(0));
        QVERIFY(g.flying());
        g.window->shottimer_timer();
        QVERIFY(!g.flying());
        QVERIFY(g.showstile(5, 'c'));
    }

    void onepassshowsthewallasthesshotpasses() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {42, '8'}, {45, '1'}})));
        g.click(40);
        g.window->shottimer_timer();
        g.window->shottimer_timer();
        QVERIFY(g.showstile(42, '1'));
        QVERIFY(g.flying());
        g.flyout();
        QCOMPARE(g.window->datafile()[42], '1');
    }

    void apushredrawstheneighbourandthehitcell() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {43, 'o'}})));
        g.click(40);
        g.flyout();
        QVERIFY(g.blank(43));
        QVERIFY(g.showstile(44, 'o'));
        QVERIFY(g.showslevel());
    }

    void openingtheexitandshootingintoitwins() {
        gamewindow g;
        const std::string level = boardwith({{40, '3'}, {45, '6'}, {100, '4'}});
        QVERIFY(g.play(level));
        g.click(40);
        g.flyout();
        QVERIFY(g.showstile(45, '7'));
        QVERIFY(g.messages.shown.isEmpty());
        g.click(40);
        g.flyout();
        QCOMPARE(g.messages.texts(), QStringList{"You Won"});
        QCOMPARE(g.messages.shown[0].title, QStringLiteral("ZARPO"));
        QVERIFY(g.window->gamewon());
        QVERIFY(!g.flying());
        QVERIFY(g.window->isEnabled());
        for (int i = 0; i < 400; ++i) {
            QVERIFY(g.blank(i));
        }
        std::string opened = level;
        opened[45] = '7';
        QCOMPARE(g.window->datafile(), opened);

        // The board is locked: a click on a cannon does nothing, not even to shotpos.
        const std::int16_t before = g.window->shot().shotpos;
        g.click(100);
        QVERIFY(!g.flying());
        QCOMPARE(g.window->shot().shotpos, before);

        g.window->restart();
        QVERIFY(!g.window->gamewon());
        QVERIFY(g.showslevel());
        g.click(100);
        QVERIFY(g.flying());
    }

    void thewinmessageshowsbeforetheboardclears() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {41, '7'}})));
        bool blankwhileshown = true;
        g.messages.whenshown = [&](const shownbox&) {
            blankwhileshown = g.blank(40) && !g.window->gamewon();
            QVERIFY(!g.flying());
        };
        g.click(40);
        g.flyout();
        QVERIFY(!blankwhileshown); // the cannon still showed while "You Won" was open
        QVERIFY(g.blank(40));
    }

    void aclickonatilethatdoesnotfiresetsonlyshotpos() {
        gamewindow g;
        const std::string level = boardwith({{45, '3'}, {60, '1'}});
        QVERIFY(g.play(level));
        g.click(60);
        QCOMPARE(g.window->shot().shotpos, std::int16_t(60));
        QVERIFY(!g.flying());
        QVERIFY(g.window->isEnabled());
        QCOMPARE(g.window->datafile(), level);
        g.click(61);
        QCOMPARE(g.window->shot().shotpos, std::int16_t(61));
    }

    void arailclickredrawsthecannonanditsoldcell() {
        gamewindow g;
        QVERIFY(g.play(board({"1ii"
                              "k1"},
                             '1')));
        g.click(1);
        QVERIFY(g.showstile(1, 'k'));
        QVERIFY(g.showstile(3, 'i'));
        QVERIFY(!g.flying());
        QVERIFY(g.showslevel());
    }

    void adoubleclickonarailpullsandfiresnothing() {
        gamewindow g;
        QVERIFY(g.play(board({"1ii"
                              "k1"},
                             '1')));
        boardview& b = g.window->board();
        g.click(1);
        QTest::mouseDClick(&b, Qt::LeftButton, {}, b.cellcentre(1));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, b.cellcentre(1));
        QVERIFY(!g.flying());
        QCOMPARE(g.window->datafile(), board({"1kii1"}, '1'));
    }

    // Two cannons side by side, the second pressed a quarter of a second after the first, the
    // presses 2 px either side of their shared edge: Qt makes a double-click of it.
    void aquicksecondpressfiresonlyonanothercell_data() {
        QTest::addColumn<int>("x"); // of the second press; the first is at 150, in cell 45
        QTest::addColumn<bool>("fires");
        QTest::newRow("on the neighbouring cannon it fires that one") << 154 << true;
        QTest::newRow("on the same cannon it is a double-click, no click") << 148 << false;
    }
    void aquicksecondpressfiresonlyonanothercell() {
        QFETCH(int, x);
        QFETCH(bool, fires);
        gamewindow g;
        QVERIFY(g.play(boardwith({{45, '2'}, {46, '2'}})));
        boardview& b = g.window->board();
        QCOMPARE(b.cellrect(46).left(), 152);
        const int y = b.cellcentre(45).y();
        windowpresses presses(b);
        presses.press({150, y}, 0);
        presses.release({150, y}, 60);
        QVERIFY(g.flying());
        g.flyout();
        presses.press({x, y}, 250);
        presses.release({x, y}, 310);
        QCOMPARE(presses.doubleclicks, 1);
        QCOMPARE(g.flying(), fires);
        if (fires) {
            QCOMPARE(g.window->shot().shotpos, std::int16_t(46));
        }
    }

    void abadcodeinthewayofashotendstheprogram() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {43, 'Q'}})));
        QCOMPARE(g.messages.shown.size(), 1); // the question while drawing, answered Yes
        g.click(40);
        g.flyout();
        QCOMPARE(g.messages.shown.last().text, QStringLiteral("error in shottimer_timer 2"));
        QCOMPARE(g.messages.shown.last().title, QStringLiteral("ZARPO"));
        QVERIFY(g.messages.ended());
        QVERIFY(*g.messages.endstatus != 0);
        QVERIFY(g.showsshot(43)); // the shot had entered the cell
    }

    void ashotthatneverreachesabadcodefliesnormally() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {45, '1'}, {300, 'Q'}})));
        g.click(40);
        g.flyout();
        QVERIFY(!g.messages.ended());
        QVERIFY(g.window->isEnabled());
    }

    void adirectionoutofrangeendstheprogram() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        g.click(45);
        g.window->shot().shotdir = 4;
        g.window->shottimer_timer();
        QCOMPARE(g.messages.texts(), QStringList{"error in shottimer_timer 1"});
        QCOMPARE(g.messages.shown[0].title, QStringLiteral("ZARPO"));
        QVERIFY(g.messages.ended());
        QCOMPARE(g.window->shot().shotpos, std::int16_t(45)); // the tick changed nothing
        QVERIFY(g.showstile(45, '3'));
    }

    void ashotpicturethatcannotbeloadedendsonlytheflight() {
        gamewindow g;
        QVERIFY(g.play(workedexample));
        QVERIFY(g.folder.remove(QStringLiteral("pictures/shot.gif")));
        g.click(45);
        g.window->shottimer_timer();
        QCOMPARE(g.messages.shown.size(), 1);
        QVERIFY2(g.messages.shown[0].text.contains(QStringLiteral("pictures/shot.gif")),
                 qPrintable(g.messages.shown[0].text));
        QVERIFY(!g.messages.ended());
        QVERIFY(!g.flying());
        QVERIFY(g.window->isEnabled());
        QVERIFY(g.showslevel());
    }

    void ashotroundaclosedmirrorloopstops() {
        gamewindow g;
        // A ring of four mirrors. No cannon's shot can get into it (it would have to come
        // back through its cannon), so the shot is put inside by hand, flying up at 83.
        const std::string level = board({"4", "", "", "000d00f", "", "", "000e00c"});
        QVERIFY(g.play(level));
        g.click(0);
        g.window->shot().shotpos = 83;
        g.window->shot().shotdir = 0;
        const int ticks = g.flyout();
        QVERIFY(!g.flying());
        QCOMPARE(ticks, 13); // once round the ring, then back into the first cell entered
        QCOMPARE(g.window->shot().shotpos, std::int16_t(63));
        QVERIFY(g.window->isEnabled());
        QCOMPARE(g.window->datafile(), level);
        QVERIFY(g.showstile(63, 'd'));
    }

    void therealtimerfliesashot() {
        gamewindow g;
        QVERIFY(g.play(boardwith({{40, '3'}, {46, '1'}})));
        QSignalSpy ticks(&g.window->shottimer(), &QTimer::timeout);
        g.click(40);
        QTRY_VERIFY_WITH_TIMEOUT(!g.flying(), 5000);
        QCOMPARE(ticks.size(), 6);
        QVERIFY(g.window->isEnabled());
        QVERIFY(g.showstile(46, '1'));
    }
};

QTEST_MAIN(tst_mainform)
#include "tst_mainform.moc"
