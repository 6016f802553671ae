// The search for the fewest clicks that win, or the analysis of a level's whole graph, run
// off the window's event thread: the game's hint and the editor's Check. One at a time;
// starting another, or cancelling, stops the one that runs and drops its answer. Out of
// memory, or out of threads, the work gives up and says so: the window goes on.
#pragma once

#include "analysis.h"
#include "search.h"

#include <QMetaType>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QThread;

Q_DECLARE_METATYPE(search::result)
Q_DECLARE_METATYPE(quality::analysisphase)

class searchtask : public QObject {
    Q_OBJECT

public:
    explicit searchtask(QObject* parent = nullptr);
    ~searchtask() override;

    void start(std::string level, long maxboards = search::options{}.maxboards);
    void analyse(std::string level, long maxboards = quality::options{}.maxboards);
    // Stops the search at once; nothing of it is reported.
    void cancel();
    bool running() const { return worker != nullptr; }

signals:
    // On the window's thread, now and then while the search runs.
    void progressed(long boards, int depth);
    // On the window's thread, once, for a search that was neither cancelled nor replaced.
    void finished(const search::result& result);
    // The same for an analysis.
    void analysed(const quality::figures& figures);
    // An analysis: on the window's thread, as soon as its search has found a shortest win,
    // and as it begins each phase after the boards.
    void foundwin(const search::result& result);
    void entered(quality::analysisphase phase);
    // In place of finished or analysed: the work ran out of memory, or a thread it needed
    // could not start, after it had seen this many boards.
    void ranout(long boards);

private:
    // job runs on the worker thread, told the generation it runs for, and gives what to emit
    // on the window's thread.
    using job = std::function<std::function<void()>(const search::options&, unsigned)>;
    // Runs on the window's thread later, if the work of that generation still counts.
    void later(unsigned generation, std::function<void()> report);
    void launch(job work);
    void done(unsigned generation, const std::function<void()>& report);

    QThread* worker = nullptr;
    std::shared_ptr<std::atomic<bool>> stop;
    unsigned generation = 0; // of the search whose answers count
};
