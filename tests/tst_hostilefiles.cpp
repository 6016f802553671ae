// Files no level editor made, met by the game, the editor and zarposolve: a folder where a
// level file should be, a file no read gets through, a device that never ends, named pipes and
// links, an empty file, a binary file, a file of megabytes, names beyond ASCII, not UTF-8 or of
// 255 bytes; and saves into links, device nodes, pipes and a full disk. Each is read or told of
// clearly, and nothing else changes.
#include "boards.h"
#include "editwindow.h"
#include "fileform.h"
#include "filepicking.h"
#include "folderlisting.h"
#include "fulldisk.h"
#include "gamewindow.h"
#include "saveform.h"
#include "zarposolverun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <random>
#include <sstream>
#include <string>

namespace {

enum class unreadable {
    folder,
    failingreads,
    nopermission,
    device,
    pipe,
    linktopipe,
    danglinglink
};

// Puts something that cannot be read as a level at relative, in place of whatever was there.
void makeunreadable(unreadable kind, const testfolder& folder, const QString& relative) {
    const QString path = folder.path(relative);
    QFile::remove(path);
    switch (kind) {
    case unreadable::folder:
        QVERIFY(QDir().mkpath(path));
        return;
    case unreadable::failingreads:
        // Listed as a regular file, opened for reading even by root, but every read of it
        // fails: the process's own memory at address 0.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        return;
    case unreadable::device:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); // read, it would never end
        return;
    case unreadable::pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    case unreadable::linktopipe: {
        const QString pipe = folder.path(QStringLiteral("pipe for ") + QFileInfo(path).fileName());
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        QVERIFY(QFile::link(pipe, path));
        return;
    }
    case unreadable::danglinglink:
        QVERIFY(QFile::link(folder.path(QStringLiteral("gone.dat")), path));
        return;
    case unreadable::nopermission: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(std::string(400, '3').c_str());
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        return;
    }
    }
}

// Root reads a file whatever its permissions say.
bool cannotmake(unreadable kind) {
    return kind == unreadable::nopermission && geteuid() == 0;
}

void unreadablekinds() {
    QTest::addColumn<unreadable>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << unreadable::folder << "Is a directory";
    QTest::newRow("reads that fail") << unreadable::failingreads << "Input/output error";
    QTest::newRow("no read permission") << unreadable::nopermission << "Permission denied";
    QTest::newRow("a device that never ends")
        << unreadable::device << "Is a device, not a regular file";
    QTest::newRow("a named pipe") << unreadable::pipe << "Is a named pipe, not a regular file";
    QTest::newRow("a link to a named pipe")
        << unreadable::linktopipe << "Is a named pipe, not a regular file";
    QTest::newRow("a link to nothing") << unreadable::danglinglink << "No such file or directory";
}

// A read that waited on a named pipe would hold the test for good: it is ended instead.
struct watchdog {
    watchdog() { alarm(120); }
    ~watchdog() { alarm(0); }
    watchdog(const watchdog&) = delete;
    watchdog& operator=(const watchdog&) = delete;
};

// Won in three clicks on cell 0: two to break the wall, one to shoot into the open exit.
const std::string level = board({"3000a07", "", "0e0o0d", "", "k0i"});

// Every byte value, '/' among them, and then as many again backwards.
std::string binarybytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes + std::string(bytes.rbegin(), bytes.rend());
}

std::string withoutslashes(std::string bytes) {
    std::erase(bytes, '/');
    return bytes;
}

int badcells(const std::string& levelstring) {
    int bad = 0;
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        const auto code = tiles::codeat(levelstring, cell);
        bad += !code || !tiles::istilecode(*code);
    }
    return bad;
}

// A well-formed level, then five megabytes of any bytes but '/', which belong to no cell.
std::string megabytes() {
    std::string bytes = level;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    bytes.reserve(5'000'400);
    while (bytes.size() < 5'000'400) {
        const char c = char(byte(random));
        bytes += c == '/' ? '\0' : c;
    }
    return bytes;
}

const QString nonascii = QStringLiteral("N\u00edvel \u00f1.dat");

// What can stand in a save's way under a level's name.
enum class intheway { linkoutside, danglinglink, linktonode, node, linktopipe, pipe, folder };

