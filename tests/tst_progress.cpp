// The player's progress: what a win records, played in the game window, what the file on disk
// then holds, a file gone bad, a file that cannot be written, and two games saving at once.
#include "boards.h"
#include "folderlisting.h"
#include "fulldisk.h"
#include "gamewindow.h"
#include "progressfile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <vector>

namespace {

// The cannon at 40 fires right at the exit at 45: the first shot opens it, the second wins.
// The cannon at 100 shoots the 2-hit wall at 103: two clicks that change the board and win
// nothing.
const std::string level = boardwith({{40, '3'}, {45, '6'}, {100, '3'}, {103, 'a'}});
// A rail cannon facing down at the right end of its rail: pulled left over the exit's column,
// it opens the exit with one shot and wins with the next.
const std::string rails = boardwith({{61, 'i'}, {62, 'i'}, {63, 'l'}, {141, '6'}});
// The same with one wall more: another level.
const std::string edited = boardwith({{40, '3'}, {45, '6'}, {100, '3'}, {103, 'a'}, {0, '1'}});

constexpr int undo = -1;
constexpr int redo = -2;
constexpr int hint = -3;

// One reading of a level file, then clicks, undos, redos and hints, ending in a win.
struct session {
    QString file;
    std::string board;
    std::vector<int> moves;
};

const std::vector<std::int16_t> fewest{40, 40};

struct progressgame : gamewindow {
    // Writes the level, reads it as a pick does and plays the moves; false when it is not won.
    [[nodiscard]] bool win(const session& p) {
        if (!folder.writelevel(p.file, p.board)) {
            return false;
        }
        window->filepath = p.file;
        window->filename = QFile::encodeName(p.file);
        if (!window->loadfile()) {
            return false;
        }
        for (const int move : p.moves) {
            if (move == undo) {
                key(Qt::Key_Z, Qt::ControlModifier);
            } else if (move == redo) {
                key(Qt::Key_Y, Qt::ControlModifier);
            } else if (move == hint) {
                key(Qt::Key_H);
            } else {
                click(move);
                flyout();
            }
        }
        return window->gamewon();
    }

    // What the game said, "You Won" left out.
    QStringList told() const {
        QStringList texts = messages.texts();
        texts.removeAll(QStringLiteral("You Won"));
        return texts;
    }

    const progress::record* record(const std::string& board) const {
        return window->progress().find(progress::levelkey(board));
    }
};

QByteArray contentof(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

} // namespace

class tst_progress : public QObject {
    Q_OBJECT

private slots:
    void awinisrecorded_data() {
        QTest::addColumn<std::vector<session>>("plays");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("best"); // -1: none
        QTest::addColumn<std::vector<std::int16_t>>("clicks");
        QTest::addColumn<int>("tries");

        const session quick{"LEVEL1.dat", level, {40, 40}};
        const session slow{"LEVEL1.dat", level, {100, 40, 100, 40}};
        QTest::newRow("a first win") << std::vector{quick} << 1 << 2 << fewest << 1;
        QTest::newRow("a better win") << std::vector{slow, quick} << 1 << 2 << fewest << 1;
        QTest::newRow("a worse win keeps the best")
            << std::vector{quick, slow} << 1 << 2 << fewest << 1;
        QTest::newRow("a click that changed nothing is no move")
            << std::vector<session>{{"LEVEL1.dat", level, {40, 300, 100, 100, 100, 40}}} << 1 << 4
            << std::vector<std::int16_t>{40, 100, 100, 40} << 1;
        QTest::newRow("undone moves do not count")
            << std::vector<session>{{"LEVEL1.dat", level, {100, 40, undo, undo, 40, 40}}} << 1 << 2
            << fewest << 1;
        QTest::newRow("redone moves count")
            << std::vector<session>{{"LEVEL1.dat", level, {100, undo, redo, 40, 40}}} << 1 << 3
            << std::vector<std::int16_t>{100, 40, 40} << 1;
        QTest::newRow("a rail pull counts as the rail cell clicked")
            << std::vector<session>{{"LEVEL1.dat", rails, {61, 61, 61}}} << 1 << 3
            << std::vector<std::int16_t>{61, 61, 61} << 1;
        QTest::newRow("a helped win is won, with no best")
            << std::vector<session>{{"LEVEL1.dat", level, {hint, 40, 40}}} << 1 << -1
            << std::vector<std::int16_t>{} << 1;
        QTest::newRow("a hint counts until the level is read again")
            << std::vector<session>{{"LEVEL1.dat", level, {hint, 40, 40}}, quick} << 1 << 2
            << fewest << 1;
        QTest::newRow("the same level under another name shares its record")
            << std::vector<session>{quick, {"other.dat", level, {100, 40, 40}}} << 1 << 2 << fewest
            << 1;
        QTest::newRow("an edited level is a new one")
            << std::vector<session>{{"LEVEL1.dat", edited, {100, 40, 40}}, quick} << 2 << 2
            << fewest << 1;
    }
    void awinisrecorded() {
        QFETCH(std::vector<session>, plays);
        QFETCH(int, records);
        QFETCH(int, best);
        QFETCH(std::vector<std::int16_t>, clicks);
        QFETCH(int, tries);
        progressgame g;
        for (const session& p : plays) {
            QVERIFY(g.win(p));
        }
        QCOMPARE(g.told(), QStringList());
        QCOMPARE(int(g.window->progress().levels().size()), records);
        const progress::record* r = g.record(plays.back().board);
        QVERIFY(r);
        QVERIFY(r->won);
        QCOMPARE(r->best.value_or(-1), best);
        QCOMPARE(r->clicks, clicks);
        QCOMPARE(r->first, QDate::currentDate());
        QCOMPARE(r->tries, tries);
        // Saved after every win, whole: a new run reads the same.
        progressfile file(g.folder.progressfile());
        const progressfile::loaded read = file.load();
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.levels, g.window->progress().levels());
    }

