// The level chooser on L, with the player's progress under each picture, and the help on F1 in
// the game and in the editor.
#include "boards.h"
#include "boardstyle.h"
#include "editwindow.h"
#include "gamewindow.h"
#include "helpwindow.h"
#include "levelchooser.h"

#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The cannon at 40 fires right at the exit at 45: the first shot opens it, the second wins;
// the cannon at 100 only cracks a wall.
const std::string level = boardwith({{40, '3'}, {45, '6'}, {100, '3'}, {103, 'a'}});
const std::string other = boardwith({{40, '3'}, {45, '6'}, {0, '1'}});

struct choosergame : gamewindow {
    // L, then waits until the chooser is in front and every file is read; null when not.
    levelchooser* chooser() {
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("the game is not in front for its L");
            return nullptr;
        }
        key(Qt::Key_L);
        levelchooser* c = window->chooser();
        if (!c || !c->isVisible() || !QTest::qWaitForWindowActive(c)) {
            qWarning("L shows no chooser in front");
            return nullptr;
        }
        if (!QTest::qWaitFor([&] { return !c->reading(); })) {
            qWarning("the chooser never ends reading");
            return nullptr;
        }
        return c;
    }

    static QString caption(const levelchooser& c, int row) {
        return c.files().caption(c.files().files()[std::size_t(row)]);
    }
    static int selected(const levelchooser& c) { return c.view()->currentIndex().row(); }

    void play(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            click(cell);
            flyout();
        }
    }
};

} // namespace

