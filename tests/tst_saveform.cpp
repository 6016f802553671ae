// The editor's save dialog: the names it takes, what it writes and asks, how it fails, and
// the way a level goes from the editor to the game.
#include "boards.h"
#include "editwindow.h"
#include "gamewindow.h"
#include "saveform.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const std::string painted = board({"13006", "1abco", "1ghijk", "1lmns78"}, '1');

struct saving : editwindow {
    saving() { window->datafile = painted; }

    std::string file(const QString& name) const {
        QFile f(folder.path(QStringLiteral("levels/") + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
    }

    QStringList levelfolder() const {
        return QDir(folder.path(QStringLiteral("levels")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

} // namespace

class tst_saveform : public QObject {
    Q_OBJECT

private slots:
    void thedialoghasitsfixedshape() {
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QCOMPARE(d.windowTitle(), QStringLiteral("Enter Save Name"));
        QCOMPARE(d.size(), saveform::clientsize);
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!d.isModal());
        QCOMPARE(d.parentWidget(), s.window.get()); // no task-bar entry of its own
        QCOMPARE(d.inputtxt()->geometry(), QRect(8, 8, 145, 25));
        QCOMPARE(d.cancelsave()->geometry(), QRect(8, 40, 65, 25));
        QCOMPARE(d.savefile()->geometry(), QRect(80, 40, 73, 25));
        QCOMPARE(d.cancelsave()->text(), QStringLiteral("&Cancel"));
        QCOMPARE(d.savefile()->text(), QStringLiteral("&Save"));
        QVERIFY(!d.cancelsave()->isDefault() && !d.cancelsave()->autoDefault());
        QVERIFY(!d.savefile()->isDefault() && !d.savefile()->autoDefault());
        QCOMPARE(d.inputtxt()->nextInFocusChain(), d.cancelsave());
        QCOMPARE(d.cancelsave()->nextInFocusChain(), d.savefile());
        QTRY_COMPARE(QApplication::focusWidget(), d.inputtxt());
    }

    void escapedoesnothing() {
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        d.inputtxt()->setText(QStringLiteral("kept"));
        QTest::keyClick(d.inputtxt(), Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(d.inputtxt()->text(), QStringLiteral("kept"));
    }

    void anemptynamedoesnothing_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Save") << false;
        QTest::newRow("Enter") << true;
    }
    void anemptynamedoesnothing() {
        QFETCH(bool, enter);
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(s.typeandsave(QString(), enter));
        QVERIFY(d.isVisible());
        QVERIFY(s.messages.shown.isEmpty());
        QVERIFY(s.levelfolder().isEmpty());
    }

    void anewnameissavedwithoutaquestion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("enter");
        QTest::newRow("a plain name gets .dat") << "x"
                                                << "x.dat" << false;
        QTest::newRow("a typed extension stays") << "x.dat"
                                                 << "x.dat.dat" << false;
        QTest::newRow("a name of spaces is a name") << "   "
                                                    << "   .dat" << false;
        QTest::newRow("letters beyond ASCII") << "Nível ñ"
                                              << "Nível ñ.dat" << false;
        QTest::newRow("Enter in the text box saves") << "entered"
                                                     << "entered.dat" << true;
    }
    void anewnameissavedwithoutaquestion() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, enter);
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(s.typeandsave(typed, enter));
        QCOMPARE(s.levelfolder(), QStringList{written});
        QCOMPARE(s.file(written), painted);
        QVERIFY(!d.isVisible());
        QCOMPARE(s.messages.texts(), QStringList{"File saved"});
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("zarpoedit"));
        QVERIFY(!s.messages.shown[0].question);
    }

