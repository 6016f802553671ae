// The editor window: its shape, its start, the palette, painting by click and by drag, New,
// Open and the end of the program.
#include "boardlook.h"
#include "boards.h"
#include "editwindow.h"
#include "fileform.h"
#include "saveform.h"
#include "windowpresses.h"

#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <map>

namespace {

std::string walls() {
    return std::string(400, '1');
}

boardlook look(const editwindow& e) {
    return {e.window->datafile, e.window->board()};
}

// The README's tile guide, code by code: its rows read "| picture | `code` | name | ... |".
std::map<char, QString> readmetilenames() {
    QFile readme(QStringLiteral(ZARPO_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("README.md cannot be read: %s", qPrintable(readme.errorString()));
        return {};
    }
    static const QRegularExpression row(QStringLiteral(R"(^\|[^|]*\| `(.)` \| ([^|]+) \|)"));
    std::map<char, QString> names;
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch found = row.match(line);
        if (found.hasMatch() && tiles::istilecode(found.captured(1).at(0).toLatin1())) {
            names.emplace(found.captured(1).at(0).toLatin1(), found.captured(2).trimmed());
        }
    }
    return names;
}

} // namespace

class tst_editform : public QObject {
    Q_OBJECT

private slots:
    void thewindowhasitsfixedshape() {
        editwindow e;
        editform& w = *e.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zarpo Level Editor"));
        QCOMPARE(w.centralWidget()->size(), editform::clientsize);
        QCOMPARE(w.size(), QSize(558, 491 + w.menuBar()->height()));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        const QPoint offcentre = w.geometry().center() - w.screen()->availableGeometry().center();
        QVERIFY2(offcentre.manhattanLength() <= 1, "the window opens centred on the screen");
    }

    void onefilemenuwithfourplainitems() {
        editwindow e;
        const QList<QAction*> top = e.window->menuBar()->actions();
        QCOMPARE(top.size(), 1);
        QCOMPARE(top[0]->text(), QStringLiteral("File"));
        QStringList items;
        for (QAction* item : top[0]->menu()->actions()) {
            items << item->text();
            QVERIFY(item->shortcut().isEmpty());
        }
        QCOMPARE(items, (QStringList{"New", "Open", "Save", "Exit"}));
    }

    void thecellslieattheirplaces() {
        editwindow e;
        const boardview& board = e.window->board();
        QCOMPARE(board.cellrect(0), QRect(72, 0, 25, 25));
        QCOMPARE(board.cellrect(21), QRect(96, 24, 25, 25));
        QCOMPARE(board.cellrect(399), QRect(72 + 24 * 19, 24 * 19, 25, 25));
        QCOMPARE(e.window->toolbar(0).geometry(), QRect(8, 0, 25, 25));
        QCOMPARE(e.window->toolbar(12).geometry(), QRect(8, 288, 25, 25));
        QCOMPARE(e.window->toolbar(13).geometry(), QRect(32, 0, 25, 25));
        QCOMPARE(e.window->toolbar(24).geometry(), QRect(32, 264, 25, 25));
        QCOMPARE(e.window->paintblock().geometry(), QRect(8, 336, 49, 49));
        // Each palette cell takes the clicks at its centre, not the board beneath it.
        for (int k = 0; k < tiles::count; ++k) {
            const picturecell& cell = e.window->toolbar(k);
            QCOMPARE(e.window->centralWidget()->childAt(cell.geometry().center()), &cell);
        }
    }

    void startupshowsaboardofwallsandthepalette() {
        editwindow e;
        QCOMPARE(e.window->datafile, walls());
        QVERIFY(e.showslevel());
        QVERIFY(e.window->toolbar(0).picture().isNull());
        for (int k = 1; k < tiles::count; ++k) {
            QCOMPARE(e.window->toolbar(k).picture().cacheKey(), e.store.pix(k).cacheKey());
        }
        QVERIFY(e.window->paintblock().picture().isNull());
        QCOMPARE(e.window->painttype, std::int16_t(0));
        QCOMPARE(e.window->answer, std::int16_t(6));
        QVERIFY(e.messages.shown.isEmpty());
    }

    void paintingbeforeanypaletteclicklaysfloor() {
        editwindow e;
        e.click(5);
        QCOMPARE(e.window->datafile, boardwith({{5, '0'}}, '1'));
        QVERIFY(e.blank(5));
        QVERIFY(e.showslevel());
    }

