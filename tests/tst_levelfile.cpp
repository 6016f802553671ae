// Level files on disk: what reading yields, what writing stores, what the folder lists.
#include "boards.h"
#include "fulldisk.h"
#include "levelfile.h"
#include "levelwriter.h"
#include "testfolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <ctime>

namespace {

std::string read(const QString& relative) {
    auto r = levelfile::readlevel(QFile::encodeName(relative).toStdString());
    return r.ok ? r.level : "<failed: " + r.error + ">";
}

std::string rowsjoined(const std::string& level, const std::string& separator) {
    std::string joined;
    for (int row = 0; row < 20; ++row) {
        joined += level.substr(std::size_t(row) * 20, 20);
        if (row < 19) {
            joined += separator;
        }
    }
    return joined;
}

const std::string sample = board({"11111", "13006", "1abco", "1ghijk", "1lmns78"}, '1');

QStringList everyentry(const testfolder& folder) {
    return QDir(folder.path(QStringLiteral("levels")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

enum class ending { killed, finished, failed, untraceable };

// Writes level to path in a child process that is killed at its stop-th system call, on
// the way in or on the way out; finished when the write was done before that.
ending killedsave(int stop, const QString& path, const std::string& level) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            _exit(3);
        }
        raise(SIGSTOP);
        _exit(levelfile::writelevel(QFile::encodeName(path).toStdString(), level).ok ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        return ending::untraceable;
    }
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    for (int stops = 0;;) {
        ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
        if (waitpid(pid, &status, 0) != pid) {
            return ending::untraceable;
        }
        if (WIFEXITED(status)) {
            return WEXITSTATUS(status) == 0 ? ending::finished : ending::failed;
        }
        if (WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80) && ++stops == stop) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return ending::killed;
        }
    }
}

} // namespace

