// The level picker as the game's Open shows it.
#include "boards.h"
#include "fileform.h"
#include "filepicking.h"
#include "gamewindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

struct pickergame : gamewindow {
    pickergame() {
        QVERIFY(folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        QVERIFY(folder.writelevel(QStringLiteral("b.dat"), boardwith({{40, '3'}, {45, '1'}})));
        QVERIFY(folder.writelevel(QStringLiteral("c.lvl"), std::string(400, '2')));
    }

    QStringList listed() const {
        QStringList names;
        const QListWidget* list = window->picker()->pickfile();
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->text();
        }
        return names;
    }

    QString selected() const {
        const auto items = window->picker()->pickfile()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }
};

} // namespace

class tst_fileform : public QObject {
    Q_OBJECT

private slots:
    void thepickerhasitsfixedshape() {
        pickergame g;
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QCOMPARE(p.windowTitle(), QStringLiteral("Pick a file"));
        QCOMPARE(p.size(), QSize(231, 175));
        QCOMPARE(p.minimumSize(), p.maximumSize());
        QVERIFY(p.isWindow());
        QVERIFY(!p.parentWidget()); // belongs to no window: a task-bar entry of its own
        QVERIFY(p.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(p.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!p.isModal());
        QCOMPARE(p.pickfile()->geometry(), QRect(8, 8, 129, 162));
        QCOMPARE(p.pickbutton()->geometry(), QRect(144, 8, 81, 49));
        QCOMPARE(p.cancelbutton()->geometry(), QRect(144, 64, 81, 49));
        QCOMPARE(p.pickbutton()->text(), QStringLiteral("&Pick file"));
        QCOMPARE(p.cancelbutton()->text(), QStringLiteral("&Cancel"));
        QVERIFY(!p.pickbutton()->isDefault() && !p.pickbutton()->autoDefault());
        QVERIFY(!p.cancelbutton()->isDefault() && !p.cancelbutton()->autoDefault());
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QCOMPARE(QApplication::focusWidget(), p.pickfile());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.pickbutton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.cancelbutton());
        // The game window stays usable beside it.
        QVERIFY(g.window->isEnabled());
    }

    void thelistshowseveryfileinlevelssorted() {
        pickergame g;
        QDir().mkpath(g.folder.path(QStringLiteral("levels/afolder")));
        QVERIFY(g.openpicker());
        QCOMPARE(g.listed(), (QStringList{"LEVEL1.dat", "b.dat", "c.lvl"}));
        QVERIFY(g.selected().isEmpty());
    }

    // Nothing is current when the picker opens: the first Down selects the first file.
    void thefirstdownselectsthefirstfile() {
        pickergame g;
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QCOMPARE(p.pickfile()->currentRow(), -1);
        QTest::keyClick(p.pickfile(), Qt::Key_Down);
        QCOMPARE(g.selected(), QStringLiteral("LEVEL1.dat"));
        QTest::keyClick(p.pickfile(), Qt::Key_P, Qt::AltModifier);
        // An access key presses its button as the eye can see it: the click comes a moment
        // later.
        QTRY_COMPARE(g.window->datafile(), std::string(400, '1'));
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(!p.isVisible());
    }