    void cannonleftoncell21() {
        editwindow e;
        e.choose('5');
        QCOMPARE(e.window->painttype, std::int16_t(5));
        QCOMPARE(e.window->paintblock().picture().cacheKey(), e.store.pix(5).cacheKey());
        QCOMPARE(e.window->datafile, walls()); // choosing changes nothing on the board
        e.click(21);
        QCOMPARE(e.window->datafile[21], '5'); // character 22, row 1, column 1
        QCOMPARE(e.window->datafile, boardwith({{21, '5'}}, '1'));
        QVERIFY(e.showstile(21, '5'));
        QVERIFY(e.showslevel());
    }

    void everypaletteentrypaintsitsowntile() {
        editwindow e;
        for (int k = 0; k < tiles::count; ++k) {
            e.choose(tiles::catalogue[std::size_t(k)].code);
            QCOMPARE(e.window->painttype, std::int16_t(k));
            e.click(100 + k);
        }
        for (int k = 0; k < tiles::count; ++k) {
            QCOMPARE(e.window->datafile[std::size_t(100 + k)],
                     tiles::catalogue[std::size_t(k)].code);
        }
        QVERIFY(e.showslevel());
        // The floor entry chosen after another tile empties the preview again.
        QVERIFY(e.window->toolbar(0).picture().isNull());
    }

