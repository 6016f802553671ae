#include "searchtask.h"

#include <QThread>

searchtask::searchtask(QObject* parent) : QObject(parent) {
    qRegisterMetaType<search::result>();
}

searchtask::~searchtask() {
    cancel();
}

void searchtask::start(std::string level, long maxboards) {
    launch([this, level = std::move(level), maxboards](const search::options& given) {
        search::options options = given;
        options.maxboards = maxboards;
        const search::result result = search::solve(level, options);
        return std::function<void()>([this, result] { emit finished(result); });
    });
}

void searchtask::analyse(std::string level, long maxboards) {
    launch([this, level = std::move(level), maxboards](const search::options& given) {
        quality::options options;
        options.maxboards = maxboards;
        options.cancel = given.cancel;
        options.onprogress = given.onprogress;
        const quality::figures figures = quality::analyse(level, options);
        return std::function<void()>([this, figures] { emit analysed(figures); });
    });
}

void searchtask::launch(job work) {
    cancel();
    stop = std::make_shared<std::atomic<bool>>(false);
    const unsigned mine = generation;
    search::options options;
    options.cancel = stop.get();
    options.onprogress = [this, mine](const search::progress& now) {
        QMetaObject::invokeMethod(
            this,
            [this, mine, now] {
                if (mine == generation) {
                    emit progressed(now.boards, now.depth);
                }
            },
            Qt::QueuedConnection);
    };
    // The flag lives as long as the thread that reads it, whatever happens to this task.
    worker = QThread::create([this, mine, work = std::move(work), options, keep = stop] {
        const std::function<void()> report = work(options);
        QMetaObject::invokeMethod(
            this, [this, mine, report] { done(mine, report); }, Qt::QueuedConnection);
    });
    worker->start();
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
