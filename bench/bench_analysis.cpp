// The analysis of a level: the time to analyse every level in levels/, with the figures of
// each and the gates it fails; the search and the analysis side by side on levels of a
// million boards and more, their time and their peak memory; and how many analyses a thread
// makes in a second on graphs of a few thousand to some ten thousand boards, as a level
// generator makes them.
#include "analysis.h"
#include "figures.h"
#include "gates.h"
#include "largelevels.h"
#include "levelfile.h"
#include "levelset.h"
#include "processors.h"
#include "search.h"
#include "tiles.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string cellsof(const std::optional<std::vector<std::int16_t>>& cells) {
    if (!cells) {
        return "-";
    }
    std::string text;
    for (const std::int16_t c : *cells) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(c);
    }
    return text.empty() ? "none" : text;
}

// Fixed cannons facing up in two rows, each shot turning the cannon it meets, and an exit at
// the end of the first row: about twice 4^cannons boards, every one of them winnable.
std::string cannonroom(int cannons) {
    std::string level(tiles::cellcount, '0');
    for (int k = 0; k < cannons; ++k) {
        const int row = k % 2 == 0 ? 3 : 6;
        level[std::size_t(tiles::cellat(row, 2 + 3 * (k / 2)))] = '2';
    }
    level[std::size_t(tiles::cellat(3, tiles::columns - 1))] = '6';
    return level;
}

struct throughput {
    double perthread;
    double all;
};

// Analyses per second, on one thread and on every thread at once, each with its analyser.
throughput analysespersecond(const std::string& level, bool deadwood, unsigned threads) {
    quality::options opts;
    opts.deadwood = deadwood;
    opts.threads = 1; // the threads are the analysers
    const auto rate = [&](unsigned n) {
        constexpr double seconds = 0.5;
        std::atomic<long> done{0};
        const auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> workers;
            for (unsigned t = 0; t < n; ++t) {
                workers.emplace_back([&] {
                    quality::analyser analysis;
                    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                               .count() < seconds) {
                        analysis.analyse(level, opts);
                        ++done;
                    }
                });
            }
        }
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return double(done) / took;
    };
    return {rate(1), rate(threads)};
}

struct cost {
    double seconds = 0;
    double megabytes = 0; // the peak of the process's resident memory
    long boards = 0;
};