class tst_levelchooser : public QObject {
    Q_OBJECT

private slots:
    void awonlevelshowsitstickandbestandreturnreadsalevel() {
        choosergame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), level));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL10.dat"), other));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), other));
        QVERIFY(g.folder.writelevel(QStringLiteral("notes.txt"), "no level"));

        levelchooser* c = g.chooser();
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Levels"));
        // In the list's order, the level's number under each, the file name for any other.
        QCOMPARE(c->files().files().size(), std::size_t(4));
        QCOMPARE(choosergame::caption(*c, 0), QStringLiteral("1"));
        QCOMPARE(choosergame::caption(*c, 1), QStringLiteral("2"));
        QCOMPARE(choosergame::caption(*c, 2), QStringLiteral("10"));
        QCOMPARE(choosergame::caption(*c, 3), QStringLiteral("notes.txt"));
        QVERIFY(c->files().files()[3].key.isEmpty()); // no level: its name on a grey square
        const auto picture = [&](int row) {
            return c->files()
                .data(c->files().index(row), Qt::DecorationRole)
                .value<QPixmap>()
                .toImage();
        };
        QCOMPARE(picture(3).pixel(0, 0), qRgb(0xa0, 0xa0, 0xa0));
        QCOMPARE(picture(0).pixel(0, 0), boardstyle::floor);
        QCOMPARE(picture(0).size(), QSize(120, 120));
        QCOMPARE(c->files().files()[1].key, c->files().files()[2].key); // the same board
        QCOMPARE(choosergame::selected(*c), 0);
        QCOMPARE(c->statusline(), QString()); // no level in play yet

        QTest::keyClick(c->view(), Qt::Key_Return);
        QVERIFY(!c->isVisible());
        // The game is in front again, for its keys.
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(g.showslevel());
        QCOMPARE(c->statusline(), QStringLiteral("LEVEL1 \u00b7 0 clicks"));
        g.play({100});
        QCOMPARE(c->statusline(), QStringLiteral("LEVEL1 \u00b7 1 click"));
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(c->statusline(), QStringLiteral("LEVEL1 \u00b7 0 clicks"));
        g.play({40, 40});
        QVERIFY(g.window->gamewon());
        QCOMPARE(c->statusline(), QStringLiteral("LEVEL1 \u00b7 2 clicks \u00b7 best 2"));

        // Shown again: the tick and the best, and the first level not yet won selected.
        c = g.chooser();
        QVERIFY(c);
        QCOMPARE(choosergame::caption(*c, 0), QStringLiteral("1\n\u2713 best 2"));
        QCOMPARE(choosergame::selected(*c), 1);
        QTest::keyClick(c->view(), Qt::Key_Right);
        QCOMPARE(choosergame::selected(*c), 2);
        QTest::keyClick(c->view(), Qt::Key_Return);
        QVERIFY(!c->isVisible());
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL10.dat"));
        QCOMPARE(g.window->datafile(), other);
        g.play({40, 40});
        // LEVEL2 is the same board: won too, and the first unwon is none; the first is
        // selected.
        c = g.chooser();
        QVERIFY(c);
        QCOMPARE(choosergame::caption(*c, 1), QStringLiteral("2\n\u2713 best 2"));
        QCOMPARE(choosergame::selected(*c), 0);
        QVERIFY(g.messages.texts() == QStringList({"You Won", "You Won"}));
    }

    void thetablegivestitlesparsandthestar() {
        choosergame g;
        QVERIFY(g.folder.write(QStringLiteral("levelset.tsv"),
                               "file\ttitle\tpar\tkind\tidea\tteaches\twrong\tdecoys\n"
                               "LEVEL1.dat\tPeriscope\t2\tpuzzle\tlook round\t\t\t\n"
                               "LEVEL2.dat\tLong way\t1\tpuzzle\tgo round\t\t\t\n"));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), level));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), other));
        QVERIFY(g.folder.writelevel(QStringLiteral("mine.dat"), level));
        levelchooser* c = g.chooser();
        QVERIFY(c);
        QCOMPARE(choosergame::caption(*c, 0), QStringLiteral("1 \u00b7 Periscope\npar 2"));
        QCOMPARE(choosergame::caption(*c, 1), QStringLiteral("2 \u00b7 Long way\npar 1"));
        QCOMPARE(choosergame::caption(*c, 2), QStringLiteral("mine.dat"));
        QTest::keyClick(c->view(), Qt::Key_Return);
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        g.play({40, 40});
        QCOMPARE(
            c->statusline(),
            QStringLiteral("LEVEL1 \u00b7 Periscope \u00b7 2 clicks \u00b7 par 2 \u00b7 best 2"));
        // At par without a hint: the star. LEVEL2 above its par: no star.
        g.key(Qt::Key_PageDown);
        g.play({40, 40});
        c = g.chooser();
        QVERIFY(c);
        QCOMPARE(choosergame::caption(*c, 0),
                 QStringLiteral("1 \u00b7 Periscope\npar 2 \u00b7 \u2713 best 2 \u00b7 \u2605"));
        QCOMPARE(choosergame::caption(*c, 1),
                 QStringLiteral("2 \u00b7 Long way\npar 1 \u00b7 \u2713 best 2"));
        QCOMPARE(choosergame::caption(*c, 2), QStringLiteral("mine.dat\n\u2713 best 2"));
    }

    void escapehidesanddoubleclickreads() {
        choosergame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), level));
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), other));
        levelchooser* c = g.chooser();
        QVERIFY(c);
        QTest::keyClick(c, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QVERIFY(g.window->datafile().empty());

        c = g.chooser();
        QVERIFY(c);
        const QRect second = c->view()->visualRect(c->files().index(1));
        QTest::mouseClick(c->view()->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(c->view()->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(!c->isVisible());
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL2.dat"));
        QCOMPARE(g.window->datafile(), other);
    }

    void helpshowsthegoalthetilesandtheprogramskeys_data() {
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("ownkey");   // a key of this program only
        QTest::addColumn<QString>("otherkey"); // one of the other program's only
        QTest::newRow("in the game") << true << "L"
                                     << "F5";
        QTest::newRow("in the editor") << false << "F5"
                                       << "L";
    }
    void helpshowsthegoalthetilesandtheprogramskeys() {
        QFETCH(bool, game);
        QFETCH(QString, ownkey);
        QFETCH(QString, otherkey);
        std::unique_ptr<gamewindow> g;
        std::unique_ptr<editwindow> e;
        QWidget* window = nullptr;
        if (game) {
            g = std::make_unique<gamewindow>();
            window = g->window.get();
        } else {
            e = std::make_unique<editwindow>();
            window = e->window.get();
        }
        QTest::keyClick(window, Qt::Key_F1);
        helpwindow* help = game ? g->window->help() : e->window->help();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));

        // The README's own tables: every tile with its picture, and this program's keys.
        const auto tiles = helpwindow::readmetable(QStringLiteral("## Tiles"));
        QCOMPARE(int(tiles.size()), tiles::count);
        const QTextDocument& page = *help->text().document();
        for (const auto& row : tiles) {
            QVERIFY2(page.toPlainText().contains(row[3]), qPrintable(row[3]));
            if (row[1] != QStringLiteral("0")) {
                const QVariant picture =
                    page.resource(QTextDocument::ImageResource, QUrl("tile:" + row[1]));
                QVERIFY2(!picture.value<QPixmap>().isNull(), qPrintable(row[2]));
            }
        }
        // What a key does in a program, from the README's Keys table.
        const auto keys = helpwindow::readmetable(QStringLiteral("## Keys"));
        const auto does = [&](const QString& key, bool ingame) {
            for (const auto& row : keys) {
                if (row[0] == key) {
                    return row[ingame ? 1 : 2];
                }
            }
            return QString();
        };
        const QString text = page.toPlainText();
        for (const QString& key : {QStringLiteral("L"), QStringLiteral("F1")}) {
            QVERIFY(!does(key, true).isEmpty());
        }
        QVERIFY(text.contains(does(QStringLiteral("F1"), game)));
        QVERIFY(text.contains(does(ownkey, game)));
        QVERIFY(!text.contains(does(otherkey, !game)));
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_F1);
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(tst_levelchooser)
#include "tst_levelchooser.moc"