// A device node of the test's own, standing for the same device as /dev/null: were a save to
// write through it, nothing anywhere would change.
bool makenode(const QString& path) {
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0644, makedev(1, 3)) == 0;
}

// Puts it in the way of a save to levels/x.dat, the things linked to in the test's folder.
void makeintheway(intheway kind, const testfolder& folder) {
    const QString path = folder.path(QStringLiteral("levels/x.dat"));
    switch (kind) {
    case intheway::linkoutside:
        QVERIFY(folder.write(QStringLiteral("notes.txt"), "my notes, no level"));
        QVERIFY(QFile::link(QStringLiteral("../notes.txt"), path)); // as tar unpacks a link
        return;
    case intheway::danglinglink:
        QVERIFY(QFile::link(QStringLiteral("../gone.dat"), path));
        return;
    case intheway::linktonode:
        QVERIFY(makenode(folder.path(QStringLiteral("node"))));
        QVERIFY(QFile::link(QStringLiteral("../node"), path));
        return;
    case intheway::node:
        QVERIFY(makenode(path));
        return;
    case intheway::linktopipe:
        QCOMPARE(mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe"))).constData(), 0644),
                 0);
        QVERIFY(QFile::link(QStringLiteral("../pipe"), path));
        return;
    case intheway::pipe:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    case intheway::folder:
        QVERIFY(QDir().mkpath(path));
        return;
    }
}