// Runs work in a child process of its own, so that its peak memory is its own.
cost inachild(const std::function<long()>& work) {
    int ends[2];
    if (pipe(ends) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const auto start = std::chrono::steady_clock::now();
        cost c;
        c.boards = work();
        c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        c.megabytes = double(used.ru_maxrss) / 1024;
        const bool sent = write(ends[1], &c, sizeof c) == ssize_t(sizeof c);
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    cost c;
    const bool got = child > 0 && read(ends[0], &c, sizeof c) == ssize_t(sizeof c);
    close(ends[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    return got ? c : cost{};
}

// zarposolve and zarposolve --stats on one level, one after the other: the analysis's time
// and peak memory over the search's.
void sidebyside(const std::string& name, const std::string& level) {
    const cost solved = inachild([&] { return search::solve(level).boards; });
    const cost analysed = inachild([&] { return quality::analyse(level).boards; });
    const std::string each = " s, the search " + shownumber(solved.seconds, 2) + " s; " +
                             std::to_string(analysed.boards) + " boards";
    figure(name + ": the analysis's time over the search's", analysed.seconds / solved.seconds,
           "times", atmost(4), "the analysis " + shownumber(analysed.seconds, 2) + each, 2);
    figure(name + ": the analysis's peak memory over the search's",
           analysed.megabytes / solved.megabytes, "times", atmost(4),
           "the analysis " + shownumber(analysed.megabytes, 0) + " MB, the search " +
               shownumber(solved.megabytes, 0) + " MB",
           2);
}

// The longest time from setting Cancel to the analysis's end, Cancel set a few milliseconds
// into each phase in turn.
void cancelwait(const std::string& name, const std::string& level) {
    using clock = std::chrono::steady_clock;
    double longest = 0;
    std::string where;
    for (int p = 0; p <= int(quality::analysisphase::deadwood); ++p) {
        const auto phase = quality::analysisphase(p);
        std::atomic<bool> cancel = false;
        std::atomic<bool> entered = false;
        quality::options opts;
        opts.cancel = &cancel;
        opts.onphase = [&](quality::analysisphase now) { entered = entered || now == phase; };
        clock::time_point set{};
        std::jthread canceller([&](std::stop_token stop) {
            while (!entered && !stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            set = clock::now();
            cancel = true;
        });
        const quality::figures f = quality::analyse(level, opts);
        const auto end = clock::now();
        canceller.request_stop();
        canceller.join();
        if (f.what != search::result::kind::cancelled || !entered) {
            continue; // over before Cancel came
        }
        const double ms = std::chrono::duration<double, std::milli>(end - set).count();
        if (ms > longest) {
            longest = ms;
            where = "in phase " + std::to_string(p);
        }
    }
    figure(name + ": the longest wait for Cancel, set in each phase", longest, "ms", atmost(200),
           where, 1);
}

} // namespace

int main() {
    // First, while this process is small: each child starts with its memory.
    sidebyside("the cannon field", tencannonfield());
    sidebyside("five rails and a short one", railyard());
    {
        // Every board winnable: the analysis finds the moves of each, the search stops early.
        const cost analysed = inachild([] { return quality::analyse(cannonroom(10)).boards; });
        std::printf("a room of ten cannons, every board winnable: the analysis %s s, %s MB at its "
                    "peak, %ld boards\n",
                    shownumber(analysed.seconds, 2).c_str(),
                    shownumber(analysed.megabytes, 0).c_str(), analysed.boards);
    }

    cancelwait("a room of ten cannons", cannonroom(10));
    cancelwait("five rails and a short one", railyard());

    const levelset::readresult table = levelset::read(ZARPO_SOURCE_DIR "/levelset.tsv");
    if (!table.ok) {
        std::printf("cannot read the table of levels: %s\n", table.error.c_str());
        return 1;
    }
    const std::vector<levelset::level>& rows = table.levels;
    const std::string folder = ZARPO_SOURCE_DIR "/levels/";
    std::vector<std::string> texts;
    for (const levelset::level& row : rows) {
        const levelfile::readresult file = levelfile::readlevel(folder + row.file);
        if (!file.ok) {
            std::printf("cannot read %s: %s\n", row.file.c_str(), file.error.c_str());
            return 1;
        }
        texts.push_back(file.level);
    }

    quality::analyser analysis;
    std::vector<quality::figures> found(texts.size());
    std::vector<double> took(texts.size(), 1e300);
    const std::vector<double> all = timedruns(3, [&] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const double ms = timedruns(1, [&] { found[i] = analysis.analyse(texts[i]); })[0];
            took[i] = std::min(took[i], ms);
        }
    });

    std::vector<quality::gatelevel> set;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        set.push_back({quality::designof(rows[i]), texts[i], &found[i]});
    }
    const std::vector<quality::failure> failed = quality::gates(set, analysis);

    std::printf("%-11s %3s %6s %5s %5s %4s %5s %8s %8s %4s %-10s %6s  %s\n", "level", "par",
                "boards", "dead", "wins", "fam", "traps", "random3", "random10", "runs", "deadwood",
                "ms", "gates failed");
    std::printf("%-11s %5s %4s %-9s %7s %5s %4s %6s %6s\n", "", "turns", "run", "opening",
                "density", "empty", "cent", "walled", "wpar");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const quality::figures& f = found[i];
        std::string gates;
        for (const quality::failure& x : failed) {
            if (x.level == int(i)) {
                gates += (gates.empty() ? "" : ", ") + x.gate;
            }
        }
        std::printf("%-11s %3d %6ld %5.3f %5llu %4ld%s%5d %8.5f %8.5f %4d %-10s %6.2f  %s\n",
                    rows[i].file.c_str(), f.par.value_or(-1), f.boards, f.dead,
                    static_cast<unsigned long long>(f.wins), f.families,
                    f.familiescapped ? "+" : " ", f.traps, f.random3, f.random10, f.runs,
                    cellsof(f.deadwood).c_str(), took[i], gates.empty() ? "none" : gates.c_str());
        const bool walled = f.walled && f.walled->complete;
        std::printf("%-11s %5.3f %4d %-9s %7.4f %5d %4s %6ld %6d\n", "",
                    f.onwin ? f.onwin->turnshare : -1.0, f.onwin ? f.onwin->turnrun : -1,
                    f.onwin ? f.onwin->opening.c_str() : "-", f.room.density, f.room.emptyrect,
                    f.room.centred ? "yes" : "no", walled ? f.walled->boards : -1L,
                    walled && f.walled->par ? *f.walled->par : -1);
    }
    for (const quality::failure& x : failed) {
        std::printf("  %s: %s: %s\n",
                    x.level < 0 ? "the set" : rows[std::size_t(x.level)].file.c_str(),
                    x.gate.c_str(), x.why.c_str());
    }
    // The cores this process may run on, which may be fewer than the machine has.
    const unsigned threads = commandline::processors();
    // Every figure of every level, the levels shared out over all the cores.
    const std::vector<double> shared = timedruns(3, [&] {
        std::atomic<std::size_t> next{0};
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                quality::analyser mine;
                for (std::size_t i = next++; i < texts.size(); i = next++) {
                    found[i] = mine.analyse(texts[i]);
                }
            });
        }
    });
    figure("shipped levels, all analysed on every core, median of 3", median(shared), "ms",
           atmost(1000),
           std::to_string(texts.size()) + " levels on " + std::to_string(threads) + " threads", 0);
    figure("shipped levels, all analysed, median of 3", median(all), "ms", atmost(1000),
           std::to_string(texts.size()) + " levels", 0);

    std::vector<std::pair<std::string, std::string>> rooms;
    for (const int cannons : {5, 6, 7}) {
        rooms.emplace_back(std::to_string(cannons) + " cannons", cannonroom(cannons));
    }
    // The shipped levels whose graphs come nearest a few thousand, ten thousand and the
    // largest there is, whatever their numbers.
    for (const long wanted : {3'000L, 10'000L, 1'000'000L}) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (std::abs(found[i].boards - wanted) < std::abs(found[best].boards - wanted)) {
                best = i;
            }
        }
        rooms.emplace_back(rows[best].file, texts[best]);
    }
    for (const auto& [name, level] : rooms) {
        const quality::figures f = analysis.analyse(level);
        for (const bool deadwood : {false, true}) {
            const throughput t = analysespersecond(level, deadwood, threads);
            const std::string what = name + ", " + std::to_string(f.boards) + " boards, " +
                                     (deadwood ? "with" : "without") +
                                     " dead wood, analyses per second on one thread";
            const std::string more =
                shownumber(t.all, 0) + " on " + std::to_string(threads) + " threads";
            if (f.boards <= 2000) {
                figure(what, t.perthread, "", atleast(100), more, 0);
            } else {
                std::printf("%s: %.0f; %s\n", what.c_str(), t.perthread, more.c_str());
            }
        }
    }
    return 0;
}