    // A control character in a name is drawn as a visible mark, so that the name stays one
    // entry on one line; picking the entry opens the file of the real name.
    void anamewithacontrolcharacterisoneentry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line feed")
            << QStringLiteral("two\nlines.dat") << QStringLiteral("two\u240Alines.dat");
        QTest::newRow("carriage return and line feed")
            << QStringLiteral("dos\r\n.dat") << QStringLiteral("dos\u240D\u240A.dat");
        QTest::newRow("tab") << QStringLiteral("a\tb.dat") << QStringLiteral("a\u2409b.dat");
        QTest::newRow("delete") << QStringLiteral("rub\x7f.dat") << QStringLiteral("rub\u2421.dat");
    }
    void anamewithacontrolcharacterisoneentry() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        pickergame g;
        QVERIFY(g.folder.writelevel(name, std::string(400, '4')));
        QVERIFY(g.openpicker());
        QCOMPARE(g.listed().size(), 4);
        QVERIFY2(g.listed().contains(shown), qPrintable(g.listed().join(QLatin1Char('|'))));
        QVERIFY(pick(*g.window->picker(), shown));
        QCOMPARE(g.window->filepath, name);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/") + name);
        QCOMPARE(g.window->datafile(), std::string(400, '4'));
        QVERIFY(g.messages.shown.isEmpty());
    }

    void pickbybuttonandbydoubleclickgivethesameresult_data() {
        QTest::addColumn<bool>("bydoubleclick");
        QTest::newRow("Pick file button") << false;
        QTest::newRow("double-click on the entry") << true;
    }
    void pickbybuttonandbydoubleclickgivethesameresult() {
        QFETCH(bool, bydoubleclick);
        pickergame g;
        g.window->restart();
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        if (bydoubleclick) {
            QVERIFY(doubleclick(p, QStringLiteral("c.lvl")));
        } else {
            QVERIFY(select(p, QStringLiteral("c.lvl")));
            QTest::mouseClick(p.pickbutton(), Qt::LeftButton);
        }
        QCOMPARE(g.window->filepath, QStringLiteral("c.lvl"));
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/c.lvl"));
        QCOMPARE(g.window->datafile(), std::string(400, '2'));
        QVERIFY(g.showslevel());
        QVERIFY(!p.isVisible());
        QVERIFY(g.messages.shown.isEmpty());
    }

    void restartafterapickreloadsthepick() {
        pickergame g;
        QVERIFY(g.openpicker());
        QVERIFY(select(*g.window->picker(), QStringLiteral("b.dat")));
        g.window->picker()->pick();
        g.click(40);
        g.flyout();
        QVERIFY(g.folder.writelevel(QStringLiteral("b.dat"), std::string(400, '4')));
        g.window->restart();
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/b.dat"));
        QCOMPARE(g.window->datafile(), std::string(400, '4'));
    }

    void pickingthefirstlevelreadsthesamefileasrestart() {
        pickergame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), board({"13006"}, '1')));
        g.window->restart();
        const std::string restarted = g.window->datafile();
        QVERIFY(g.openpicker());
        QVERIFY(select(*g.window->picker(), QStringLiteral("LEVEL1.dat")));
        g.window->picker()->pick();
        QCOMPARE(g.window->datafile(), restarted);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
    }

    void apickclearsthewonstate() {
        pickergame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {41, '7'}})));
        g.click(40);
        g.flyout();
        QVERIFY(g.window->gamewon());
        QVERIFY(g.openpicker());
        QVERIFY(select(*g.window->picker(), QStringLiteral("b.dat")));
        g.window->picker()->pick();
        QVERIFY(!g.window->gamewon());
        g.click(40);
        QVERIFY(g.flying());
    }

    void cancelthenopenshowsthesamelistandselection() {
        pickergame g;
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QVERIFY(select(p, QStringLiteral("b.dat")));
        QTest::mouseClick(p.cancelbutton(), Qt::LeftButton);
        QVERIFY(!p.isVisible());
        QVERIFY(g.window->datafile().empty()); // nothing was read
        QVERIFY(g.folder.writelevel(QStringLiteral("a-new.dat"), "1"));
        QVERIFY(g.openpicker());
        QCOMPARE(g.window->picker(), &p);
        QCOMPARE(g.listed(), (QStringList{"LEVEL1.dat", "b.dat", "c.lvl"}));
        QCOMPARE(g.selected(), QStringLiteral("b.dat"));
        QTest::mouseClick(p.pickbutton(), Qt::LeftButton);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/b.dat"));
    }

    void thecloseboxthenopenreadsthefolderanew() {
        pickergame g;
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QVERIFY(select(p, QStringLiteral("b.dat")));
        QVERIFY(p.close());
        QVERIFY(!p.isVisible());
        QVERIFY(!g.messages.ended()); // the owner is not told
        QVERIFY(g.folder.writelevel(QStringLiteral("a-new.dat"), "1"));
        QVERIFY(g.openpicker());
        QCOMPARE(g.listed(), (QStringList{"LEVEL1.dat", "a-new.dat", "b.dat", "c.lvl"}));
        QVERIFY(g.selected().isEmpty());
    }

    void pickwithnothingselecteddoesnothing() {
        pickergame g;
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QTest::mouseClick(p.pickbutton(), Qt::LeftButton);
        QVERIFY(p.isVisible());
        QVERIFY(g.window->datafile().empty());
        QVERIFY(g.window->filepath.isEmpty());
        QVERIFY(g.messages.shown.isEmpty());
    }

    void apickedfilethathasgoneisreported() {
        pickergame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {41, '7'}})));
        g.click(40);
        g.flyout();
        const std::string before = g.window->datafile();
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QVERIFY(select(p, QStringLiteral("b.dat")));
        QVERIFY(g.folder.remove(QStringLiteral("levels/b.dat")));
        QTest::mouseClick(p.pickbutton(), Qt::LeftButton);
        const QStringList texts = g.messages.texts();
        QCOMPARE(texts.size(), 2); // "You Won", then the report
        QVERIFY2(texts[1].contains(QStringLiteral("levels/b.dat")), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(QStringLiteral("No such file or directory")),
                 qPrintable(texts[1]));
        QCOMPARE(g.messages.shown[1].title, QStringLiteral("ZARPO"));
        QVERIFY(!g.messages.ended());
        QVERIFY(p.isVisible());
        QCOMPARE(g.window->datafile(), before);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(g.window->gamewon());
    }

    void amissinglevelsfolderisreportedwithanemptylist() {
        pickergame g;
        QVERIFY(QDir(g.folder.path(QStringLiteral("levels"))).removeRecursively());
        QVERIFY(g.openpicker());
        fileform& p = *g.window->picker();
        QCOMPARE(g.messages.shown.size(), 1);
        QVERIFY2(g.messages.shown[0].text.contains(QStringLiteral("levels")),
                 qPrintable(g.messages.shown[0].text));
        QVERIFY2(g.messages.shown[0].text.contains(QStringLiteral("No such file or directory")),
                 qPrintable(g.messages.shown[0].text));
        QCOMPARE(g.messages.shown[0].title, QStringLiteral("ZARPO"));
        QVERIFY(!g.messages.ended());
        QVERIFY(p.isVisible());
        QCOMPARE(p.pickfile()->count(), 0);
    }

    void apickduringaflightendstheflightfirst() {
        pickergame g;
        QVERIFY(g.play(boardwith({{40, '3'}, {59, '1'}})));
        g.click(40);
        g.window->shottimer_timer();
        g.window->shottimer_timer();
        QVERIFY(g.flying());
        QVERIFY(g.openpicker());
        QVERIFY(select(*g.window->picker(), QStringLiteral("c.lvl")));
        g.window->picker()->pick();
        QVERIFY(!g.flying());
        QVERIFY(g.window->isEnabled());
        QCOMPARE(g.window->datafile(), std::string(400, '2'));
        QVERIFY(g.showslevel()); // no shot left on the new board
        g.click(0);
        QVERIFY(g.flying()); // and the new level plays
    }

    void closingthegamewindowwiththepickeropenendstheprogram() {
        pickergame g;
        QVERIFY(g.openpicker());
        g.window->close();
        QVERIFY(g.messages.ended());
        QCOMPARE(*g.messages.endstatus, 0);
    }
};

QTEST_MAIN(tst_fileform)
#include "tst_fileform.moc"
