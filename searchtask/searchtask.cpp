#include "searchtask.h"

#include <QThread>

#include <new>
#include <system_error>

searchtask::searchtask(QObject* parent) : QObject(parent) {
    qRegisterMetaType<search::result>();
    qRegisterMetaType<quality::analysisphase>();
}

searchtask::~searchtask() {
    cancel();
}

void searchtask::start(std::string level, long maxboards) {
    launch([this, level = std::move(level), maxboards](const search::options& given, unsigned) {
        search::options options = given;
        options.maxboards = maxboards;
        const search::result result = search::solve(level, options);
        return std::function<void()>([this, result] { emit finished(result); });
    });
}

void searchtask::analyse(std::string level, long maxboards) {
    launch(
        [this, level = std::move(level), maxboards](const search::options& given, unsigned mine) {
            quality::options options;
            options.maxboards = maxboards;
            options.cancel = given.cancel;
            options.onprogress = given.onprogress;
            options.onwin = [this, mine](const search::result& won) {
                later(mine, [this, won] { emit foundwin(won); });
            };
            options.onphase = [this, mine](quality::analysisphase phase) {
                if (phase != quality::analysisphase::boards) {
                    later(mine, [this, phase] { emit entered(phase); });
                }
            };
            const quality::figures figures = quality::analyse(level, options);
            return std::function<void()>([this, figures] { emit analysed(figures); });
        });
}

void searchtask::later(unsigned mine, std::function<void()> report) {
    QMetaObject::invokeMethod(
        this,
        [this, mine, report = std::move(report)] {
            if (mine == generation) {
                report();
            }
        },
        Qt::QueuedConnection);
}

void searchtask::launch(job work) {
    cancel();
    const unsigned mine = generation;
    try {
        stop = std::make_shared<std::atomic<bool>>(false);
        auto seen = std::make_shared<std::atomic<long>>(0); // boards, as last told
        search::options options;
        options.cancel = stop.get();
        options.onprogress = [this, mine, seen](const search::progress& now) {
            seen->store(now.boards);
            later(mine, [this, now] { emit progressed(now.boards, now.depth); });
        };
        // The flag lives as long as the thread that reads it, whatever happens to this task.
        worker = QThread::create([this, mine, work = std::move(work), options, seen, keep = stop] {
            std::function<void()> report;
            try {
                report = work(options, mine);
            } catch (const std::bad_alloc&) {
                report = [this, boards = seen->load()] { emit ranout(boards); };
            } catch (const std::system_error&) {
                // A thread of the search could not start, for want of memory.
                report = [this, boards = seen->load()] { emit ranout(boards); };
            }
            QMetaObject::invokeMethod(
                this, [this, mine, report] { done(mine, report); }, Qt::QueuedConnection);
        });
        worker->start();
        // A thread that could not start neither runs nor has ended, and never will.
        if (worker->isRunning() || worker->isFinished()) {
            return;
        }
        delete worker;
        worker = nullptr;
    } catch (const std::bad_alloc&) {
        delete worker;
        worker = nullptr;
    }
    QMetaObject::invokeMethod(
        this,
        [this, mine] {
            if (mine == generation) {
                ++generation;
                emit ranout(0);
            }
        },
        Qt::QueuedConnection);
}

void searchtask::done(unsigned mine, const std::function<void()>& report) {
    if (mine != generation) {
        return; // cancelled or replaced: its answer no longer counts
    }
    worker->wait();
    delete worker;
    worker = nullptr;
    ++generation;
    report();
}

void searchtask::cancel() {
    ++generation;
    if (worker) {
        stop->store(true);
        worker->wait();
        delete worker;
        worker = nullptr;
    }
}