    // The pointer resting on a palette cell shows the tile's name as the README's tile guide
    // gives it to the player, never its name in the code.
    void apalettecellnamesitstile() {
        const std::map<char, QString> guide = readmetilenames();
        QCOMPARE(guide.size(), std::size_t(tiles::count));
        editwindow e;
        for (int k = 0; k < tiles::count; ++k) {
            picturecell& cell = e.window->toolbar(k);
            const QPoint at = cell.rect().center();
            QHelpEvent rest(QEvent::ToolTip, at, cell.mapToGlobal(at));
            QApplication::sendEvent(&cell, &rest);
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), guide.at(tiles::catalogue[std::size_t(k)].code));
        }
        QToolTip::hideText();
    }

    void dragpaintsthecellsunderthepointer_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
    }
    void dragpaintsthecellsunderthepointer() {
        QFETCH(Qt::MouseButton, button);
        editwindow e;
        e.choose('o');
        boardview& board = e.window->board();
        QTest::mouseMove(&board, e.centre(20)); // no button held: nothing
        QCOMPARE(e.window->datafile, walls());
        QTest::mousePress(&board, button, {}, e.centre(21));
        QCOMPARE(e.window->datafile, boardwith({{21, 'o'}}, '1')); // at once, on the press
        QTest::mouseMove(&board, e.centre(22));
        QTest::mouseMove(&board, e.centre(23));
        // A fast move skips cell 43's neighbours: only the cells reported are painted.
        QTest::mouseMove(&board, e.centre(63));
        const std::string painted = boardwith({{21, 'o'}, {22, 'o'}, {23, 'o'}, {63, 'o'}}, '1');
        QCOMPARE(e.window->datafile, painted); // before the button is released
        QTest::mouseRelease(&board, button, {}, e.centre(63));
        QTest::mouseMove(&board, e.centre(64));
        QCOMPARE(e.window->datafile, painted);
        QVERIFY(e.showslevel());
    }

    // Cells 40 and 41 pressed a tenth of a second apart, 2 px either side of their shared
    // edge: Qt makes a double-click of it, and the second press still paints, as a stroke of
    // its own.
    void aquickpressontheneighbouringcellpaintsit() {
        editwindow e;
        e.choose('3');
        boardview& board = e.window->board();
        QCOMPARE(board.cellrect(41).left(), 96);
        const int y = e.centre(40).y();
        windowpresses presses(board);
        presses.press({94, y}, 0);
        presses.release({94, y}, 30);
        presses.press({98, y}, 100);
        presses.release({98, y}, 130);
        QCOMPARE(presses.doubleclicks, 1);
        QCOMPARE(e.window->datafile, boardwith({{40, '3'}, {41, '3'}}, '1'));
        QVERIFY(e.showslevel());
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.window->datafile, boardwith({{40, '3'}}, '1'));
    }

    // Without a mouse: Page Down and Up choose the tile, the arrow keys frame a cell, and Space
    // or Return paints it, each time a stroke of its own.
    void astrokepaintedbykeys() {
        editwindow e;
        const boardview& board = e.window->board();
        e.choose('2');
        e.click(5); // a cannon, which does not draw the editor's frame to it
        e.key(Qt::Key_PageDown);
        QCOMPARE(e.window->painttype, std::int16_t(3));
        QCOMPARE(e.window->paintblock().picture().cacheKey(), e.store.pix(3).cacheKey());
        e.key(Qt::Key_Space); // no frame yet: nothing to paint
        QCOMPARE(e.window->datafile, boardwith({{5, '2'}}, '1'));
        e.key(Qt::Key_Left);
        QCOMPARE(board.framedcell(), std::int16_t(0));
        e.key(Qt::Key_Right);
        e.key(Qt::Key_Down);
        QCOMPARE(board.framedcell(), std::int16_t(21));
        e.key(Qt::Key_Space);
        QCOMPARE(e.window->datafile, boardwith({{5, '2'}, {21, '3'}}, '1'));
        const boardlook one = look(e);
        e.key(Qt::Key_PageUp);
        e.key(Qt::Key_Right);
        e.key(Qt::Key_Return);
        QCOMPARE(e.window->datafile, boardwith({{5, '2'}, {21, '3'}, {22, '2'}}, '1'));
        QVERIFY(e.showstile(21, '3'));
        QVERIFY(e.showstile(22, '2'));
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), one);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.window->datafile, boardwith({{5, '2'}}, '1'));
        QCOMPARE(board.framedcell(), std::int16_t(22)); // the frame stays where it was
    }

    void pageupanddownstopattheendsofthepalette() {
        editwindow e;
        e.key(Qt::Key_PageUp);
        QCOMPARE(e.window->painttype, std::int16_t(0));
        QVERIFY(e.window->paintblock().picture().isNull());
        for (int i = 0; i < tiles::count + 5; ++i) {
            e.key(Qt::Key_PageDown);
        }
        QCOMPARE(e.window->painttype, std::int16_t(tiles::count - 1));
        QCOMPARE(e.window->paintblock().picture().cacheKey(), e.store.pix(24).cacheKey());
        e.key(Qt::Key_PageUp);
        QCOMPARE(e.window->painttype, std::int16_t(tiles::count - 2));
    }

    // Space and Return typed into the save dialog are its own, not the board's.
    void thesavedialogkeepsitskeys() {
        editwindow e;
        e.key(Qt::Key_Down); // the frame shows on cell 0
        QVERIFY(e.opensave());
        saveform& dialog = *e.window->savedialog();
        QTRY_COMPARE(QApplication::activeWindow(), &dialog);
        QTest::keyClicks(dialog.inputtxt(), QStringLiteral("my level"));
        QTest::keyClick(dialog.inputtxt(), Qt::Key_Return);
        QCOMPARE(e.messages.texts(), QStringList{"File saved"});
        QFile saved(e.folder.path(QStringLiteral("levels/my level.dat")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), walls());
        QCOMPARE(e.window->datafile, walls());
    }

    void newaskseverytimeandyesclearstowalls() {
        editwindow e;
        e.choose('3');
        e.click(0);
        e.click(399);
        e.window->newcommand()->trigger();
        QCOMPARE(e.messages.shown.size(), 1);
        QCOMPARE(e.messages.shown[0].text,
                 QStringLiteral("Are you sure you want to erase your changes?"));
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("Confirm"));
        QVERIFY(e.messages.shown[0].question);
        QCOMPARE(e.window->answer, std::int16_t(6));
        QCOMPARE(e.window->datafile, walls());
        QVERIFY(e.showslevel());
        e.window->newcommand()->trigger(); // asked again on an unchanged board
        QCOMPARE(e.messages.shown.size(), 2);
    }

    void newansweredno_changesnothing() {
        editwindow e;
        e.choose('o');
        e.click(0);
        e.choose('0');
        e.click(1);
        const std::string before = e.window->datafile;
        e.messages.answers = {yesno::no};
        e.window->newcommand()->trigger();
        QCOMPARE(e.window->answer, std::int16_t(7));
        QCOMPARE(e.window->datafile, before);
        QVERIFY(e.showstile(0, 'o'));
        QVERIFY(e.blank(1));
        QVERIFY(!e.messages.ended());
    }

    void newkeepstheselectedtile() {
        editwindow e;
        e.choose('f');
        e.window->newcommand()->trigger();
        QCOMPARE(e.window->painttype, std::int16_t(*tiles::slotof('f')));
        QCOMPARE(e.window->paintblock().picture().cacheKey(), e.store.pix(14).cacheKey());
        e.click(30);
        QCOMPARE(e.window->datafile, boardwith({{30, 'f'}}, '1'));
    }

    void apainttypeoutofrangeistoldandwritesnothing() {
        editwindow e;
        e.choose('o');
        e.window->painttype = 99;
        e.click(30);
        QCOMPARE(e.messages.texts(), QStringList{"error in levelpix_dragdrop"});
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("zarpoedit"));
        QVERIFY(!e.messages.shown[0].question);
        QCOMPARE(e.window->datafile, walls());
        QVERIFY(e.showstile(30, 'o')); // the cell still takes the preview's picture
    }

    void exitandtheclosebox_data() {
        QTest::addColumn<bool>("closebox");
        QTest::newRow("Exit ends the editor") << false;
        QTest::newRow("the close box ends the editor") << true;
    }
    void exitandtheclosebox() {
        QFETCH(bool, closebox);
        editwindow e;
        QVERIFY(e.openpicker());
        QVERIFY(e.opensave());
        e.window->savedialog()->inputtxt()->setText(QStringLiteral("unsaved"));
        if (closebox) {
            e.window->close();
        } else {
            e.window->exitcommand()->trigger();
        }
        QVERIFY(e.messages.ended());
        QCOMPARE(*e.messages.endstatus, 0);
        QVERIFY(e.messages.shown.isEmpty()); // nothing asked on the way out
        QVERIFY(QDir(e.folder.path(QStringLiteral("levels"))).isEmpty());
    }

    void openreplacestheboardwithoutaquestion() {
        editwindow e;
        const std::string level = board({"13006", "1abco", "1ghijk", "1lmns78"}, '1');
        std::string grouped;
        for (int row = 0; row < 20; ++row) {
            grouped += level.substr(std::size_t(row) * 20, 20) + "/";
        }
        QVERIFY(e.folder.writelevel(QStringLiteral("grouped.dat"), grouped));
        e.choose('e');
        e.click(7);
        QVERIFY(e.openandpick(QStringLiteral("grouped.dat")));
        QVERIFY(e.messages.shown.isEmpty());
        QCOMPARE(e.window->datafile, level);
        QVERIFY(e.showslevel());
        QVERIFY(!e.window->picker()->isVisible());
        QCOMPARE(e.window->painttype, std::int16_t(13)); // the selected tile stays
    }

    void thepickeriscentredontheeditor() {
        editwindow e;
        QVERIFY(e.openpicker());
        const fileform& picker = *e.window->picker();
        const QPoint offcentre = picker.geometry().center() - e.window->geometry().center();
        QVERIFY(offcentre.manhattanLength() <= 2);       // sizes of odd and even pixels
        QCOMPARE(picker.parentWidget(), e.window.get()); // no task-bar entry of its own
    }

    void afailedopenistoldandchangesnothing() {
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("gone.dat"), std::string(400, '2')));
        e.choose('o');
        e.click(3);
        const std::string before = e.window->datafile;
        QVERIFY(e.openpicker());
        QVERIFY(e.folder.remove(QStringLiteral("levels/gone.dat")));
        fileform& picker = *e.window->picker();
        picker.pickfile()->setCurrentRow(0);
        picker.pickbutton()->click();
        QCOMPARE(e.messages.texts(),
                 QStringList{"The level file levels/gone.dat cannot be read: No such file or "
                             "directory."});
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("zarpoedit"));
        QCOMPARE(e.window->datafile, before);
        QVERIFY(e.showslevel());
        QCOMPARE(e.window->painttype, std::int16_t(23));
        QVERIFY(picker.isVisible());
        QVERIFY(!e.messages.ended());
    }

    void abadcodeasksandkeepsitsanswer_data() {
        QTest::addColumn<yesno>("reply");
        QTest::newRow("Yes goes on, the cell keeps its wall") << yesno::yes;
        QTest::newRow("No ends the editor") << yesno::no;
    }
    void abadcodeasksandkeepsitsanswer() {
        QFETCH(yesno, reply);
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("bad.dat"), boardwith({{50, 'A'}}, '2')));
        e.messages.answers = {reply};
        QVERIFY(e.openandpick(QStringLiteral("bad.dat")));
        QCOMPARE(e.messages.texts(), QStringList{"Bad datafile. A found in file. Continue?"});
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(e.window->answer, std::int16_t(reply));
        QCOMPARE(e.messages.ended(), reply == yesno::no);
        QVERIFY(e.showstile(50, '1'));
        QCOMPARE(e.showstile(399, '2'), reply == yesno::yes);
    }

    void paintingpasttheendofashortlevelfillsitwithfloor() {
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("short.dat"), std::string(390, '2')));
        QVERIFY(e.openandpick(QStringLiteral("short.dat")));
        QCOMPARE(e.messages.shown.size(), 10); // one question for each missing cell
        e.choose('o');
        e.click(395);
        QCOMPARE(e.window->datafile, std::string(390, '2') + "00000o");
        for (int i = 390; i < 395; ++i) {
            QVERIFY(e.blank(i)); // no longer the walls of the board before
        }
        QVERIFY(e.showstile(395, 'o'));
        QVERIFY(e.showstile(396, '1'));
    }

    void azerobytefileopensasanemptylevel() {
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("empty.dat"), ""));
        QVERIFY(e.openandpick(QStringLiteral("empty.dat")));
        QCOMPARE(e.messages.shown.size(), 400);
        QVERIFY(e.window->datafile.empty());
        QVERIFY(e.showstile(0, '1'));
        e.choose('3');
        e.click(0);
        QCOMPARE(e.window->datafile, std::string("3"));
    }

    void undotakesbackawholestroke() {
        editwindow e;
        const boardlook start = look(e);
        e.choose('o');
        boardview& board = e.window->board();
        QTest::mousePress(&board, Qt::RightButton, {}, e.centre(21));
        QTest::mouseMove(&board, e.centre(22));
        QTest::mouseMove(&board, e.centre(42));
        QTest::mouseRelease(&board, Qt::RightButton, {}, e.centre(42));
        const boardlook stroke = look(e);
        e.choose('0');
        e.click(100); // a single click is a stroke of its own
        const boardlook clicked = look(e);

        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), stroke);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), start);
        e.key(Qt::Key_Z, Qt::ControlModifier); // nothing left
        QCOMPARE(look(e), start);
        e.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(look(e), stroke);
        e.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(look(e), clicked);
        QVERIFY(e.showslevel());
    }

    void undogoesbackthelastthousandstrokesandnofurther() {
        editwindow e;
        // Three rounds over the board: walls to boxes, boxes to cannons, cannons to boxes.
        const int strokes = int(boardhistory::mostmoves) + 5;
        std::vector<std::string> after;
        char chosen = 0;
        for (int k = 0; k < strokes; ++k) {
            const char tile = k / 400 % 2 == 0 ? 'o' : '2';
            if (tile != chosen) {
                e.choose(tile);
                chosen = tile;
            }
            e.click(k % 400);
            after.push_back(e.window->datafile);
        }
        for (int k = 0; k < int(boardhistory::mostmoves); ++k) {
            e.window->undo();
        }
        const std::string oldest = after[std::size_t(strokes) - boardhistory::mostmoves - 1];
        QCOMPARE(e.window->datafile, oldest);
        QVERIFY(!e.window->changes().canundo());
        e.window->undo(); // the first five strokes are gone from the history
        QCOMPARE(e.window->datafile, oldest);
        QVERIFY(e.showslevel());
        for (int k = 0; k < int(boardhistory::mostmoves); ++k) {
            e.window->redo();
        }
        QCOMPARE(e.window->datafile, after.back());
        QVERIFY(!e.window->changes().canredo());
        QVERIFY(e.showslevel());
    }

    void paintingthesametileagainisnochange() {
        editwindow e;
        e.choose('1');
        e.click(5); // a wall on a wall
        QVERIFY(!e.window->changes().canundo());
    }

    void newandopencanbetakenback() {
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("one.dat"), std::string(400, '2')));
        e.choose('o');
        e.click(3);
        const boardlook painted = look(e);
        e.window->newcommand()->trigger();
        const boardlook cleared = look(e);
        QVERIFY(e.openandpick(QStringLiteral("one.dat")));
        const boardlook opened = look(e);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), cleared);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), painted);
        e.key(Qt::Key_Y, Qt::ControlModifier);
        e.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(look(e), opened);
        // New answered No changed nothing: nothing new to take back.
        e.messages.answers = {yesno::no};
        e.window->newcommand()->trigger();
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), cleared);
    }

    void undobringsbackthepicturesofanopenedlevel() {
        editwindow e;
        // The bad cell keeps the wall it showed; undo and redo bring that back exactly.
        QVERIFY(e.folder.writelevel(QStringLiteral("bad.dat"), boardwith({{50, 'A'}}, '3')));
        QVERIFY(e.openandpick(QStringLiteral("bad.dat")));
        const boardlook opened = look(e);
        QVERIFY(e.showstile(50, '1'));
        e.choose('5');
        e.click(50);
        e.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(look(e), opened);
        QCOMPARE(e.messages.shown.size(), 1); // and asks nothing again
    }
};

QTEST_MAIN(tst_editform)
#include "tst_editform.moc"