    void anexistingfileisreplacedonlyonyes_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Save") << false;
        QTest::newRow("Enter") << true;
    }
    void anexistingfileisreplacedonlyonyes() {
        QFETCH(bool, enter);
        saving s;
        const std::string older(900, 'a');
        QVERIFY(s.folder.writelevel(QStringLiteral("old.dat"), older));
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();

        s.messages.answers = {yesno::no};
        QVERIFY(s.typeandsave(QStringLiteral("old"), enter));
        QCOMPARE(s.messages.texts(), QStringList{"File already exists. Overwrite?"});
        QCOMPARE(s.messages.shown[0].title, QStringLiteral("Confirm"));
        QVERIFY(s.messages.shown[0].question);
        QCOMPARE(s.file(QStringLiteral("old.dat")), older);
        QVERIFY(d.isVisible());
        QCOMPARE(d.inputtxt()->text(), QStringLiteral("old"));

        s.messages.answers = {yesno::yes};
        QVERIFY(s.typeandsave(QStringLiteral("old"), enter));
        QCOMPARE(s.file(QStringLiteral("old.dat")), painted); // the longer content is gone
        QVERIFY(!d.isVisible());
        QCOMPARE(s.messages.texts().last(), QStringLiteral("File saved"));
        QCOMPARE(s.levelfolder(), QStringList{"old.dat"});
    }

    void saveemptiesthenameeverytime() {
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        d.inputtxt()->setText(QStringLiteral("typed"));
        d.cancelsave()->click();
        QVERIFY(!d.isVisible());
        QVERIFY(s.levelfolder().isEmpty());
        QVERIFY(s.opensave());
        QVERIFY(d.inputtxt()->text().isEmpty());
        d.inputtxt()->setText(QStringLiteral("again"));
        QVERIFY(s.opensave()); // chosen again while the dialog shows
        QVERIFY(d.inputtxt()->text().isEmpty());
    }

    void asavewritesthelevelofthatmoment() {
        saving s;
        s.window->datafile = std::string(400, '1');
        QVERIFY(s.opensave());
        s.choose('o');
        s.click(21); // painted while the dialog is open
        QVERIFY(s.typeandsave(QStringLiteral("late")));
        QCOMPARE(s.file(QStringLiteral("late.dat")), boardwith({{21, 'o'}}, '1'));
    }

    void anamethatcannotbeusedisrefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("why");
        QTest::newRow("a slash leaves the folder") << "../up"
                                                   << "\"/\"";
        QTest::newRow("a slash inside") << "a/b"
                                        << "\"/\"";
        QTest::newRow("a backslash") << "a\\b"
                                     << "\"\\\"";
        QTest::newRow("a leading dot hides it") << ".hidden"
                                                << "begin with \".\"";
        QTest::newRow("a NUL character")
            << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "NUL";
    }
    void anamethatcannotbeusedisrefused() {
        QFETCH(QString, typed);
        QFETCH(QString, why);
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(s.typeandsave(typed));
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY2(s.messages.shown[0].text.contains(why), qPrintable(s.messages.shown[0].text));
        QVERIFY(!s.messages.shown[0].question);
        QVERIFY(d.isVisible());
        QCOMPARE(d.inputtxt()->text(), typed);
        QVERIFY(s.levelfolder().isEmpty());
        QCOMPARE(QDir(s.folder.path(QString())).entryList(QDir::Files), QStringList());
    }

    void anameuptothelongestsavesagainandagain_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("bytes");
        // The file name with ".dat" and a temporary suffix of eight must fit in 255 bytes.
        QTest::newRow("243 bytes") << QString(243, u'n') << 243;
        QTest::newRow("243 bytes, most letters of two") << QString(121, u'\u00e9') + u'n' << 243;
        QTest::newRow("244 bytes") << QString(244, u'n') << 244;
        QTest::newRow("244 bytes, letters of two") << QString(122, u'\u00e9') << 244;
    }
    void anameuptothelongestsavesagainandagain() {
        QFETCH(QString, typed);
        QFETCH(int, bytes);
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(s.typeandsave(typed));
        if (bytes > 243) {
            QCOMPARE(s.messages.texts(),
                     QStringList{QStringLiteral("The name cannot be used: it takes %1 bytes, and a "
                                                "level name can take at most 243, so that the "
                                                "file name with \".dat\" and the save's temporary "
                                                "suffix fits in the folder.")
                                     .arg(bytes)});
            QVERIFY(d.isVisible());
            QVERIFY(s.levelfolder().isEmpty());
            return;
        }
        QCOMPARE(s.messages.texts(), QStringList{"File saved"});
        QVERIFY(s.opensave());
        s.window->datafile = std::string(400, '1');
        QVERIFY(s.typeandsave(typed)); // asked, answered Yes
        QCOMPARE(s.messages.texts(),
                 (QStringList{"File saved", "File already exists. Overwrite?", "File saved"}));
        QCOMPARE(s.levelfolder(), QStringList{typed + QStringLiteral(".dat")});
        QCOMPARE(s.file(typed + QStringLiteral(".dat")), std::string(400, '1'));
    }

    void afailedsaveistoldandtheeditorgoeson() {
        saving s;
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(QDir(s.folder.path(QStringLiteral("levels"))).removeRecursively());
        QVERIFY(s.typeandsave(QStringLiteral("nowhere")));
        QCOMPARE(s.messages.texts(),
                 QStringList{"The level file levels/nowhere.dat cannot be saved: No such file or "
                             "directory."});
        QVERIFY(!s.messages.ended());
        QVERIFY(d.isVisible());
        QCOMPARE(d.inputtxt()->text(), QStringLiteral("nowhere"));
        QCOMPARE(s.window->datafile, painted);
        QVERIFY(!QFileInfo::exists(s.folder.path(QStringLiteral("levels"))));
    }

    void afolderinthewayisnotreplaced() {
        saving s;
        QVERIFY(QDir().mkpath(s.folder.path(QStringLiteral("levels/taken.dat"))));
        QVERIFY(s.opensave());
        saveform& d = *s.window->savedialog();
        QVERIFY(s.typeandsave(QStringLiteral("taken"))); // refused before any question
        QCOMPARE(s.messages.texts(),
                 QStringList{"The level file levels/taken.dat cannot be saved: it is a folder, "
                             "and a save replaces only a regular file. Nothing was written."});
        QVERIFY(d.isVisible());
        QVERIFY(QFileInfo(s.folder.path(QStringLiteral("levels/taken.dat"))).isDir());
    }

    void anopenedlevelissavedasitwasread() {
        saving s;
        std::string grouped;
        for (int row = 0; row < 20; ++row) {
            grouped += painted.substr(std::size_t(row) * 20, 20) + "/";
        }
        QVERIFY(s.folder.writelevel(QStringLiteral("grouped.dat"), grouped));
        QVERIFY(s.folder.writelevel(QStringLiteral("lineend.dat"), painted + "\r\n"));
        for (const char* name : {"grouped", "lineend"}) {
            s.window->filepath = QString::fromLatin1(name) + QStringLiteral(".dat");
            QVERIFY(s.window->loadfile());
            QVERIFY(s.opensave());
            s.messages.answers = {yesno::yes};
            QVERIFY(s.typeandsave(QString::fromLatin1(name)));
        }
        QCOMPARE(s.file(QStringLiteral("grouped.dat")), painted);          // without the "/"
        QCOMPARE(s.file(QStringLiteral("lineend.dat")), painted + "\r\n"); // the end kept
    }

    void alevelpaintedandsavedplaysinthegame() {
        saving s;
        s.window->newcommand()->trigger();
        const char* codes = "0123456789abcdefghijklmnos";
        for (int i = 0; i < 400; i += 3) {
            const char code = codes[(i / 3) % 26];
            if (code != '9') {
                s.choose(code);
                s.click(i);
            }
        }
        QVERIFY(s.opensave());
        QVERIFY(s.typeandsave(QStringLiteral("made")));
        const std::string made = s.window->datafile;
        QCOMPARE(s.file(QStringLiteral("made.dat")), made);

        fakemessenger gamemessages;
        mainform game(s.store, gamemessages);
        game.filepath = QStringLiteral("made.dat");
        QVERIFY(game.loadfile());
        QVERIFY(gamemessages.shown.isEmpty());
        QCOMPARE(game.datafile(), made);
        for (int i = 0; i < 400; ++i) {
            QCOMPARE(game.board().picture(std::int16_t(i)).cacheKey(), s.shown(i).cacheKey());
        }
    }
};

QTEST_MAIN(tst_saveform)
#include "tst_saveform.moc"
