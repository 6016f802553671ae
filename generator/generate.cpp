#include "generate.h"

#include "minimise.h"
#include "threadpool.h"

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>

namespace generator {

namespace {

using clock = std::chrono::steady_clock;

// Of the candidates made from a full archive, this many in a thousand are new rooms all the
// same, so that a run keeps finding rooms of other shapes and themes.
constexpr int newrooms = 100;

struct slot {
    enum class state { pending, kept, dropped, cancelled } what = state::pending;
    std::optional<elite> found;
    tally counts;
};

} // namespace

void tally::add(const tally& other) {
    nowin += other.nowin;
    toolarge += other.toolarge;
    unforeseen += other.unforeseen;
    parlow += other.parlow;
    judged += other.judged;
    gated += other.gated;
    for (const auto& [gate, n] : other.failed) {
        failed[gate] += n;
    }
}

candidate make(const settings& s, long index, const std::vector<const elite*>& parents) {
    rng r(s.seed, std::uint64_t(index));
    if (parents.empty() || r.permille(newrooms)) {
        return newcandidate(s.about, r);
    }
    // The best of four parents drawn, so that the search leans on what works without
    // leaving the other bins behind: of two, it took thousands of candidates more to find
    // the first level that passes the gates.
    const elite* a = r.pick(parents);
    for (int k = 1; k < 4; ++k) {
        const elite* b = r.pick(parents);
        a = b->figures.score > a->figures.score ? b : a;
    }
    candidate x = a->level;
    mutate(x, r);
    return x;
}

std::optional<elite> assess(const settings& s, candidate x, const limits& lim, tally& counts) {
    const quality::probe first = fewestclicks(x.board, s.parmax, lim);
    if (cancelled(lim)) {
        return std::nullopt;
    }
    switch (first.what) {
    case quality::probe::kind::nowin:
    case quality::probe::kind::badcode:
        ++counts.nowin;
        return std::nullopt;
    case quality::probe::kind::gaveup:
        ++counts.toolarge;
        return std::nullopt;
    case quality::probe::kind::unforeseen:
        ++counts.unforeseen;
        return std::nullopt;
    case quality::probe::kind::won:
        break;
    }
    if (first.par < s.parmin) {
        ++counts.parlow;
        return std::nullopt;
    }
    if (!trim(x, first.par, lim)) {
        return std::nullopt;
    }
    judgement j = judge(x, lim);
    if (j.f.what == search::result::kind::cancelled) {
        return std::nullopt;
    }
    if (j.f.what == search::result::kind::unforeseen) {
        ++counts.unforeseen;
        return std::nullopt;
    }
    if (!solvedwhole(j.f)) {
        ++counts.toolarge; // the graph of the whole level, not of the clicks up to its par
        return std::nullopt;
    }
    if (j.gated() && !minimise(x, j, s.parmin, s.parmax, lim)) {
        return std::nullopt;
    }
    if (lim.cancel && lim.cancel->load()) {
        return std::nullopt;
    }
    ++counts.judged;
    counts.gated += j.gated() ? 1 : 0;
    for (const std::string& gate : j.gates.failed) {
        ++counts.failed[gate];
    }
    return elite{std::move(x), std::move(j)};
}

runresult generate(const settings& s, const std::atomic<bool>* interrupt,
                   const std::function<void(const progress&)>& onprogress) {
    runresult run;
    const auto began = clock::now();
    // Seconds beyond what the clock can count from now (about 9.2e9 on a clock of
    // nanoseconds) are no limit at all, never a deadline that has passed already.
    const double countable =
        std::chrono::duration<double>(clock::time_point::max() - began).count();
    const auto deadline = s.seconds < countable / 2
                              ? began + std::chrono::duration_cast<clock::duration>(
                                            std::chrono::duration<double>(s.seconds))
                              : clock::time_point::max();
    std::atomic<bool> halt = false;
    limits lim;
    lim.maxboards = s.maxboards;
    lim.cancel = &halt;
    const unsigned threads = std::max(1u, s.threads);
    const long cap = s.candidates.value_or(std::numeric_limits<long>::max());

    const auto report = [&](long inbatch) {
        if (onprogress) {
            onprogress({run.evaluated + inbatch, s.candidates, int(run.found.bins().size()),
                        run.found.gated(),
                        std::chrono::duration<double>(clock::now() - began).count()});
        }
    };
    const auto stopping = [&] {
        if (interrupt && interrupt->load()) {
            run.how = runresult::end::interrupted;
            return true;
        }
        if (clock::now() >= deadline) {
            run.how = runresult::end::timeup;
            return true;
        }
        return false;
    };

    // The judges, started once for the whole run. Fewer than asked give the same levels, only
    // later; with none at all, the calling thread judges each batch itself.
    search::threadpool pool(threads, search::threadpool::shortfall::makedo);
    for (long first = 0; first < cap && !halt.load(); first += batchsize) {
        const long count = std::min(batchsize, cap - first);
        const std::vector<const elite*> parents = run.found.elites();
        std::vector<slot> slots(static_cast<std::size_t>(count));
        std::atomic<long> next = 0;
        long finished = 0;
        std::mutex lock;
        std::condition_variable done;
        const auto work = [&] {
            for (long k = next++; k < count && !halt.load(); k = next++) {
                slot& mine = slots[std::size_t(k)];
                try {
                    mine.found = assess(s, make(s, first + k, parents), lim, mine.counts);
                } catch (...) {
                    halt = true; // the watch below stops waiting for this candidate
                    done.notify_all();
                    throw;
                }
                const bool cut = halt.load();
                std::lock_guard<std::mutex> guard(lock);
                mine.what = mine.found ? slot::state::kept
                            : cut      ? slot::state::cancelled
                                       : slot::state::dropped;
                ++finished;
                done.notify_all();
            }
        };
        // The calling thread watches the clock and the interrupt while the judges work.
        const auto watch = [&] {
            std::unique_lock<std::mutex> guard(lock);
            while (finished < count && !halt.load()) {
                done.wait_for(guard, std::chrono::milliseconds(100));
                if (finished < count && stopping()) {
                    halt = true;
                    break;
                }
                const long sofar = finished;
                guard.unlock();
                report(sofar);
                guard.lock();
            }
        };
        if (pool.size() == 1) {
            work();
        } else {
            pool.run(pool.size(), [&](std::size_t k) { k == 0 ? watch() : work(); });
        }
        // In candidate order, up to the first one a stop cut short.
        for (slot& one : slots) {
            if (one.what == slot::state::pending || one.what == slot::state::cancelled) {
                halt = true;
                break;
            }
            run.counts.add(one.counts);
            if (one.found) {
                run.found.offer(*one.found);
            }
            ++run.evaluated;
        }
        report(0);
        if (!halt.load() && first + count < cap && stopping()) {
            halt = true;
        }
    }
    return run;
}

} // namespace generator
