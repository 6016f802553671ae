// The search's threads: started once, each share of a batch run once, and what a share
// throws reaching the caller once every share has ended; and a search that runs out of
// memory or of threads, under a real limit of the address space, throws to its caller and
// stops, with no abort and no thread left hanging; a pool that makes do with the threads that
// started.
#include "addressspace.h"
#include "boards.h"
#include "search.h"
#include "threadpool.h"

#include <QTest>

#include <atomic>
#include <chrono>
#include <fstream>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int outofmemory = 10;
constexpr int outofthreads = 11;
constexpr int finished = 12;

} // namespace

class tst_searchthreads : public QObject {
    Q_OBJECT

private slots:
    void everyshareofeveryroundrunsonce() {
        search::threadpool pool(3);
        QCOMPARE(pool.size(), std::size_t(4));
        for (const std::size_t shares : {4u, 1u, 3u, 4u}) {
            std::vector<std::atomic<int>> ran(4);
            std::vector<std::thread::id> on(4);
            pool.run(shares, [&](std::size_t k) {
                ++ran[k];
                on[k] = std::this_thread::get_id();
            });
            for (std::size_t k = 0; k < 4; ++k) {
                QCOMPARE(ran[k].load(), k < shares ? 1 : 0);
            }
            QCOMPARE(on[0], std::this_thread::get_id());
            for (std::size_t k = 1; k < shares; ++k) {
                QVERIFY(on[k] != std::this_thread::get_id());
            }
        }
    }

    void whatasharethrowsreachesthecallerafterallhaveended_data() {
        QTest::addColumn<int>("thrower"); // the share that throws
        QTest::newRow("a helper's share") << 2;
        QTest::newRow("the caller's own share") << 0;
    }
    void whatasharethrowsreachesthecallerafterallhaveended() {
        QFETCH(int, thrower);
        search::threadpool pool(3);
        std::atomic<int> ended = 0;
        bool caught = false;
        try {
            pool.run(4, [&](std::size_t k) {
                if (int(k) == thrower) {
                    ++ended;
                    throw std::bad_alloc();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++ended;
            });
        } catch (const std::bad_alloc&) {
            caught = true;
            QCOMPARE(ended.load(), 4); // no share was still running
        }
        QVERIFY(caught);
        // The pool goes on working.
        std::atomic<int> ran = 0;
        pool.run(4, [&](std::size_t) { ++ran; });
        QCOMPARE(ran.load(), 4);
    }

    // In a child process whose address space is held to a little more than it takes, so
    // that a real allocation or a real thread start fails; an alarm ends a child that hangs.
    void asearchthatrunsoutthrowsandstops_data() {
        QTest::addColumn<int>("threads");
        QTest::addColumn<long long>("room"); // bytes of address space beyond what is taken
        QTest::addColumn<int>("expected");
        QTest::newRow("boards fill the memory") << 2 << (256LL << 20) << outofmemory;
        QTest::newRow("no room for the threads' stacks") << 64 << (48LL << 20) << outofthreads;
    }
    void asearchthatrunsoutthrowsandstops() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than any limit allows");
#endif
        QFETCH(int, threads);
        QFETCH(long long, room);
        QFETCH(int, expected);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            alarm(120);
            if (!holdaddressspace(room)) {
                _exit(1);
            }
            search::options opts;
            opts.threads = unsigned(threads);
            opts.maxboards = 2'000'000'000;
            int status = finished;
            try {
                search::solve(cannonfield(), opts);
            } catch (const std::bad_alloc&) {
                status = outofmemory;
            } catch (const std::system_error&) {
                status = outofthreads;
            }
            _exit(status);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status),
                 qPrintable(QStringLiteral("the child ended by signal %1")
                                .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
        QCOMPARE(WEXITSTATUS(status), expected);
    }

    // The generator's pool: where the address space has no room for all the threads' stacks,
    // it goes on with those that started, each share run once, where the search's pool fails.
    void apoolthatmakesdogoesonwiththethreadsthatstarted() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than any limit allows");
#endif
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            alarm(120);
            const rlim_t limit = rlim_t(addressspace() + (48LL << 20));
            const rlimit held{limit, limit};
            if (setrlimit(RLIMIT_AS, &held) != 0) {
                _exit(1);
            }
            try {
                search::threadpool failing(64);
                _exit(2); // all 64 stacks fitted: the limit shows nothing
            } catch (const std::system_error&) {
            }
            search::threadpool pool(64, search::threadpool::shortfall::makedo);
            if (pool.size() >= 65) {
                _exit(2);
            }
            std::vector<std::atomic<int>> ran(pool.size());
            pool.run(pool.size(), [&](std::size_t k) { ++ran[k]; });
            for (const std::atomic<int>& once : ran) {
                if (once.load() != 1) {
                    _exit(3);
                }
            }
            _exit(finished);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), finished);
    }
};

QTEST_GUILESS_MAIN(tst_searchthreads)
#include "tst_searchthreads.moc"