    void triesandtimecountuntilthefirstwin() {
        progressgame g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), level));
        g.window->restart();
        g.window->restart();
        QVERIFY(g.win({"LEVEL1.dat", level, {40, 40}}));
        g.window->restart(); // after the first win: no more tries
        QCOMPARE(g.record(level)->tries, 3);
        // A level not won yet has its tries too, written when the game ends.
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL2.dat"), edited));
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.record(edited)->tries, 1);
        QVERIFY(!g.record(edited)->won);
        g.window->exitprog();
        QCOMPARE(progressfile(g.folder.progressfile()).load().levels,
                 g.window->progress().levels());
    }

    void thestarisawinwithoutahintatpar_data() {
        QTest::addColumn<std::optional<int>>("best");
        QTest::addColumn<std::optional<int>>("par");
        QTest::addColumn<bool>("star");
        QTest::newRow("at par") << std::optional(7) << std::optional(7) << true;
        QTest::newRow("below par") << std::optional(6) << std::optional(7) << true;
        QTest::newRow("above par") << std::optional(8) << std::optional(7) << false;
        QTest::newRow("helped wins only") << std::optional<int>() << std::optional(7) << false;
        QTest::newRow("no par known") << std::optional(1) << std::optional<int>() << false;
    }
    void thestarisawinwithoutahintatpar() {
        QFETCH(std::optional<int>, best);
        QFETCH(std::optional<int>, par);
        QFETCH(bool, star);
        progress::record r;
        r.won = true;
        r.best = best;
        QCOMPARE(progress::starred(r, par), star);
    }

    void abadfileismovedasideandanewonestarted_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder under the name
        QTest::addColumn<bool>("olderbad");    // a bad file moved aside before is there
        QTest::addColumn<QString>("why");
        QTest::newRow("no JSON") << QByteArray("{\"version\": 1, \"lev") << false
                                 << "it is no JSON (unterminated string)";
        QTest::newRow("JSON of another version")
            << QByteArray("{\"version\": 2, \"levels\": {}}") << false
            << "it is not a progress file of version 1";
        QTest::newRow("JSON without levels") << QByteArray("{\"version\": 1, \"levels\": []}")
                                             << false << "it is not a progress file of version 1";
        QTest::newRow("JSON that is no object")
            << QByteArray("[1, 2]") << false << "it is not a progress file of version 1";
        QTest::newRow("a file that cannot be read") << QByteArray() << false << "Is a directory";
        QTest::newRow("an older bad file is never replaced")
            << QByteArray("garbage") << true << "it is no JSON (illegal value)";
    }
    void abadfileismovedasideandanewonestarted() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, olderbad);
        QFETCH(QString, why);
        // Made before the game starts, which reads it.
        testfolder place;
        const QString path = place.progressfile();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (bytes.isEmpty()) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(place.write(QStringLiteral("data/zarpo/progress.json"), bytes.toStdString()));
        }
        if (olderbad) {
            QVERIFY(place.write(QStringLiteral("data/zarpo/progress.json.bad"), "older"));
        }
        const QString aside = path + (olderbad ? QStringLiteral(".bad.2") : QStringLiteral(".bad"));

        fakemessenger messages;
        storepixform store;
        QVERIFY(store.addpictures(messages));
        mainform window(store, messages);
        // Read off the event thread: told once the file has been read.
        QTRY_COMPARE(messages.texts(),
                     QStringList{QStringLiteral("Your progress file %1 cannot be read: %2. It was "
                                                "moved to %3, and a new one is started.")
                                     .arg(path, why, aside)});
        if (!bytes.isEmpty()) {
            QCOMPARE(contentof(aside), bytes);
        }
        if (olderbad) {
            QCOMPARE(contentof(path + QStringLiteral(".bad")), QByteArray("older"));
        }
        QVERIFY(window.progress().levels().empty());

        // Play goes on, and the next win is saved in a new file.
        QVERIFY(place.writelevel(QStringLiteral("LEVEL1.dat"), level));
        window.restart();
        window.squareclicked(40);
        while (window.shottimer().isActive()) {
            window.shottimer_timer();
        }
        window.squareclicked(40);
        while (window.shottimer().isActive()) {
            window.shottimer_timer();
        }
        QVERIFY(window.gamewon());
        QCOMPARE(messages.texts().size(), 2); // the one about the file, and "You Won"
        const progressfile::loaded read = progressfile(path).load();
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.levels, window.progress().levels());
        QVERIFY(read.levels.at(progress::levelkey(level)).won);
    }

    void afilethatcannotbewrittenistoldonceandplaygoeson_data() {
        QTest::addColumn<bool>("readonly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a read-only folder") << true << "Read-only file system";
        QTest::newRow("a full disk") << false << "No space left on device";
    }
    void afilethatcannotbewrittenistoldonceandplaygoeson() {
        QFETCH(bool, readonly);
        QFETCH(QString, reason);
        progressgame g;
        const QString folder = QFileInfo(g.folder.progressfile()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        fulldisk disk(folder);
        if (!disk.whynot().isEmpty()) {
            QSKIP(qPrintable(disk.whynot()));
        }
        QVERIFY(readonly ? disk.makereadonly() : disk.fill());
        const QStringList before = folderlisting(folder);

        QVERIFY(g.win({"LEVEL1.dat", level, {40, 40}}));
        QVERIFY(g.win({"LEVEL2.dat", edited, {40, 40}}));
        QCOMPARE(g.told(),
                 QStringList{QStringLiteral("Your progress cannot be saved in %1: %2. The game "
                                            "goes on; what you win in this run is kept until "
                                            "it ends.")
                                 .arg(g.folder.progressfile(), reason)});
        // The wins count in the window, and no partial file is left.
        QVERIFY(g.record(level)->won);
        QCOMPARE(g.record(edited)->best, std::optional(2));
        QCOMPARE(folderlisting(folder), before);
    }

    void twogamessavingatoncelosenowin() {
        testfolder place;
        const QString path = place.progressfile();
        const QString a = progress::levelkey(level);
        const QString b = progress::levelkey(edited);
        progressfile first(path);
        progressfile second(path);
        progress::book mine = first.load().levels;
        progress::book theirs = second.load().levels;

        progress::recordwin(mine, a, "LEVEL1.dat", {40, 100, 40}, false, QDate(2026, 12, 24));
        mine[a].seconds = 50;
        mine[a].tries = 2;
        QCOMPARE(first.save(mine).error, QString());

        // The other game never read the first one's win: both stay.
        progress::recordwin(theirs, a, "copy.dat", fewest, false, QDate(2026, 12, 25));
        theirs[a].seconds = 40;
        theirs[a].tries = 3;
        progress::recordwin(theirs, b, "LEVEL2.dat", fewest, true, QDate(2026, 12, 25));
        QCOMPARE(second.save(theirs).error, QString());

        const progress::book ondisk = progressfile(path).load().levels;
        QCOMPARE(ondisk, theirs);
        const progress::record& both = ondisk.at(a);
        QVERIFY(both.won);
        QCOMPARE(both.best, std::optional(2)); // the smaller, with its clicks
        QCOMPARE(both.clicks, fewest);
        QCOMPARE(both.first, QDate(2026, 12, 24)); // the earlier
        QCOMPARE(both.seconds, std::int64_t(50));  // the larger
        QCOMPARE(both.tries, 3);
        QVERIFY(ondisk.at(b).won);
        QVERIFY(!ondisk.at(b).best);

        // And the first game's next save keeps the second's win of the other level and its
        // better best.
        QCOMPARE(first.save(mine).error, QString());
        const progress::book again = progressfile(path).load().levels;
        QCOMPARE(again.at(b), ondisk.at(b));
        QCOMPARE(again.at(a).best, std::optional(2));
    }
};

QTEST_MAIN(tst_progress)
#include "tst_progress.moc"
