// The generator: candidates judged per second, on one thread and on all, by the size of
// their graphs; and whole runs of the generator on one thread and on all.
//
// The candidates are the generator's own, grown from new rooms by its changes and judged once
// to find them, on every thread: what is kept is each candidate as its judgement left it, trimmed
// and minimised, sorted by the boards of the graph that was analysed, so that the figures by size
// are those of the graphs the generator measures. Judged again, each goes through the whole
// judgement: the probe, the trimming, the analysis and the score.
#include "candidate.h"
#include "figures.h"
#include "generate.h"
#include "measure.h"
#include "processors.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace generator;

struct sizeband {
    const char* name;
    long least;
    long most;
    std::size_t wanted;
    std::vector<candidate> found;
};

// Keeps the calling thread, and any it starts, on the processor it runs on.
void staywhereyouare() {
    const int here = sched_getcpu();
    if (here < 0) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(here, &one);
    sched_setaffinity(0, sizeof one, &one);
}

// The processor time the program has taken, on every thread, in seconds.
double processortime() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// Candidates judged in one pass, and the seconds it took, when threads share them out. A
// band of few candidates is judged round and round, so that every thread has four to judge.
// A judge alone is held to one processor, with any threads it starts, and timed by the
// processor time it takes: one thread means one processor, and the time other programs take
// from it does not count.
std::pair<std::size_t, double> onepass(const std::vector<candidate>& all, unsigned threads,
                                       const settings& s, const limits& lim) {
    const std::size_t total = std::max(all.size(), std::size_t(4) * threads);
    std::atomic<std::size_t> next = 0;
    const auto start = std::chrono::steady_clock::now();
    const double processorstart = processortime();
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                if (threads == 1) {
                    staywhereyouare();
                }
                tally counts;
                for (std::size_t k = next++; k < total; k = next++) {
                    assess(s, all[k % all.size()], lim, counts);
                }
            });
        }
    }
    const double took =
        threads == 1
            ? processortime() - processorstart
            : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {total, took};
}

// Candidates judged per second, over passes that take two seconds at least.
double persecond(const std::vector<candidate>& all, unsigned threads, const settings& s,
                 const limits& lim) {
    std::size_t judged = 0;
    double took = 0;
    while (took < 2) {
        const auto [n, seconds] = onepass(all, threads, s, lim);
        judged += n;
        took += seconds;
    }
    return double(judged) / took;
}

struct judgedlevel {
    long boards; // of the graph its judgement analysed
    candidate level;
};

// A new room of a seed and theme, changed up to 12 times, each judged once: the candidates kept,
// as their judgement left them.
std::vector<judgedlevel> grow(std::uint64_t seed, const theme& about, const settings& s,
                              const limits& lim) {
    std::vector<judgedlevel> kept;
    rng r(seed, 99);
    candidate x = newcandidate(about, r);
    for (int change = 0; change < 12; ++change) {
        tally counts;
        if (const auto judged = assess(s, x, lim, counts)) {
            kept.push_back({judged->figures.f.boards, judged->level});
        } else if (counts.toolarge > 0) {
            break;
        }
        mutate(x, r);
    }
    return kept;
}

} // namespace

int main() {
    const unsigned machine = commandline::processors();
    settings s;
    limits lim;
    lim.maxboards = 100'000;
    s.maxboards = lim.maxboards;

    // Rooms of fixed cannons alone reach large graphs soonest; other themes are mixed in.
    std::vector<sizeband> bands{{"up to 2,000", 1, 2'000, 200, {}},
                                {"about 10,000", 7'500, 12'500, 24, {}},
                                {"about 50,000", 40'000, 60'000, 8, {}}};
    std::string why;
    const std::vector<theme> themes{theme(), *theme::parse("2", why), *theme::parse("c", why),
                                    *theme::parse("o", why)};
    // Seeds are grown on every thread, a block at a time, and what they give is taken in seed
    // order: the same candidates however many threads find them, as long as the time lasts.
    const std::uint64_t block = 16 * std::uint64_t(machine);
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t first = 1; first < 200'000; first += block) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            break;
        }
        bool done = true;
        for (const sizeband& b : bands) {
            done = done && b.found.size() >= b.wanted;
        }
        if (done) {
            break;
        }
        std::vector<std::vector<judgedlevel>> grown(block);
        std::atomic<std::uint64_t> next = 0;
        {
            std::vector<std::jthread> workers;
            for (unsigned t = 0; t < machine; ++t) {
                workers.emplace_back([&] {
                    for (std::uint64_t k = next++; k < block && first + k < 200'000; k = next++) {
                        grown[k] = grow(first + k, themes[(first + k) % themes.size()], s, lim);
                    }
                });
            }
        }
        for (const std::vector<judgedlevel>& one : grown) {
            for (const judgedlevel& j : one) {
                for (sizeband& b : bands) {
                    if (j.boards >= b.least && j.boards <= b.most && b.found.size() < b.wanted) {
                        b.found.push_back(j.level);
                    }
                }
            }
        }
    }

    for (const sizeband& b : bands) {
        if (b.found.empty()) {
            std::printf("graphs of %s boards: no candidate found\n", b.name);
            continue;
        }
        const double one = persecond(b.found, 1, s, lim);
        const double all = persecond(b.found, machine, s, lim);
        const std::string what = std::string("graphs of ") + b.name +
                                 " boards, candidates judged per second on 1 thread";
        const std::string more = shownumber(all, 0) + " on " + std::to_string(machine) +
                                 " threads; " + std::to_string(b.found.size()) + " candidates";
        if (b.least == 1) {
            figure(what, one, "", atleast(100), more, 0);
        } else {
            std::printf("%s: %.0f; %s\n", what.c_str(), one, more.c_str());
        }
    }

    // Whole runs: new rooms and changes, most of them dropped at the first probe.
    for (const unsigned threads : {1u, machine}) {
        settings run;
        run.candidates = 4'000;
        run.seconds = 600;
        run.threads = threads;
        const std::vector<double> ms = timedruns(3, [&] { generate(run, nullptr); });
        std::printf("a run of %ld candidates on %u thread%s: %.0f candidates per second (median "
                    "of 3)\n",
                    *run.candidates, threads, threads == 1 ? "" : "s",
                    double(*run.candidates) / (median(ms) / 1000));
    }
    return 0;
}
