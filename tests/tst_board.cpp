// The picture store, drawing a cell from its code, and the board's cells on screen.
#include "boards.h"
#include "boardstyle.h"
#include "boardview.h"
#include "celldrawer.h"
#include "fakemessenger.h"
#include "storepixform.h"
#include "testfolder.h"
#include "tiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// A board, a filled store and a drawer over them, in a folder of their own.
struct drawing {
    testfolder folder;
    fakemessenger messages;
    storepixform store;
    boardview board{boardview::gamegrid};
    std::int16_t answerfield = 0;
    celldrawer drawer{board, store, messages, answerfield};

    drawing() { QVERIFY(store.addpictures(messages)); }

    qint64 shownkey(int cell) const { return board.picture(std::int16_t(cell)).cacheKey(); }
    qint64 slotkey(int slot) const { return store.pix(slot).cacheKey(); }
};

} // namespace

class tst_board : public QObject {
    Q_OBJECT

private slots:
    void thestoreholdsthe24picturesinslotorder() {
        drawing d;
        QVERIFY(d.store.pix(0).isNull());
        std::set<QByteArray> distinct;
        for (int k = 1; k < tiles::count; ++k) {
            const QPixmap& p = d.store.pix(k);
            QVERIFY2(!p.isNull(), tiles::catalogue[std::size_t(k)].picture.data());
            QCOMPARE(p.size(), QSize(25, 25));
            const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
            distinct.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(int(distinct.size()), 24); // no two tiles look alike
        QCOMPARE(d.store.filesread(), 24);
    }

    void apicturethatcannotbeloadedisfatal_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::newRow("missing first picture") << "wall.gif" << QByteArray();
        QTest::newRow("missing last picture") << "slime.gif" << QByteArray();
        QTest::newRow("a picture that is no GIF") << "box.gif" << QByteArray("not a picture");
    }
    void apicturethatcannotbeloadedisfatal() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        testfolder folder;
        const QString path = QStringLiteral("pictures/") + file;
        if (content.isEmpty()) {
            QVERIFY(folder.remove(path));
        } else {
            QVERIFY(folder.write(path, content.toStdString()));
        }
        fakemessenger messages;
        storepixform store;
        QVERIFY(!store.addpictures(messages));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.contains(path), qPrintable(messages.shown[0].text));
        QCOMPARE(messages.shown[0].title, QStringLiteral("ZARPO"));
        QVERIFY(!messages.shown[0].text.contains(QStringLiteral("There is no folder")));
        QVERIFY(messages.ended());
        QVERIFY(*messages.endstatus != 0);
    }

    // Started in a folder with no pictures/ at all, as an installed program started from a
    // terminal is: the player is told where it looked and, when the program was installed with
    // its launcher beside it, how to start it where the pictures are.
    void nopicturesfoldersayswhereitlooked_data() {
        QTest::addColumn<bool>("installed");
        QTest::newRow("an installed program names the launcher") << true;
        QTest::newRow("a program with no launcher beside it does not") << false;
    }
    void nopicturesfoldersayswhereitlooked() {
        QFETCH(bool, installed);
        testfolder folder;
        const QString pictures = QDir::current().absoluteFilePath(QStringLiteral("pictures"));
        QVERIFY(QDir(pictures).removeRecursively());
        QTemporaryDir bin;
        if (installed) {
            QFile launcher(bin.filePath(QStringLiteral("zarpo-launch")));
            QVERIFY(launcher.open(QIODevice::WriteOnly));
            QVERIFY(launcher.setPermissions(launcher.permissions() | QFile::ExeOwner));
        }
        const QString advice = nopicturesadvice(bin.path());
        QVERIFY2(advice.startsWith(QStringLiteral("There is no folder ") + pictures + u':'),
                 qPrintable(advice));
        QCOMPARE(advice.contains(QStringLiteral("\"zarpo-launch game\"")), installed);
        QCOMPARE(advice.contains(QStringLiteral("\"zarpo-launch editor\"")), installed);

        // The start-up's message says it beside the picture it could not load.
        fakemessenger messages;
        storepixform store;
        QVERIFY(!store.addpictures(messages));
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts()[0].startsWith(
                     QStringLiteral("The picture pictures/wall.gif cannot be loaded: ")),
                 qPrintable(messages.texts()[0]));
        QVERIFY2(messages.texts()[0].contains(QStringLiteral(".\nThere is no folder ") + pictures),
                 qPrintable(messages.texts()[0]));
    }

    void eachcodeshowsitsslotspicture_data() {
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("slot");
        for (int k = 1; k < tiles::count; ++k) {
            const auto& t = tiles::catalogue[std::size_t(k)];
            QTest::newRow(t.name.data()) << t.code << k;
        }
    }
    void eachcodeshowsitsslotspicture() {
        QFETCH(char, code);
        QFETCH(int, slot);
        drawing d;
        const std::string level = boardwith({{57, code}});
        QVERIFY(d.drawer.drawcell(level, 57));
        // The cell shows the store's own picture, shared, not a copy.
        QCOMPARE(d.shownkey(57), d.slotkey(slot));
        QVERIFY(d.board.picture(56).isNull());
        QVERIFY(d.messages.shown.isEmpty());
    }

    void railcannonsmandnaretherightandleftfiring() {
        drawing d;
        const std::string level = boardwith({{0, 'm'}, {1, 'n'}});
        d.drawer.drawall(level);
        QCOMPARE(d.shownkey(0), d.slotkey(21));
        QCOMPARE(d.shownkey(1), d.slotkey(22));
    }

    void floorclearsacellthatshowedawall() {
        drawing d;
        d.drawer.drawall(std::string(400, '1'));
        QVERIFY(!d.board.picture(5).isNull());
        d.drawer.drawall(std::string(400, '0'));
        for (int i = 0; i < 400; ++i) {
            QVERIFY(d.board.picture(std::int16_t(i)).isNull());
        }
    }

    void drawingsharesthestorespicturesandreadsnofile() {
        drawing d;
        // With the picture files gone, drawing still works: nothing is read again.
        QVERIFY(QDir(d.folder.path(QStringLiteral("pictures"))).removeRecursively());
        const std::string level = board({"12345678abcdefghijk", "lmnos"}, '1');
        QVERIFY(d.drawer.drawall(level));
        QVERIFY(d.drawer.drawall(level)); // the same cells again, the same shared pictures
        for (int i = 0; i < 400; ++i) {
            const int slot = *tiles::slotof(level[std::size_t(i)]);
            QCOMPARE(d.shownkey(i), d.slotkey(slot));
        }
        QCOMPARE(d.store.filesread(), 24);
    }

    void ashortlevelasksonceforeachmissingcell() {
        drawing d;
        d.drawer.drawall(std::string(400, '1'));
        const std::string short390(390, '0');
        QVERIFY(d.drawer.drawall(short390));
        QCOMPARE(d.messages.shown.size(), 10);
        for (const shownbox& box : d.messages.shown) {
            QCOMPARE(box.text, QStringLiteral("Bad datafile.  found in file. Continue?"));
            QCOMPARE(box.title, QStringLiteral("Error"));
            QVERIFY(box.question);
        }
        // Yes leaves the ten cells as they were: walls from the level before.
        QVERIFY(d.board.picture(389).isNull());
        for (int i = 390; i < 400; ++i) {
            QCOMPARE(d.shownkey(i), d.slotkey(1));
        }
        QVERIFY(!d.messages.ended());
    }

    void abadcodeasksandyeskeepstheoldpicture_data() {
        QTest::addColumn<char>("bad");
        QTest::addColumn<QString>("text");
        QTest::newRow("upper-case letter")
            << 'A' << QStringLiteral("Bad datafile. A found in file. Continue?");
        QTest::newRow("line feed") << '\n'
                                   << QStringLiteral("Bad datafile. \n found in file. Continue?");
        QTest::newRow("letter past the codes")
            << 'p' << QStringLiteral("Bad datafile. p found in file. Continue?");
    }
    void abadcodeasksandyeskeepstheoldpicture() {
        QFETCH(char, bad);
        QFETCH(QString, text);
        drawing d;
        d.drawer.drawall(std::string(400, '2'));
        const std::string level = boardwith({{100, bad}}, '3');
        QVERIFY(d.drawer.drawall(level));
        QCOMPARE(d.messages.texts(), QStringList{text});
        QCOMPARE(d.shownkey(100), d.slotkey(2)); // the previous level's tile
        QCOMPARE(d.shownkey(101), d.slotkey(3));
        QCOMPARE(d.answerfield, std::int16_t(6));
    }

    void noendstheprogrambeforetherestisdrawn() {
        drawing d;
        d.messages.answers = {yesno::no};
        const std::string level = boardwith({{100, 'A'}}, '1');
        QVERIFY(!d.drawer.drawall(level));
        QVERIFY(d.messages.ended());
        QCOMPARE(d.answerfield, std::int16_t(7));
        QCOMPARE(d.messages.shown.size(), 1);
        QCOMPARE(d.shownkey(99), d.slotkey(1));
        for (int i = 100; i < 400; ++i) {
            QVERIFY(d.board.picture(std::int16_t(i)).isNull());
        }
    }

    void cellslieonthegameboardsgrid() {
        boardview board(boardview::gamegrid);
        QCOMPARE(board.cellrect(0), QRect(8, 8, 25, 25));
        QCOMPARE(board.cellrect(21), QRect(32, 32, 25, 25));
        QCOMPARE(board.cellrect(399), QRect(8 + 24 * 19, 8 + 24 * 19, 25, 25));
        for (int i = 0; i < 400; ++i) {
            QCOMPARE(board.cellat(board.cellcentre(std::int16_t(i))), std::int16_t(i));
        }
        // The overlapping pixel shows the later cell, which is drawn on top.
        QCOMPARE(board.cellat(QPoint(8 + 24, 8)), std::int16_t(1));
        QCOMPARE(board.cellat(QPoint(8 + 23, 8)), std::int16_t(0));
        QCOMPARE(board.cellat(QPoint(7, 8)), std::int16_t(-1));
        QCOMPARE(board.cellat(QPoint(8 + 24 * 19 + 25, 8)), std::int16_t(-1));
        QCOMPARE(board.cellat(QPoint(8 + 24 * 19 + 24, 8 + 24 * 19 + 24)), std::int16_t(399));
    }

    void aclickonacellreportsitsindex() {
        boardview board(boardview::gamegrid);
        board.resize(496, 491);
        QSignalSpy clicked(&board, &boardview::cellclicked);
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.cellcentre(45));
        QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(2, 2)); // the margin: no cell
        QTest::mouseClick(&board, Qt::RightButton, {}, board.cellcentre(46));
        // Pressed on one cell and released on another is no click.
        QTest::mousePress(&board, Qt::LeftButton, {}, board.cellcentre(47));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, board.cellcentre(48));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].value<std::int16_t>(), std::int16_t(45));
    }

    void adoubleclickisoneclick() {
        boardview board(boardview::gamegrid);
        board.resize(496, 491);
        QSignalSpy clicked(&board, &boardview::cellclicked);
        QSignalSpy pressedover(&board, &boardview::cellpressedover);
        // As the window system delivers it: a click, then the second press as a double-click.
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.cellcentre(45));
        QTest::mouseDClick(&board, Qt::LeftButton, {}, board.cellcentre(45));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, board.cellcentre(45));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(pressedover.size(), 1);
    }

    // The keyboard's frame and the hint's mark on one cell: each shows, the two look unlike,
    // and neither hides any part of the other.
    void thekeyboardsframeisamarkofitsown() {
        drawing d;
        d.drawer.drawall(boardwith({{45, '2'}}, '1'));
        d.board.resize(496, 491);
        const auto seen = [&] { return d.board.grab(d.board.cellrect(45)).toImage(); };
        const auto pixels = [](const QImage& image, QRgb colour) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    count += image.pixel(x, y) == (colour | 0xff000000u) ? 1 : 0;
                }
            }
            return count;
        };
        const QImage plain = seen();
        d.board.markcell(45);
        const QImage hinted = seen();
        d.board.showframe(45);
        const QImage both = seen();
        d.board.markcell(-1); // the hint's second is over
        QCOMPARE(d.board.framedcell(), std::int16_t(45));
        const QImage framed = seen();
        const QList<QImage> looks{plain, hinted, framed, both};
        for (qsizetype a = 0; a < looks.size(); ++a) {
            for (qsizetype b = a + 1; b < looks.size(); ++b) {
                QVERIFY2(looks[a] != looks[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
            }
        }
        const int mark = pixels(hinted, boardstyle::mark);
        const int corners = pixels(framed, boardstyle::keyframe);
        QVERIFY(mark > 0 && corners > 0);
        QCOMPARE(pixels(both, boardstyle::mark), mark);
        QCOMPARE(pixels(both, boardstyle::keyframe), corners);
        QCOMPARE(pixels(plain, boardstyle::mark) + pixels(plain, boardstyle::keyframe), 0);
        d.board.showframe(-1);
        QCOMPARE(seen(), plain);
    }

    // Clicked by keys, a cell reports what a left-button press and release on it report.
    void aclickontheframeisapressaclickandtheendofastroke() {
        boardview board(boardview::editorgrid);
        QSignalSpy pressedover(&board, &boardview::cellpressedover);
        QSignalSpy clicked(&board, &boardview::cellclicked);
        QSignalSpy ended(&board, &boardview::strokeended);
        board.clickframe(); // no frame shown: nothing
        QCOMPARE(pressedover.size() + clicked.size() + ended.size(), 0);
        board.showframe(0);
        board.moveframe(3, 2);
        board.clickframe();
        QCOMPARE(pressedover.size(), 1);
        QCOMPARE(pressedover[0][0].value<std::int16_t>(), std::int16_t(43));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].value<std::int16_t>(), std::int16_t(43));
        QCOMPARE(ended.size(), 1);
    }

    void aheldbuttonreportsthecellsunderthepointer_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
    }
    void aheldbuttonreportsthecellsunderthepointer() {
        QFETCH(Qt::MouseButton, button);
        boardview board(boardview::editorgrid);
        board.resize(558, 491);
        QSignalSpy pressedover(&board, &boardview::cellpressedover);
        QTest::mouseMove(&board, board.cellcentre(20)); // no button held: nothing
        QTest::mousePress(&board, button, {}, board.cellcentre(21));
        QTest::mouseMove(&board, board.cellcentre(22));
        QTest::mouseMove(&board, board.cellcentre(22) + QPoint(3, 3)); // still on 22
        QTest::mouseMove(&board, QPoint(2, 2)); // off the board, over the palette: no cell
        QTest::mouseMove(&board, board.cellcentre(62));
        QTest::mouseRelease(&board, button, {}, board.cellcentre(62));
        QTest::mouseMove(&board, board.cellcentre(63));
        QList<std::int16_t> cells;
        for (const auto& args : pressedover) {
            cells << args[0].value<std::int16_t>();
        }
        QCOMPARE(cells, (QList<std::int16_t>{21, 22, 62}));
    }
};

QTEST_MAIN(tst_board)
#include "tst_board.moc"
