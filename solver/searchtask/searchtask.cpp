#include "searchtask.h"

#include "tiles.h"

#include <QThread>

QString cellname(std::int16_t cell) {
    return QStringLiteral("row %1, column %2")
        .arg(tiles::rowof(cell) + 1)
        .arg(tiles::columnof(cell) + 1);
}

QString badcellmessage(const search::result& result) {
    if (!result.badchar) {
        return QStringLiteral("The cell at %1 has no code: the level ends before it.")
            .arg(cellname(result.badcell));
    }
    return QStringLiteral("The cell at %1 holds \"%2\", which is no tile code.")
        .arg(cellname(result.badcell), QString(QChar::fromLatin1(*result.badchar)));
}

QString unforeseenmessage(const search::result& result) {
    return QStringLiteral("The search cannot answer: a click changed the cell at %1 to "
                          "\"%2\", which it did not foresee there.")
        .arg(cellname(result.unforeseencell), QString(QChar::fromLatin1(result.unforeseencode)));
}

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