// Writes a file under a name given as the bytes the folder is to hold.
void writenamed(const testfolder& folder, const QByteArray& name, const std::string& bytes) {
    const QByteArray path = QFile::encodeName(folder.path(QStringLiteral("levels"))) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

std::string contentof(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

} // namespace

class tst_hostilefiles : public QObject {
    Q_OBJECT

private slots:
    void thegamesrestarttellsofanunreadablefile_data() { unreadablekinds(); }
    void thegamesrestarttellsofanunreadablefile() {
        QFETCH(unreadable, kind);
        QFETCH(QString, reason);
        if (cannotmake(kind)) {
            QSKIP("root reads a file without read permission");
        }
        gamewindow g;
        QVERIFY(g.play(level));
        g.click(0);
        g.flyout();
        const std::string before = g.window->datafile();
        makeunreadable(kind, g.folder, QStringLiteral("levels/LEVEL1.dat"));
        const watchdog dog;
        g.window->restart();
        QCOMPARE(g.messages.texts(),
                 QStringList{"The level file levels/LEVEL1.dat cannot be read: " + reason + "."});
        QCOMPARE(g.messages.shown[0].title, QStringLiteral("ZARPO"));
        QVERIFY(!g.messages.ended());
        QCOMPARE(g.window->datafile(), before);
        QVERIFY(g.showslevel());
        QVERIFY(g.window->moves().canundo()); // the shot can still be taken back
        QVERIFY(!QApplication::overrideCursor());
    }

    void thegamespicktellsofanunreadablefile_data() { unreadablekinds(); }
    void thegamespicktellsofanunreadablefile() {
        QFETCH(unreadable, kind);
        QFETCH(QString, reason);
        if (cannotmake(kind)) {
            QSKIP("root reads a file without read permission");
        }
        gamewindow g;
        QVERIFY(g.play(level));
        QVERIFY(g.folder.writelevel(QStringLiteral("other.dat"), std::string(400, '2')));
        QVERIFY(g.openpicker());
        fileform& picker = *g.window->picker();
        // Listed as a file, then made what it is now before the pick.
        makeunreadable(kind, g.folder, QStringLiteral("levels/other.dat"));
        const watchdog dog;
        QVERIFY(pick(picker, QStringLiteral("other.dat")));
        QCOMPARE(g.messages.texts(),
                 QStringList{"The level file levels/other.dat cannot be read: " + reason + "."});
        QVERIFY(!g.messages.ended());
        QVERIFY(picker.isVisible());
        QCOMPARE(g.window->datafile(), level);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/LEVEL1.dat"));
        QVERIFY(g.showslevel());
    }

    void theeditorsopentellsofanunreadablefile_data() { unreadablekinds(); }
    void theeditorsopentellsofanunreadablefile() {
        QFETCH(unreadable, kind);
        QFETCH(QString, reason);
        if (cannotmake(kind)) {
            QSKIP("root reads a file without read permission");
        }
        editwindow e;
        QVERIFY(e.folder.writelevel(QStringLiteral("other.dat"), level));
        e.choose('o');
        e.click(5);
        const std::string before = e.window->datafile;
        QVERIFY(e.openpicker());
        makeunreadable(kind, e.folder, QStringLiteral("levels/other.dat"));
        const watchdog dog;
        QVERIFY(pick(*e.window->picker(), QStringLiteral("other.dat")));
        QCOMPARE(e.messages.texts(),
                 QStringList{"The level file levels/other.dat cannot be read: " + reason + "."});
        QCOMPARE(e.messages.shown[0].title, QStringLiteral("zarpoedit"));
        QVERIFY(!e.messages.ended());
        QCOMPARE(e.window->datafile, before);
        QVERIFY(e.showslevel());
        QVERIFY(e.window->picker()->isVisible());
    }

    void zarposolvetellsofanunreadablefile_data() { unreadablekinds(); }
    void zarposolvetellsofanunreadablefile() {
        QFETCH(unreadable, kind);
        QFETCH(QString, reason);
        if (cannotmake(kind)) {
            QSKIP("root reads a file without read permission");
        }
        testfolder folder;
        QVERIFY(folder.writelevel(QStringLiteral("good.dat"), board({"30000007"})));
        makeunreadable(kind, folder, QStringLiteral("levels/bad.dat"));
        const watchdog dog;
        const std::string said =
            "zarposolve: levels/bad.dat cannot be read: " + reason.toStdString() + "\n";

        const zarposolverun both = runzarposolve({"levels/bad.dat", "levels/good.dat"});
        QCOMPARE(both.status, 2);
        QCOMPARE(both.err, said);
        QCOMPARE(both.out, std::string("levels/good.dat: solvable in 1 click: 0\n"));

        const zarposolverun played = runzarposolve({"--play", "0", "levels/bad.dat"});
        QCOMPARE(played.status, 2);
        QCOMPARE(played.err, said);
        QVERIFY(played.out.empty());
    }

    void anemptyfileisalevelwithnocells() {
        gamewindow g;
        QVERIFY(g.play(level));
        QVERIFY(g.play(""));
        QCOMPARE(g.messages.shown.size(), 400); // one question for each missing cell
        QCOMPARE(g.messages.shown[0].text,
                 QStringLiteral("Bad datafile.  found in file. Continue?"));
        QVERIFY(!g.messages.ended());
        QVERIFY(g.window->datafile().empty());
        for (const int cell : {0, 42, 399}) {
            g.click(cell);
            QVERIFY(!g.flying());
        }
        QVERIFY(g.window->datafile().empty());
        QVERIFY(g.showstile(0, '3')); // the cells keep what they showed

        const zarposolverun said = runzarposolve({"levels/LEVEL1.dat"});
        QCOMPARE(said.status, 2);
        QCOMPARE(said.err, std::string("zarposolve: levels/LEVEL1.dat: cell 0 is missing: the "
                                       "file holds 0 cells, not 400\n"));
        const zarposolverun played = runzarposolve({"--play", "0 1", "levels/LEVEL1.dat"});
        QCOMPARE(played.status, 1);
        std::string unknown;
        for (int row = 0; row < tiles::rows; ++row) {
            unknown += std::string(tiles::columns, '?') + "\n";
        }
        QCOMPARE(played.out, unknown + "not won\n");
    }

    void abinaryfileisreadwholeandaskedaboutcellbycell() {
        gamewindow g;
        const std::string bytes = binarybytes();
        const std::string read = withoutslashes(bytes);
        QVERIFY(g.play(bytes));
        QCOMPARE(g.messages.shown.size(), badcells(read));
        QVERIFY(!g.messages.ended());
        QCOMPARE(g.window->datafile(), read);
        for (int cell = 0; cell < tiles::cellcount; ++cell) {
            const char code = read[std::size_t(cell)];
            if (code == tiles::code::floor) {
                QVERIFY(g.blank(cell));
            } else if (tiles::istilecode(code)) {
                QVERIFY(g.showstile(cell, code));
            }
        }

        const zarposolverun said = runzarposolve({"levels/LEVEL1.dat"});
        QCOMPARE(said.status, 2);
        QCOMPARE(said.err, std::string("zarposolve: levels/LEVEL1.dat: cell 0 holds byte 0x00, "
                                       "which is no tile code\n"));
    }

    void theeditorwritesbackabinaryfileasitread() {
        editwindow e;
        const std::string bytes = binarybytes();
        QVERIFY(e.folder.writelevel(QStringLiteral("binary.dat"), bytes));
        QVERIFY(e.openandpick(QStringLiteral("binary.dat")));
        QCOMPARE(e.messages.shown.size(), badcells(withoutslashes(bytes)));
        QCOMPARE(e.window->datafile, withoutslashes(bytes));
        QVERIFY(e.saveas(QStringLiteral("copy")));
        QFile copy(e.folder.path(QStringLiteral("levels/copy.dat")));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll().toStdString(), withoutslashes(bytes));
    }

    void afileofmegabytesisplayedonitsfirstcells() {
        gamewindow g;
        const std::string bytes = megabytes();
        QVERIFY(g.play(bytes));
        QVERIFY(g.messages.shown.isEmpty()); // past the 400th, nothing is drawn or asked about
        QCOMPARE(g.window->datafile().size(), bytes.size());
        QVERIFY(g.showslevel());
        g.click(0);
        g.flyout();
        QCOMPARE(g.window->datafile().substr(0, 7), std::string("3000b07"));
        QCOMPARE(g.window->datafile().size(), bytes.size());
        QCOMPARE(g.window->datafile().substr(400), bytes.substr(400));
        g.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g.window->datafile(), bytes);

        const zarposolverun said = runzarposolve({"levels/LEVEL1.dat"});
        QCOMPARE(said.status, 0);
        QVERIFY2(said.out.starts_with("levels/LEVEL1.dat: solvable in "), said.out.c_str());
    }

    void theeditorwritesbackafileofmegabyteswhole() {
        editwindow e;
        const std::string bytes = megabytes();
        QVERIFY(e.folder.writelevel(QStringLiteral("big.dat"), bytes));
        QVERIFY(e.openandpick(QStringLiteral("big.dat")));
        QVERIFY(e.messages.shown.isEmpty());
        e.choose('o');
        e.click(21);
        QVERIFY(e.saveas(QStringLiteral("big2")));
        QFile saved(e.folder.path(QStringLiteral("levels/big2.dat")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        std::string expected = bytes;
        expected[21] = 'o';
        QVERIFY(saved.readAll().toStdString() == expected);
    }

    void anamebeyondasciiisreadbythepickandbyrestart() {
        gamewindow g;
        QVERIFY(g.folder.writelevel(QStringLiteral("LEVEL1.dat"), std::string(400, '1')));
        QVERIFY(g.folder.writelevel(nonascii, level));
        QVERIFY(g.folder.writelevel(QStringLiteral("Z.dat"), std::string(400, '2')));
        QVERIFY(g.openandpick(nonascii));
        QVERIFY(g.messages.shown.isEmpty());
        QCOMPARE(g.window->datafile(), level);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/") + nonascii);

        g.click(0);
        g.flyout();
        g.window->restart();
        QCOMPARE(g.window->datafile(), level);
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/Z.dat"));
        g.key(Qt::Key_PageUp);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/") + nonascii);

        const std::string path =
            QFile::encodeName(QStringLiteral("levels/") + nonascii).toStdString();
        const zarposolverun said = runzarposolve({path});
        QCOMPARE(said.status, 0);
        QCOMPARE(said.out, path + ": solvable in 3 clicks: 0 0 0\n");
    }

    void theeditoropensandsavesanamebeyondascii() {
        editwindow e;
        QVERIFY(e.folder.writelevel(nonascii, level));
        QVERIFY(e.openandpick(nonascii));
        QVERIFY(e.messages.shown.isEmpty());
        QCOMPARE(e.window->datafile, level);
        QVERIFY(e.saveas(QStringLiteral("\u00e9t\u00e9 \u2603")));
        QCOMPARE(e.messages.texts(), QStringList{"File saved"});
        QFile saved(e.folder.path(QStringLiteral("levels/\u00e9t\u00e9 \u2603.dat")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), level);
        e.window->picker()->close(); // the next showing lists the folder anew
        QVERIFY(e.openandpick(QStringLiteral("\u00e9t\u00e9 \u2603.dat")));
        QCOMPARE(e.window->datafile, level);
    }
    void asaveneverwritesthroughwhatisnoregularfile_data() {
        QTest::addColumn<intheway>("kind");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("rootonly");
        QTest::newRow("a link to a file outside levels")
            << intheway::linkoutside << "a symbolic link" << false;
        QTest::newRow("a link to nothing") << intheway::danglinglink << "a symbolic link" << false;
        QTest::newRow("a link to a device node")
            << intheway::linktonode << "a symbolic link" << true;
        QTest::newRow("a device node") << intheway::node << "a device" << true;
        QTest::newRow("a link to a named pipe")
            << intheway::linktopipe << "a symbolic link" << false;
        QTest::newRow("a named pipe") << intheway::pipe << "a named pipe" << false;
        QTest::newRow("a folder") << intheway::folder << "a folder" << false;
    }
    void asaveneverwritesthroughwhatisnoregularfile() {
        QFETCH(intheway, kind);
        QFETCH(QString, what);
        QFETCH(bool, rootonly);
        if (rootonly && geteuid() != 0) {
            QSKIP("only root makes a device node");
        }
        editwindow e;
        e.window->datafile = level;
        makeintheway(kind, e.folder);
        const QStringList before = folderlisting(e.folder.path(QString()));
        const watchdog dog; // a pipe opened for writing would wait for a reader
        QVERIFY(e.saveas(QStringLiteral("x")));
        QCOMPARE(e.messages.texts(),
                 QStringList{"The level file levels/x.dat cannot be saved: it is " + what +
                             ", and a save replaces only a regular file. Nothing was written."});
        QVERIFY(!e.messages.shown[0].question); // refused before "Overwrite?"
        QVERIFY(!e.messages.ended());
        QVERIFY(e.window->savedialog()->isVisible());
        QCOMPARE(e.window->savedialog()->inputtxt()->text(), QStringLiteral("x"));
        QCOMPARE(folderlisting(e.folder.path(QString())), before);
    }

    void asaveonafulldisktellsitandkeepstheolderlevel_data() {
        QTest::addColumn<bool>("older");
        QTest::newRow("over an older level") << true;
        QTest::newRow("a first save") << false;
    }
    void asaveonafulldisktellsitandkeepstheolderlevel() {
        QFETCH(bool, older);
        editwindow e;
        e.window->datafile = level;
        fulldisk disk(e.folder.path(QStringLiteral("levels")));
        if (!disk.whynot().isEmpty()) {
            QSKIP(qPrintable(disk.whynot()));
        }
        if (older) {
            QVERIFY(e.folder.writelevel(QStringLiteral("x.dat"), std::string(400, '1')));
        }
        QVERIFY(disk.fill());
        const QStringList before = folderlisting(e.folder.path(QString()));
        const QStringList outside =
            folderlisting(e.folder.path(QString()), QStringLiteral("levels"));
        QVERIFY(e.saveas(QStringLiteral("x")));
        QStringList told{"The level file levels/x.dat cannot be saved: No space left on device."};
        if (older) {
            told.prepend(QStringLiteral("File already exists. Overwrite?"));
        }
        QCOMPARE(e.messages.texts(), told);
        QVERIFY(!e.messages.ended());
        QVERIFY(e.window->savedialog()->isVisible());
        // The older level whole, and no file of the save's own left behind, hidden or not.
        QCOMPARE(folderlisting(e.folder.path(QString())), before);

        disk.makeroom();
        e.window->savedialog()->savefile()->click();
        QCOMPARE(e.messages.texts().last(), QStringLiteral("File saved"));
        QCOMPARE(contentof(e.folder.path(QStringLiteral("levels/x.dat"))), level);
        QCOMPARE(folderlisting(e.folder.path(QString()), QStringLiteral("levels")), outside);
    }

    void alinktoalevelelsewherestillopens() {
        gamewindow g;
        QVERIFY(g.folder.write(QStringLiteral("elsewhere.dat"), level));
        QVERIFY(QFile::link(QStringLiteral("../elsewhere.dat"),
                            g.folder.path(QStringLiteral("levels/LEVEL1.dat"))));
        g.window->restart();
        QVERIFY(g.messages.shown.isEmpty());
        QCOMPARE(g.window->datafile(), level);

        editwindow e;
        QVERIFY(e.folder.write(QStringLiteral("elsewhere.dat"), level));
        QVERIFY(QFile::link(QStringLiteral("../elsewhere.dat"),
                            e.folder.path(QStringLiteral("levels/linked.dat"))));
        QVERIFY(e.openandpick(QStringLiteral("linked.dat")));
        QCOMPARE(e.window->datafile, level);

        const zarposolverun said = runzarposolve({"levels/linked.dat"});
        QCOMPARE(said.out, std::string("levels/linked.dat: solvable in 3 clicks: 0 0 0\n"));
    }

    void anameofanybytesopensandpagedowngoeson_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a name that is not UTF-8") << QByteArray("B \xff\xfe level.dat");
        QTest::newRow("a name of 255 bytes, the most a folder takes")
            << QByteArray("B") + QByteArray(250, 'x') + QByteArray(".dat");
    }
    void anameofanybytesopensandpagedowngoeson() {
        QFETCH(QByteArray, name);
        const QString shown = QFile::decodeName(name); // with replacement characters
        gamewindow g;
        QVERIFY(g.folder.writelevel(QStringLiteral("A.dat"), std::string(400, '1')));
        writenamed(g.folder, name, level);
        QVERIFY(g.folder.writelevel(QStringLiteral("C.dat"), std::string(400, '2')));
        QVERIFY(g.openandpick(QStringLiteral("A.dat")));
        g.key(Qt::Key_PageDown);
        QVERIFY(g.messages.shown.isEmpty());
        QCOMPARE(g.window->datafile(), level);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/") + shown);
        g.click(0);
        g.flyout();
        g.window->restart(); // reads it again by its bytes
        QCOMPARE(g.window->datafile(), level);
        g.key(Qt::Key_PageDown);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/C.dat"));
        g.key(Qt::Key_PageUp);
        g.key(Qt::Key_PageUp);
        QCOMPARE(g.window->levelfile(), QStringLiteral("levels/A.dat"));
        QVERIFY(pick(*g.window->picker(), shown));
        QCOMPARE(g.window->datafile(), level);
        QVERIFY(g.messages.shown.isEmpty());

        editwindow e;
        writenamed(e.folder, name, level);
        QVERIFY(e.openandpick(shown));
        QVERIFY(e.messages.shown.isEmpty());
        QCOMPARE(e.window->datafile, level);

        const std::string path = "levels/" + name.toStdString();
        const zarposolverun said = runzarposolve({path});
        QCOMPARE(said.out, path + ": solvable in 3 clicks: 0 0 0\n");
    }

    void apicturethatisnoregularfileistoldwithoutwaiting_data() {
        QTest::addColumn<unreadable>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a named pipe") << unreadable::pipe << "Is a named pipe, not a regular file";
        QTest::newRow("a link to a named pipe")
            << unreadable::linktopipe << "Is a named pipe, not a regular file";
        QTest::newRow("a device") << unreadable::device << "Is a device, not a regular file";
        QTest::newRow("a folder") << unreadable::folder << "Is a directory";
    }
    void apicturethatisnoregularfileistoldwithoutwaiting() {
        QFETCH(unreadable, kind);
        QFETCH(QString, reason);
        gamewindow g;
        QVERIFY(g.play(level));
        makeunreadable(kind, g.folder, QStringLiteral("pictures/shot.gif"));
        const watchdog dog;
        g.click(0); // the shot's picture is read at the first tick
        g.flyout();
        QCOMPARE(g.messages.texts(),
                 QStringList{"The picture pictures/shot.gif cannot be loaded: " + reason + "."});
        QVERIFY(!g.flying());
        QVERIFY(!g.messages.ended());

        makeunreadable(kind, g.folder, QStringLiteral("pictures/wall.gif"));
        fakemessenger messages;
        storepixform store;
        QVERIFY(!store.addpictures(messages));
        QCOMPARE(messages.texts(),
                 QStringList{"The picture pictures/wall.gif cannot be loaded: " + reason +
                             ".\nThe board cannot be shown without it."});
        QVERIFY(messages.ended());
    }
};

QTEST_MAIN(tst_hostilefiles)
#include "tst_hostilefiles.moc"