class tst_levelfile : public QObject {
    Q_OBJECT

private slots:
    void readinggivesthelevelstring_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("level");
        const QByteArray plain = QByteArray::fromStdString(sample);
        QTest::newRow("400 codes read as they are") << plain << plain;
        QTest::newRow("codes grouped with slashes read as the plain codes")
            << QByteArray::fromStdString(rowsjoined(sample, "/")) << plain;
        QTest::newRow("slashes anywhere, doubled and at both ends, are removed")
            << QByteArray("//1/2//3/") << QByteArray("123");
        QTest::newRow("a final CR LF stays in the string") << plain + "\r\n" << plain + "\r\n";
        QTest::newRow("line breaks after each row take cells of their own")
            << QByteArray::fromStdString(rowsjoined(sample, "\n"))
            << QByteArray::fromStdString(rowsjoined(sample, "\n"));
        QTest::newRow("399 codes stay 399") << plain.left(399) << plain.left(399);
        QTest::newRow("a zero-byte file is an empty level") << QByteArray() << QByteArray();
        QTest::newRow("any byte other than a slash is kept, NUL included")
            << QByteArray("A \t\0\xff", 5) << QByteArray("A \t\0\xff", 5);
    }
    void readinggivesthelevelstring() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, level);
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("x.dat"), file.toStdString()));
        QCOMPARE(QByteArray::fromStdString(read(QStringLiteral("levels/x.dat"))), level);
    }

    void readingafailurenamesthesystemsreason_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << "levels/none.dat"
                                      << "No such file or directory";
        QTest::newRow("missing folder") << "nofolder/x.dat"
                                        << "No such file or directory";
        QTest::newRow("a folder is no level file") << "levels"
                                                   << "Is a directory";
        QTest::newRow("a device is no level file, though it never ends") << "/dev/zero"
                                                                         << "Is a device, not a "
                                                                            "regular file";
    }
    void readingafailurenamesthesystemsreason() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        testfolder folder;
        const auto r = levelfile::readlevel(path.toStdString());
        QVERIFY(!r.ok);
        QCOMPARE(QString::fromStdString(r.error), reason);
        QVERIFY(r.level.empty());
    }

    void afileuptothelargestisreadwhole_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("the largest") << qint64(levelfile::largestfile) << true;
        QTest::newRow("a byte more") << qint64(levelfile::largestfile + 1) << false;
    }
    void afileuptothelargestisreadwhole() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        testfolder folder;
        const std::string bytes(std::size_t(size), '0');
        QVERIFY(folder.writelevel(QStringLiteral("big.dat"), bytes));
        const auto r = levelfile::readlevel("levels/big.dat");
        QCOMPARE(r.ok, read);
        QCOMPARE(r.level.size(), read ? bytes.size() : 0);
        QCOMPARE(QString::fromStdString(r.error),
                 read ? QString() : QStringLiteral("File too large"));
    }

    void writingstoresexactlythestring() {
        testfolder folder;
        const std::string walls(400, '1');
        QVERIFY(levelfile::writelevel("levels/new.dat", walls).ok);
        QFile file(folder.path(QStringLiteral("levels/new.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(400, '1'));
    }

    void writingreplacesalongerfilewhole() {
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("old.dat"), std::string(900, 'a')));
        const std::string kept = sample + "\r\n";
        QVERIFY(levelfile::writelevel("levels/old.dat", kept).ok);
        QCOMPARE(read(QStringLiteral("levels/old.dat")), kept);
    }

    void writingwhatwasreadgivesthesamefile() {
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("grouped.dat"), rowsjoined(sample, "/")));
        QVERIFY(levelfile::writelevel("levels/plain.dat", read("levels/grouped.dat")).ok);
        QCOMPARE(read(QStringLiteral("levels/plain.dat")), sample);
    }

    void writingleavesnootherfilebehind() {
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("old.dat"), std::string(900, 'a')));
        QVERIFY(levelfile::writelevel("levels/old.dat", sample).ok);
        QVERIFY(levelfile::writelevel("levels/new.dat", sample).ok);
        const QDir levels(folder.path(QStringLiteral("levels")));
        QCOMPARE(levels.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"new.dat", "old.dat"}));
    }

    void asavekilledatanysystemcallleavesonelevelwholeandnothingmorelisted() {
        testfolder folder;
        const std::string older(900, 'a');
        int stop = 1;
        for (;; ++stop) {
            QVERIFY(folder.writelevel(QStringLiteral("x.dat"), older));
            const ending end = killedsave(stop, QStringLiteral("levels/x.dat"), sample);
            if (end == ending::untraceable) {
                QSKIP("no system call of a child can be stopped here (ptrace)");
            }
            QVERIFY(end != ending::failed);
            const std::string now = read(QStringLiteral("levels/x.dat"));
            QVERIFY2(now == older || now == sample, now.c_str());
            // Whatever a kill left behind, the level list shows the level and nothing else.
            const auto listed = levelfile::listlevels();
            QVERIFY(listed.ok);
            QCOMPARE(listed.names, std::vector<std::string>{"x.dat"});
            if (end == ending::finished) {
                QCOMPARE(now, sample);
                break;
            }
            QVERIFY(stop < 10000);
            // Each hidden file left would cost the next save a look at its age: one system
            // call more each time, and the kill would never fall behind the save's end.
            for (const QString& name : everyentry(folder)) {
                if (name.startsWith(u'.')) {
                    QVERIFY(folder.remove(QStringLiteral("levels/") + name));
                }
            }
        }
        QVERIFY2(stop > 8, "the save was killed at every one of its system calls");
        QVERIFY(levelfile::writelevel("levels/x.dat", sample).ok);
        for (const QString& name : everyentry(folder)) {
            QVERIFY2(name == QStringLiteral("x.dat") || name.startsWith(u'.'), qPrintable(name));
        }
    }

    void writingreplacesnothingbutaregularfile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link to a file") << "link"
                                          << "Is a symbolic link, not a regular file";
        QTest::newRow("a named pipe") << "pipe"
                                      << "Is a named pipe, not a regular file";
    }
    void writingreplacesnothingbutaregularfile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        testfolder folder;
        QVERIFY(folder.write(QStringLiteral("notes.txt"), "notes"));
        const QString path = folder.path(QStringLiteral("levels/x.dat"));
        if (kind == QStringLiteral("link")) {
            QVERIFY(QFile::link(QStringLiteral("../notes.txt"), path));
        } else {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        }
        const auto w = levelfile::writelevel("levels/x.dat", sample);
        QVERIFY(!w.ok);
        QCOMPARE(QString::fromStdString(w.error), reason);
        QCOMPARE(read(QStringLiteral("notes.txt")), std::string("notes"));
        QCOMPARE(QFileInfo(path).isSymLink(), kind == QStringLiteral("link"));
        QCOMPARE(everyentry(folder), QStringList{"x.dat"});
    }

    void writingkeepsthepermissionsofthefileitreplaces() {
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("x.dat"), std::string(900, 'a')));
        const auto modeof = [&](const char* relative) {
            struct stat info {};
            const QByteArray path = QFile::encodeName(folder.path(QString::fromLatin1(relative)));
            return stat(path.constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
        };
        QCOMPARE(chmod(QFile::encodeName(folder.path(QStringLiteral("levels/x.dat"))), 0640), 0);
        QVERIFY(levelfile::writelevel("levels/x.dat", sample).ok);
        QCOMPARE(modeof("levels/x.dat"), mode_t(0640));
        QCOMPARE(read(QStringLiteral("levels/x.dat")), sample);

        // A new file gets what any program makes: read and write for all, less the umask.
        const mode_t mask = umask(022);
        QVERIFY(levelfile::writelevel("levels/new.dat", sample).ok);
        umask(mask);
        QCOMPARE(modeof("levels/new.dat"), mode_t(0644));
    }

    void writingoverafolderfailsandleavesit() {
        testfolder folder;
        QVERIFY(QDir().mkpath(folder.path(QStringLiteral("levels/x.dat"))));
        QVERIFY(folder.writelevel(QStringLiteral("x.dat/inside"), "1"));
        const auto w = levelfile::writelevel("levels/x.dat", sample);
        QVERIFY(!w.ok);
        QVERIFY(!w.error.empty());
        QVERIFY(QFileInfo(folder.path(QStringLiteral("levels/x.dat"))).isDir());
        QCOMPARE(read(QStringLiteral("levels/x.dat/inside")), std::string("1"));
    }

    void writingwherethefolderisnonefails_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a missing folder") << "nofolder/x.dat"
                                          << "No such file or directory";
        QTest::newRow("a file in the folder's place") << "notes.txt/x.dat"
                                                      << "Not a directory";
    }
    void writingwherethefolderisnonefails() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        testfolder folder;
        QVERIFY(folder.write(QStringLiteral("notes.txt"), "notes"));
        const auto w = levelfile::writelevel(path.toStdString(), sample);
        QVERIFY(!w.ok);
        QCOMPARE(QString::fromStdString(w.error), reason);
        QVERIFY(!QFileInfo::exists(folder.path(QStringLiteral("nofolder"))));
        QCOMPARE(read(QStringLiteral("notes.txt")), std::string("notes"));
    }

    // A write the system cuts short: the file grows past the limit the process may write, so
    // the kernel refuses the rest. The older file stays whole, and nothing is left beside it.
    void awritecutshortkeepstheolderfile() {
        testfolder folder;
        const std::string older(900, 'a');
        QVERIFY(folder.writelevel(QStringLiteral("x.dat"), older));
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit was{};
        getrlimit(RLIMIT_FSIZE, &was);
        rlimit tight = was;
        tight.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
        const auto w = levelfile::writelevel("levels/x.dat", sample);
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!w.ok);
        QCOMPARE(w.code, EFBIG);
        QCOMPARE(w.error, std::string("File too large"));
        QCOMPARE(read(QStringLiteral("levels/x.dat")), older);
        QCOMPARE(everyentry(folder), QStringList{"x.dat"});
    }

    // A write that keeps what is there (the generator's) replaces nothing, not even a
    // regular file, and says the name is taken; where nothing is, it writes.
    void awritethatkeepsreplacesnothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a regular file") << "file";
        QTest::newRow("a link to nowhere") << "link";
        QTest::newRow("a folder") << "folder";
    }
    void awritethatkeepsreplacesnothing() {
        QFETCH(QString, kind);
        testfolder folder;
        const QString path = folder.path(QStringLiteral("levels/x.dat"));
        if (kind == QStringLiteral("file")) {
            QVERIFY(folder.writelevel(QStringLiteral("x.dat"), "old"));
        } else if (kind == QStringLiteral("link")) {
            QVERIFY(QFile::link(QStringLiteral("nowhere.dat"), path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        const auto w = levelfile::writelevel("levels/x.dat", sample, levelfile::existing::keep);
        QVERIFY(!w.ok);
        QCOMPARE(w.code, EEXIST);
        QCOMPARE(w.error, std::string("File exists"));
        QCOMPARE(everyentry(folder), QStringList{"x.dat"});
        if (kind == QStringLiteral("file")) {
            QCOMPARE(read(QStringLiteral("levels/x.dat")), std::string("old"));
        }
        QVERIFY(levelfile::writelevel("levels/y.dat", sample, levelfile::existing::keep).ok);
        QCOMPARE(read(QStringLiteral("levels/y.dat")), sample);
    }

    // The generator's write, which keeps what is there, on a real full disk: it fails with
    // the reason, leaves nothing behind, and writes once there is room.
    void awritethatkeepsonafulldiskleavesnothing() {
        testfolder folder;
        fulldisk disk(folder.path(QStringLiteral("levels")));
        if (!disk.whynot().isEmpty()) {
            QSKIP(qPrintable(disk.whynot()));
        }
        QVERIFY(disk.fill());
        const auto w = levelfile::writelevel("levels/x.dat", sample, levelfile::existing::keep);
        QVERIFY(!w.ok);
        QCOMPARE(w.error, std::string("No space left on device"));
        QCOMPARE(everyentry(folder), QStringList{fulldisk::fillername});
        disk.makeroom();
        QVERIFY(levelfile::writelevel("levels/x.dat", sample, levelfile::existing::keep).ok);
        QCOMPARE(read(QStringLiteral("levels/x.dat")), sample);
    }

    // A save killed at the wrong moment leaves its hidden file: the next save of that name
    // removes those older than any save takes, and leaves a younger one, which may be a save
    // under way, and every other file.
    void asaveremovesthestaletemporariesofitsname() {
        testfolder folder;
        const auto made = [&](const char* name, std::chrono::seconds age) {
            if (!folder.writelevel(QString::fromLatin1(name), "left")) {
                return false;
            }
            const timespec when{std::time(nullptr) - age.count(), 0};
            const timespec times[2] = {when, when};
            const QByteArray path =
                QFile::encodeName(folder.path(QStringLiteral("levels/") + QLatin1String(name)));
            return utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
        };
        const std::chrono::seconds stale = levelfile::staletemporary + std::chrono::minutes(1);
        const std::chrono::seconds fresh = levelfile::staletemporary - std::chrono::minutes(1);
        QVERIFY(made(".x.dat.Ab12Cd", stale));
        QVERIFY(made(".x.dat.zzzzzz", fresh));
        QVERIFY(made(".y.dat.Ab12Cd", stale));  // another level's
        QVERIFY(made(".x.dat.Ab12Cd7", stale)); // no save's name
        QVERIFY(made(".x.dat.Ab-2Cd", stale));
        QVERIFY(made("x.dat.Ab12Cd", stale)); // not hidden
        QVERIFY(QDir().mkpath(folder.path(QStringLiteral("levels/.x.dat.folder"))));
        QVERIFY(levelfile::writelevel("levels/x.dat", sample).ok);
        QCOMPARE(read(QStringLiteral("levels/x.dat")), sample);
        QCOMPARE(everyentry(folder),
                 (QStringList{".x.dat.Ab-2Cd", ".x.dat.Ab12Cd7", ".x.dat.folder", ".x.dat.zzzzzz",
                              ".y.dat.Ab12Cd", "x.dat", "x.dat.Ab12Cd"}));
    }

    void thefolderlistsfilesofanynamesorted() {
        testfolder folder;
        for (const char* name :
             {"b.dat", "LEVEL1.dat", "a.txt", "noextension", "c.dat.dat", ".hidden.dat"}) {
            QVERIFY(folder.writelevel(QString::fromLatin1(name), "1"));
        }
        QDir().mkpath(folder.path(QStringLiteral("levels/sub")));
        const auto listing = levelfile::listlevels();
        QVERIFY(listing.ok);
        const std::vector<std::string> expected{"LEVEL1.dat", "a.txt", "b.dat", "c.dat.dat",
                                                "noextension"};
        QCOMPARE(listing.names, expected);
    }

    void numbersinnamesarelistedinnumberorder_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("level 2 before level 10")
            << QStringList{"LEVEL1.dat", "LEVEL2.dat", "LEVEL9.dat", "LEVEL10.dat", "LEVEL20.dat"};
        QTest::newRow("leading zeros: the same number, fewer zeros first")
            << QStringList{"a1", "a01", "a001b", "a2"};
        QTest::newRow("letters stay in byte order around the numbers")
            << QStringList{"A10", "B2", "a", "a2x", "a2y", "a10"};
        QTest::newRow("a longer name after its beginning") << QStringList{"x", "x1", "x1.dat"};
        QTest::newRow("numbers too long for any integer")
            << QStringList{"n99999999999999999999", "n100000000000000000000"};
    }
    void numbersinnamesarelistedinnumberorder() {
        QFETCH(QStringList, names);
        testfolder folder;
        QStringList reversed = names;
        std::reverse(reversed.begin(), reversed.end());
        for (const QString& name : reversed) {
            QVERIFY(folder.writelevel(name, "1"));
        }
        const auto listing = levelfile::listlevels();
        QVERIFY(listing.ok);
        QStringList listed;
        for (const std::string& name : listing.names) {
            listed << QString::fromStdString(name);
        }
        QCOMPARE(listed, names);
        for (int i = 0; i + 1 < names.size(); ++i) {
            QVERIFY(!levelfile::listedbefore(names[i + 1].toStdString(), names[i].toStdString()));
        }
    }

    void amissingfolderlistsnothingandsayswhy() {
        testfolder folder;
        QVERIFY(QDir(folder.path(QStringLiteral("levels"))).removeRecursively());
        const auto listing = levelfile::listlevels();
        QVERIFY(!listing.ok);
        QVERIFY(listing.names.empty());
        QCOMPARE(QString::fromStdString(listing.error),
                 QStringLiteral("No such file or directory"));
    }
};

QTEST_GUILESS_MAIN(tst_levelfile)
#include "tst_levelfile.moc"
