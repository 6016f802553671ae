// Out of memory in the window programs: the game's hint and the editor's Check on a level of
// millions of boards, in a child process whose address space is held to a little more than
// it takes, give up with a message of their own, and the window goes on with its board.
#include "addressspace.h"
#include "editwindow.h"
#include "gamewindow.h"
#include "largelevels.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// The child's side: the window opened, the memory held, the work run; prints what it said,
// and fails when the window did not go on as it was.
template <class window> int runinchild(window& w, Qt::Key key, long long room) {
    // Qt's raster painter shares a wide fill out to the global thread pool and waits for it; a
    // pool thread that cannot start under the held address space never runs its share, and the
    // window's painting would wait for ever. So the pool's one thread is started now and kept.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(1);
    QSemaphore started;
    pool->start([&started] { started.release(); });
    started.acquire();
    if (!holdaddressspace(room)) {
        std::puts("the address space cannot be held");
        return 2;
    }
    w.key(key);
    if (!QTest::qWaitFor([&w] { return !w.messages.shown.isEmpty(); }, 240'000)) {
        std::puts("no message came");
        return 3;
    }
    std::puts(qPrintable(w.messages.shown.front().text));
    QTest::qWait(100); // anything still to come on the window's thread
    const std::pair<bool, const char*> checks[] = {
        {w.messages.shown.size() == 1, "one message"},
        {!w.messages.ended(), "the program goes on"},
        {w.window->isVisible() && w.window->isEnabled(), "the window is shown and enabled"},
        {w.showslevel(), "the window shows the level"},
    };
    for (const auto& [met, what] : checks) {
        if (!met) {
            std::printf("not so: %s\n", what);
            return 4;
        }
    }
    return 0;
}

int child(const QByteArray& which, long long room) {
    if (which == "hint") {
        gamewindow g;
        if (!g.play(railyard())) {
            return 5;
        }
        return runinchild(g, Qt::Key_H, room);
    }
    editwindow e;
    if (!e.folder.writelevel(QStringLiteral("rails.dat"), railyard())) {
        return 5;
    }
    e.window->filepath = QStringLiteral("rails.dat");
    if (!e.window->loadfile() || !e.messages.shown.isEmpty()) {
        return 6;
    }
    return runinchild(e, Qt::Key_F5, room);
}

} // namespace

class tst_outofmemory : public QObject {
    Q_OBJECT

private slots:
    void theworkgivesupandthewindowgoeson_data() {
        QTest::addColumn<QByteArray>("which");
        QTest::addColumn<long long>("room"); // bytes of address space beyond what is taken
        QTest::addColumn<QString>("said");
        QTest::newRow("the hint, out of memory among the boards")
            << QByteArray("hint") << (200LL << 20)
            << "No hint: the search ran out of memory after [1-9][0-9]* boards.";
        QTest::newRow("the check, out of memory among the boards")
            << QByteArray("check") << (200LL << 20)
            << "The check ran out of memory after [1-9][0-9]* boards.";
        QTest::newRow("the hint, no room for its thread's stack")
            << QByteArray("hint") << (2LL << 20)
            << "No hint: the search ran out of memory after 0 boards.";
        QTest::newRow("the check, no room for its thread's stack")
            << QByteArray("check") << (2LL << 20) << "The check ran out of memory after 0 boards.";
    }
    void theworkgivesupandthewindowgoeson() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than any limit allows");
#endif
        QFETCH(QByteArray, which);
        QFETCH(long long, room);
        QFETCH(QString, said);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZARPO_MEMORY_CHILD"), QString::fromLatin1(which));
        env.insert(QStringLiteral("ZARPO_MEMORY_ROOM"), QString::number(room));
        // One arena for every thread's allocations, so that the memory held is the boards'.
        env.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.arena_max=1"));
        run.setProcessEnvironment(env);
        run.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(run.waitForFinished(300'000));
        const QString out = QString::fromUtf8(run.readAllStandardOutput()).trimmed();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1: %2 %3")
                                .arg(run.exitCode())
                                .arg(out, QString::fromUtf8(run.readAllStandardError()))));
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(said)).match(out).hasMatch(),
            qPrintable(out));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const QByteArray which = qgetenv("ZARPO_MEMORY_CHILD"); !which.isEmpty()) {
        return child(which, qgetenv("ZARPO_MEMORY_ROOM").toLongLong());
    }
    tst_outofmemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outofmemory.moc"
