// zarposolve's command line: the lines it prints for each level file and its exit status,
// bad files among good ones, replays with --play, the usage and what is wrong with a command
// line; and the program itself, with results it cannot write and under a memory limit.
#include "boards.h"
#include "fulldisk.h"
#include "solvecommand.h"
#include "statsprint.h"
#include "terminalline.h"
#include "testfolder.h"
#include "unforeseen.h"
#include "zarposolverun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

struct ran {
    int status;
    QString out;
    QString err;
};

ran run(const QStringList& args, bool terminal = false) {
    std::vector<std::string> list;
    for (const QString& a : args) {
        list.push_back(a.toStdString());
    }
    const zarposolverun done = runzarposolve(list, terminal);
    return {done.status, QString::fromStdString(done.out), QString::fromStdString(done.err)};
}

const QString usagestart = QStringLiteral("usage: zarposolve ");

// A board as --play prints it.
QString rowsof(const std::string& level) {
    QString text;
    for (int row = 0; row < 20; ++row) {
        text += QString::fromStdString(level.substr(std::size_t(row * 20), 20)) + u'\n';
    }
    return text;
}

enum class output { file, devfull, fulldisk, closed };

struct child {
    int status = -1; // the exit status, or 128 + the signal that ended it
    QByteArray out;  // what it wrote to a file of its own
    QByteArray err;
};

// Runs zarposolve in the working folder, its standard output as where says (a file of its
// own, /dev/full, a file on the full disk in disk/, or closed), under a limit of its address
// space if one is given.
child runprogram(const QStringList& args, output where, rlim_t addressspace = RLIM_INFINITY) {
    const QByteArray outpath = where == output::devfull    ? QByteArray("/dev/full")
                               : where == output::fulldisk ? QByteArray("disk/out.txt")
                                                           : QByteArray("out.txt");
    const QByteArray errpath("err.txt");
    std::vector<QByteArray> words{QByteArray(ZARPOSOLVE)};
    for (const QString& a : args) {
        words.push_back(a.toUtf8());
    }
    std::vector<char*> argv;
    for (QByteArray& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        const int err = ::open(errpath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        if (where == output::closed) {
            close(STDOUT_FILENO);
        } else {
            const int out = ::open(outpath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
        }
        const rlimit limit{addressspace, addressspace};
        if (addressspace != RLIM_INFINITY && setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(99);
        }
        execv(argv[0], argv.data());
        _exit(98);
    }
    child c;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        return c;
    }
    c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    QFile errfile(QString::fromLatin1(errpath));
    if (errfile.open(QIODevice::ReadOnly)) {
        c.err = errfile.readAll();
    }
    if (where == output::file) {
        QFile outfile(QString::fromLatin1(outpath));
        if (outfile.open(QIODevice::ReadOnly)) {
            c.out = outfile.readAll();
        }
    }
    return c;
}

} // namespace

Q_DECLARE_METATYPE(output)

class tst_solvecommand : public QObject {
    Q_OBJECT

    std::unique_ptr<testfolder> folder;

private slots:
    // The levels every test plays, in levels/ of a working folder of their own.
    void initTestCase() {
        folder = std::make_unique<testfolder>();
        // Open the exit at cell 47, then win through it.
        QVERIFY(folder->writelevel(QStringLiteral("open.dat"), drawn({"", "", "3      6"})));
        // One shot into the open exit at cell 47.
        QVERIFY(folder->writelevel(QStringLiteral("oneshot.dat"), drawn({"", "", "3      7"})));
        // The rail cannon at 103 must be pulled to 105, under the exit at 45.
        QVERIFY(folder->writelevel(QStringLiteral("rail.dat"),
                                   drawn({"", "", "     6", "", "", "   kii"})));
        // A box in the way, to be pushed up by the cannon below it first.
        QVERIFY(folder->writelevel(QStringLiteral("push.dat"),
                                   drawn({"", "", "", "", "", "  3   o   6", "", "", "      2"})));
        // A two-hit wall in front of the exit: four clicks, one new board each.
        QVERIFY(folder->writelevel(QStringLiteral("wall.dat"), drawn({"", "3 a  6"})));
        // Nothing but a cannon facing the border.
        QVERIFY(folder->writelevel(QStringLiteral("stuck.dat"), drawn({"2", "", "     6"})));
        std::string bad = drawn({"3  6"});
        bad[37] = 'x';
        QVERIFY(folder->writelevel(QStringLiteral("bad.dat"), bad));
        QVERIFY(folder->writelevel(QStringLiteral("short.dat"), drawn({"3  6"}).substr(0, 123)));
        QVERIFY(folder->writelevel(QStringLiteral("badshot.dat"), drawn({"3  x", "", "3  6"})));
        // An open exit a click away, and a box another cannon can push.
        QVERIFY(folder->writelevel(QStringLiteral("onclick.dat"),
                                   drawn({"", "", "", "3  7", "", "4", "", "o"})));
        // Cannons that turn one another and boxes, with no exit: more boards than any memory.
        std::string huge;
        for (int i = 0; i < 400; ++i) {
            const int k = i * 7919 % 13;
            huge += k < 3 ? "2345"[i * 31 % 4] : k == 3 ? 'o' : '0';
        }
        QVERIFY(folder->writelevel(QStringLiteral("huge.dat"), huge));
    }
    void cleanupTestCase() { folder.reset(); }

    // The search gives no answer when a click changes a cell in a way it has no room for:
    // zarposolve says so, with the cell, and fails.
    void anunforeseenchangeisafailure() {
        const search::result res = unforeseen::result();
        QCOMPARE(res.what, search::result::kind::unforeseen);
        std::ostringstream out;
        std::ostringstream err;
        QCOMPARE(search::report("level.dat", res, out, err), 2);
        QVERIFY(out.str().empty());
        QCOMPARE(QString::fromStdString(err.str()),
                 QStringLiteral("zarposolve: level.dat: a click changed cell 22 to '0', which the "
                                "search did not foresee there; it gives no answer rather than a "
                                "wrong one\n"));
    }

    void printsalineforeachfile_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("status");
        QTest::newRow("solvable: the clicks of a shortest win")
            << QStringList{"levels/open.dat"} << "levels/open.dat: solvable in 2 clicks: 40 40\n"
            << 0;
        QTest::newRow("one click")
            << QStringList{"levels/oneshot.dat"} << "levels/oneshot.dat: solvable in 1 click: 40\n"
            << 0;
        QTest::newRow("a rail pull first") << QStringList{"levels/rail.dat"}
                                           << "levels/rail.dat: solvable in 3 clicks: 105 105 105\n"
                                           << 0;
        QTest::newRow("a push first") << QStringList{"levels/push.dat"}
                                      << "levels/push.dat: solvable in 3 clicks: 166 102 102\n"
                                      << 0;
        QTest::newRow("unsolvable")
            << QStringList{"levels/stuck.dat"} << "levels/stuck.dat: unsolvable\n"
            << 1;
        QTest::newRow("given up under a tiny limit")
            << QStringList{"--max-boards", "3", "levels/wall.dat"}
            << "levels/wall.dat: gave up after 3 boards\n"
            << 1;
        QTest::newRow("the limit written with an equals sign")
            << QStringList{"--max-boards=4", "levels/wall.dat"}
            << "levels/wall.dat: solvable in 4 clicks: 20 20 20 20\n"
            << 0;
        QTest::newRow("several files, in order; any unsolved one fails")
            << QStringList{"levels/open.dat", "levels/stuck.dat", "levels/rail.dat"}
            << "levels/open.dat: solvable in 2 clicks: 40 40\nlevels/stuck.dat: unsolvable\n"
               "levels/rail.dat: solvable in 3 clicks: 105 105 105\n"
            << 1;
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "levels/open.dat"}
            << "levels/open.dat: solvable in 2 clicks: 40 40\n"
            << 0;
    }
    void printsalineforeachfile() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(int, status);
        // On a terminal too: a search that ends within a second shows no progress.
        const ran r = run(args, true);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, status);
    }

    // The progress line of a long run: shown on a terminal only, at most ten times a second,
    // each line wiping the rest of the last, and the whole line wiped at the end.
    void theprogresslineshowsonaterminalandiswipedattheend() {
        using namespace std::chrono_literals;
        std::ostringstream onterminal, inlog;
        {
            commandline::terminalline shown(onterminal, true);
            commandline::terminalline logged(inlog, false);
            const auto later = std::chrono::steady_clock::now() + 1h; // past the line's start
            QVERIFY(shown.due(later));
            shown.show("100 boards");
            QVERIFY(!shown.due(later + 50ms)); // too soon after the last
            QVERIFY(shown.due(later + 150ms));
            shown.show("200 boards");
            QVERIFY(!logged.due(later));
        }
        QCOMPARE(onterminal.str(), std::string("\r100 boards\033[K\r200 boards\033[K\r\033[K"));
        QCOMPARE(inlog.str(), std::string());

        std::ostringstream quick;
        {
            commandline::terminalline quiet(quick, true, 1h);
            QVERIFY(!quiet.due(std::chrono::steady_clock::now() + 59min));
        }
        QCOMPARE(quick.str(), std::string()); // a run that ended before its line was due
    }

    void abadfileisnamedandtheothersstillsolved_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("err");
        QTest::newRow("a character that is no tile code")
            << "levels/bad.dat"
            << "zarposolve: levels/bad.dat: cell 37 holds 'x', which is no tile code\n";
        QTest::newRow("a short file")
            << "levels/short.dat"
            << "zarposolve: levels/short.dat: cell 123 is missing: the file holds 123 cells, "
               "not 400\n";
        QTest::newRow("no such file")
            << "levels/none.dat"
            << "zarposolve: levels/none.dat cannot be read: No such file or directory\n";
        QTest::newRow("a folder") << "levels"
                                  << "zarposolve: levels cannot be read: Is a directory\n";
    }
    void abadfileisnamedandtheothersstillsolved() {
        QFETCH(QString, file);
        QFETCH(QString, err);
        const ran r = run({"levels/stuck.dat", file, "levels/open.dat"});
        QCOMPARE(r.out, "levels/stuck.dat: unsolvable\n"
                        "levels/open.dat: solvable in 2 clicks: 40 40\n");
        QCOMPARE(r.err, err);
        QCOMPARE(r.status, 2);
    }

    void playsclicksasthegamedoes_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("board"); // as printed: 20 rows of 20 codes
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("status");
        const QString pulledandopened = rowsof(drawn({"", "", "     7", "", "", "   iik"}));
        const QString untouched = rowsof(drawn({"", "", "     6", "", "", "   kii"}));
        QTest::newRow("pulled, then the exit opened and won")
            << "105 105 105" << pulledandopened << "won" << 0;
        QTest::newRow("clicks after the win are ignored")
            << "105 105 105 104 103" << pulledandopened << "won" << 0;
        QTest::newRow("only pulled")
            << " 105  " << rowsof(drawn({"", "", "     6", "", "", "   iik"})) << "not won" << 1;
        QTest::newRow("no clicks") << "" << untouched << "not won" << 1;
        QTest::newRow("clicks on floor change nothing") << "0 399" << untouched << "not won" << 1;
    }
    void playsclicksasthegamedoes() {
        QFETCH(QString, clicks);
        QFETCH(QString, board);
        QFETCH(QString, verdict);
        QFETCH(int, status);
        const ran r = run({"--play", clicks, "levels/rail.dat"});
        QCOMPARE(r.out, board + verdict + u'\n');
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, status);
    }

    void playshowscellsthatarenocodes() {
        std::string level = drawn({"3  6"});
        level[21] = '\n';
        level[22] = 'Z';
        QVERIFY(folder->writelevel(QStringLiteral("odd.dat"), level.substr(0, 390)));
        const ran r = run({"--play", "0", "levels/odd.dat"});
        const QStringList lines = r.out.split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("30070000000000000000"));
        QCOMPARE(lines.value(1), QStringLiteral("0?Z00000000000000000"));
        QCOMPARE(lines.value(19), QStringLiteral("0000000000??????????"));
        QCOMPARE(lines.value(20), QStringLiteral("not won"));
        QCOMPARE(r.status, 1);
    }

    void playfailsonashotthatmeetsnocode() {
        const ran r = run({"--play", "40 0", "levels/badshot.dat"});
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, "zarposolve: levels/badshot.dat: the shot from cell 0 entered cell 3, "
                        "which holds 'x', no tile code\n");
        QCOMPARE(r.status, 2);
    }

    void wrongcommandlines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("usage"); // whether the usage follows what was told
        const QString open = QStringLiteral("levels/open.dat");
        QTest::newRow("nothing") << QStringList{} << "zarposolve: no level file given\n" << true;
        QTest::newRow("an unknown option")
            << QStringList{"--bogus", open} << "zarposolve: unknown option --bogus\n"
            << true;
        QTest::newRow("an unknown short option")
            << QStringList{"-x", open} << "zarposolve: unknown option -x\n"
            << true;
        QTest::newRow("a limit with no number")
            << QStringList{"--max-boards"} << "zarposolve: --max-boards needs a number of boards\n"
            << true;
        QTest::newRow("an equals sign and no number")
            << QStringList{"--max-boards=", open}
            << "zarposolve: --max-boards needs a number of boards\n"
            << true;
        QTest::newRow("a limit of no boards")
            << QStringList{"--max-boards", "0", open}
            << "zarposolve: --max-boards: 0 is not a positive whole number\n"
            << true;
        QTest::newRow("a negative limit")
            << QStringList{"--max-boards", "-1", open}
            << "zarposolve: --max-boards: -1 is not a positive whole number\n"
            << true;
        QTest::newRow("a limit that is no number")
            << QStringList{"--max-boards=many", open}
            << "zarposolve: --max-boards: many is not a positive whole number\n"
            << true;
        QTest::newRow("a limit and no level")
            << QStringList{"--max-boards", "10"} << "zarposolve: no level file given\n"
            << true;
        QTest::newRow("play with no clicks and no level")
            << QStringList{"--play"} << "zarposolve: --play needs the clicks to play\n"
            << true;
        QTest::newRow("play with no level")
            << QStringList{"--play", "1 2"} << "zarposolve: no level file given\n"
            << true;
        QTest::newRow("play with two levels") << QStringList{"--play", "1", open, "levels/rail.dat"}
                                              << "zarposolve: --play plays one level file, not 2\n"
                                              << true;
        QTest::newRow("play given twice, not the last taken")
            << QStringList{"--play", "40", "--play", "40 40", open}
            << "zarposolve: --play is given twice: it plays one line of clicks\n"
            << true;
        QTest::newRow("json without stats")
            << QStringList{"--json", open} << "zarposolve: --json goes with --stats\n"
            << true;
        QTest::newRow("stats and play at once")
            << QStringList{"--stats", "--play", "40", open}
            << "zarposolve: --stats and --play do not go together\n"
            << true;
        QTest::newRow("stats with no level")
            << QStringList{"--stats"} << "zarposolve: no level file given\n"
            << true;
        QTest::newRow("play a cell off the board")
            << QStringList{"--play", "40 400", open}
            << "zarposolve: 400 is no cell: clicks are cells 0 to 399\n"
            << false;
        QTest::newRow("play a click that is no number")
            << QStringList{"--play", "40,40", open}
            << "zarposolve: 40,40 is no cell: clicks are cells 0 to 399\n"
            << false;
    }
    void wrongcommandlines() {
        QFETCH(QStringList, args);
        QFETCH(QString, told);
        QFETCH(bool, usage);
        const ran r = run(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, told + (usage ? run({"--help"}).out : QString()));
    }

    void alimitabovethemostiscapped_data() {
        QTest::addColumn<QString>("limit");
        QTest::newRow("above the most") << "2000000001";
        QTest::newRow("beyond any number the machine holds") << "99999999999999999999999";
    }
    void alimitabovethemostiscapped() {
        QFETCH(QString, limit);
        const ran r = run({"--max-boards", limit, "levels/open.dat"});
        QCOMPARE(r.err, "zarposolve: --max-boards: " + limit +
                            " is more than a search keeps; capped at 2000000000\n");
        QCOMPARE(r.out, QStringLiteral("levels/open.dat: solvable in 2 clicks: 40 40\n"));
        QCOMPARE(r.status, 0);
    }

    // The program itself, its results to a place that takes no more.
    void resultsthatcannotbewrittenfailtheprogram_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<output>("where");
        QTest::addColumn<QString>("reason");
        const QStringList solving{"levels/open.dat", "levels/rail.dat"};
        const QString full = QStringLiteral("No space left on device");
        QTest::newRow("solving, to /dev/full") << solving << output::devfull << full;
        QTest::newRow("playing, to /dev/full")
            << QStringList{"--play", "40 40", "levels/open.dat"} << output::devfull << full;
        QTest::newRow("the usage, to /dev/full")
            << QStringList{"--help"} << output::devfull << full;
        QTest::newRow("solving, to a full disk") << solving << output::fulldisk << full;
        QTest::newRow("solving, with standard output closed")
            << solving << output::closed << "Bad file descriptor";
    }
    void resultsthatcannotbewrittenfailtheprogram() {
        QFETCH(QStringList, args);
        QFETCH(output, where);
        QFETCH(QString, reason);
        std::optional<fulldisk> disk;
        if (where == output::fulldisk) {
            QVERIFY(QDir().mkpath(folder->path(QStringLiteral("disk"))));
            disk.emplace(folder->path(QStringLiteral("disk")));
            if (!disk->whynot().isEmpty()) {
                QSKIP(qPrintable(disk->whynot()));
            }
            QVERIFY(disk->fill());
        }
        const child c = runprogram(args, where);
        QCOMPARE(c.err, "zarposolve: the results cannot be written: " + reason.toUtf8() + "\n");
        QCOMPARE(c.status, 2);
    }

    void underamemorylimitalevelgivesupandthenextissolved() {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("a sanitized program cannot run under a limit of its address space");
#endif
        // Room for the program and each search thread's stack and heap, but not for the boards
        // of a level that reaches more boards than fit in memory.
        const rlim_t mib = 1 << 20;
        const rlim_t limit =
            512 * mib + std::max(1u, std::thread::hardware_concurrency()) * 80 * mib;
        const child c =
            runprogram({"--max-boards", "2000000000", "levels/huge.dat", "levels/open.dat"},
                       output::file, limit);
        QCOMPARE(c.err, QByteArray());
        QVERIFY2(QRegularExpression(QStringLiteral("^levels/huge.dat: gave up after [1-9][0-9]* "
                                                   "boards: out of memory\n"
                                                   "levels/open.dat: solvable in 2 clicks: 40 "
                                                   "40\n$"))
                     .match(QString::fromUtf8(c.out))
                     .hasMatch(),
                 c.out.constData());
        QCOMPARE(c.status, 1);
    }

    void statsprintablockoffiguresforeachfile() {
        const ran r = run({"--stats", "levels/push.dat", "levels/stuck.dat"});
        QCOMPARE(r.out, "levels/push.dat:\n"
                        "  par: 3\n"
                        "  win: 166 102 102\n"
                        "  boards: 14\n"
                        "  complete: yes\n"
                        "  dead: 21.43% of the boards can no longer be won\n"
                        "  wins: 1 way to win in 3 clicks\n"
                        "  families: 1\n"
                        "  traps: 1\n"
                        "  random3: 50% win within 9 clicks, each move alike\n"
                        "  random10: 50% win within 30 clicks, picking a piece first\n"
                        "  deadwood: none\n"
                        "  runs: 2\n"
                        "  turnshare: 0, 0 of 3 clicks only turn a cannon\n"
                        "  turnrun: 0\n"
                        "  opening: ABB/BOX\n"
                        "  density: 1, 4 pieces in 4 cells of the interior\n"
                        "  emptyrect: 0\n"
                        "  centred: no\n"
                        "  walledboards: 14, no floor to wall, par 3 as before\n"
                        "levels/stuck.dat:\n"
                        "  par: none, no board can be won\n"
                        "  boards: 1\n"
                        "  complete: yes\n"
                        "  dead: 100% of the boards can no longer be won\n"
                        "  wins: 0 ways to win in 0 clicks\n"
                        "  families: 0\n"
                        "  traps: 0\n"
                        "  random3: 0%\n"
                        "  random10: 0%\n"
                        "  deadwood: none\n"
                        "  runs: 0\n"
                        "  density: 1, 2 pieces in 2 cells of the interior\n"
                        "  emptyrect: 0\n"
                        "  centred: no\n");
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 1);

        const ran cut = run({"--stats", "--max-boards", "2", "levels/wall.dat"});
        QCOMPARE(cut.out, "levels/wall.dat:\n"
                          "  par: none, no win within the board limit\n"
                          "  boards: 2\n"
                          "  complete: no, the board limit came first; the other figures need "
                          "the whole graph\n"
                          "  density: 1, 3 pieces in 3 cells of the interior\n"
                          "  emptyrect: 0\n"
                          "  centred: no\n");
        QCOMPARE(cut.status, 1);
    }

    void statsasjson_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("status");
        QTest::newRow("a level with a trap")
            << QStringList{"--stats", "--json", "levels/push.dat"}
            << "{\"file\":\"levels/push.dat\",\"par\":3,\"win\":[166,102,102],\"boards\":14,"
               "\"complete\":true,\"dead\":0.21428571428571427,\"wins\":1,\"families\":1,"
               "\"traps\":1,\"random3\":0.5,\"random10\":0.5,\"deadwood\":[],\"runs\":2,"
               "\"turnshare\":0,\"turnrun\":0,\"opening\":\"ABB/BOX\",\"density\":1,"
               "\"emptyrect\":0,\"centred\":false,\"walledboards\":14,\"walledpar\":3}\n"
            << 0;
        QTest::newRow("no win: par null, every board dead")
            << QStringList{"--json", "--stats", "levels/stuck.dat"}
            << "{\"file\":\"levels/stuck.dat\",\"par\":null,\"win\":[],\"boards\":1,"
               "\"complete\":true,\"dead\":1,\"wins\":0,\"families\":0,\"traps\":0,"
               "\"random3\":0,\"random10\":0,\"deadwood\":[],\"runs\":0,\"turnshare\":null,"
               "\"turnrun\":null,\"opening\":null,\"density\":1,\"emptyrect\":0,"
               "\"centred\":false,\"walledboards\":null,\"walledpar\":null}\n"
            << 1;
        QTest::newRow("the limit first: the figures are null")
            << QStringList{"--stats", "--json", "--max-boards=2", "levels/wall.dat"}
            << "{\"file\":\"levels/wall.dat\",\"par\":null,\"win\":[],\"boards\":2,"
               "\"complete\":false,\"dead\":null,\"wins\":null,\"families\":null,"
               "\"traps\":null,\"random3\":null,\"random10\":null,\"deadwood\":null,"
               "\"runs\":null,\"turnshare\":null,\"turnrun\":null,\"opening\":null,"
               "\"density\":1,\"emptyrect\":0,\"centred\":false,\"walledboards\":null,"
               "\"walledpar\":null}\n"
            << 1;
        // The open exit is one click away from the only board the limit leaves room for.
        QTest::newRow("won before the limit: the win, and no other figures")
            << QStringList{"--stats", "--json", "--max-boards", "1", "levels/onclick.dat"}
            << "{\"file\":\"levels/onclick.dat\",\"par\":1,\"win\":[60],\"boards\":1,"
               "\"complete\":false,\"dead\":null,\"wins\":null,\"families\":null,"
               "\"traps\":null,\"random3\":null,\"random10\":null,\"deadwood\":null,"
               "\"runs\":null,\"turnshare\":0,\"turnrun\":0,\"opening\":\"A/X\","
               "\"density\":1,\"emptyrect\":0,\"centred\":false,\"walledboards\":null,"
               "\"walledpar\":null}\n"
            << 0;
        QTest::newRow("a line a file, in order")
            << QStringList{"--stats", "--json", "levels/open.dat", "levels/rail.dat"}
            << "{\"file\":\"levels/open.dat\",\"par\":2,\"win\":[40,40],\"boards\":2,"
               "\"complete\":true,\"dead\":0,\"wins\":1,\"families\":1,\"traps\":0,"
               "\"random3\":1,\"random10\":1,\"deadwood\":[],\"runs\":1,\"turnshare\":0,"
               "\"turnrun\":0,\"opening\":\"AA/OX\",\"density\":1,\"emptyrect\":0,"
               "\"centred\":false,\"walledboards\":2,\"walledpar\":2}\n"
               "{\"file\":\"levels/rail.dat\",\"par\":3,\"win\":[105,105,105],\"boards\":6,"
               "\"complete\":true,\"dead\":0,\"wins\":1,\"families\":1,\"traps\":0,"
               "\"random3\":0.3244920267489712,\"random10\":0.9877299284562469,\"deadwood\":[],"
               "\"runs\":1,\"turnshare\":0,\"turnrun\":0,\"opening\":\"AAA/ROX\","
               "\"density\":1,\"emptyrect\":0,\"centred\":false,\"walledboards\":6,"
               "\"walledpar\":3}\n"
            << 0;
    }
    void statsasjson() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(int, status);
        const ran r = run(args);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, status);
    }

    // File names as JSON strings: escaped where JSON needs it, and each byte that is no
    // part of a well-formed UTF-8 character replaced.
    void jsonnames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("json");
        const QByteArray bad = "\xef\xbf\xbd"; // U+FFFD
        QTest::newRow("plain") << QByteArray("levels/a.dat") << QByteArray("\"levels/a.dat\"");
        QTest::newRow("a quote and a backslash")
            << QByteArray("say \"hi\"\\.dat") << QByteArray("\"say \\\"hi\\\"\\\\.dat\"");
        QTest::newRow("control characters")
            << QByteArray("a\nb\tc\x01.dat") << QByteArray("\"a\\nb\\tc\\u0001.dat\"");
        QTest::newRow("characters beyond ASCII are kept")
            << QByteArray("niveau-\xc3\xa9-\xe2\x82\xac-\xf0\x9f\x98\x80.dat")
            << QByteArray("\"niveau-\xc3\xa9-\xe2\x82\xac-\xf0\x9f\x98\x80.dat\"");
        QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9.dat") << "\"caf" + bad + ".dat\"";
        QTest::newRow("a character cut short, then ASCII")
            << QByteArray("\xe2\x82.dat") << "\"" + bad + bad + ".dat\"";
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "\"" + bad + bad + "\"";
        QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << "\"" + bad + bad + bad + "\"";
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << "\"" + bad + bad + bad + bad + "\"";
        QTest::newRow("a lone continuation byte") << QByteArray("\x80x") << "\"" + bad + "x\"";
    }
    void jsonnames() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, json);
        QCOMPARE(QByteArray::fromStdString(quality::jsonstring(name.toStdString())), json);
    }

    void jsonnamesthefileasgiven() {
        const std::string name = "levels/caf\xe9 \"1\".dat";
        std::ostringstream out, err;
        {
            std::ofstream file(folder->path(QString()).toStdString() + "/" + name);
            file << drawn({"3  6"});
            file.close();
            QVERIFY(file);
        }
        const int status = search::solvecommand({"--stats", "--json", name}, out, err, false);
        QCOMPARE(status, 0);
        QVERIFY2(
            out.str().starts_with("{\"file\":\"levels/caf\xef\xbf\xbd \\\"1\\\".dat\",\"par\":2,"),
            out.str().c_str());
        QCOMPARE(err.str(), std::string());
        // The temporary folder cannot remove a name that is not UTF-8.
        QCOMPARE(std::remove((folder->path(QString()).toStdString() + "/" + name).c_str()), 0);
    }

    void statsonbadinput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("a character that is no tile code, among good files")
            << QStringList{"--stats", "--json", "levels/bad.dat", "levels/stuck.dat"}
            << "{\"file\":\"levels/stuck.dat\",\"par\":null,\"win\":[],\"boards\":1,"
               "\"complete\":true,\"dead\":1,\"wins\":0,\"families\":0,\"traps\":0,"
               "\"random3\":0,\"random10\":0,\"deadwood\":[],\"runs\":0,\"turnshare\":null,"
               "\"turnrun\":null,\"opening\":null,\"density\":1,\"emptyrect\":0,"
               "\"centred\":false,\"walledboards\":null,\"walledpar\":null}\n"
            << "zarposolve: levels/bad.dat: cell 37 holds 'x', which is no tile code\n";
        QTest::newRow("a short file")
            << QStringList{"--stats", "levels/short.dat"} << QString()
            << "zarposolve: levels/short.dat: cell 123 is missing: the file holds 123 cells, "
               "not 400\n";
        QTest::newRow("no such file")
            << QStringList{"--stats", "--json", "levels/none.dat"} << QString()
            << "zarposolve: levels/none.dat cannot be read: No such file or directory\n";
        QTest::newRow("a folder") << QStringList{"--stats", "levels"} << QString()
                                  << "zarposolve: levels cannot be read: Is a directory\n";
    }
    void statsonbadinput() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const ran r = run(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, out);
        QCOMPARE(r.err, err);
    }

    void helpprintstheusage() {
        const ran r = run({"--help"});
        QVERIFY(r.out.startsWith(usagestart));
        QVERIFY(r.out.contains(QStringLiteral("--max-boards B")));
        QVERIFY(r.out.contains(QStringLiteral("--play")));
        QVERIFY(r.out.contains(QStringLiteral("--stats")));
        QVERIFY(r.out.contains(QStringLiteral("--json")));
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
    }
};

QTEST_GUILESS_MAIN(tst_solvecommand)
#include "tst_solvecommand.moc"
