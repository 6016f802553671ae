// The search: boards expanded per second over a search of more than a million boards, the
// memory each board seen takes, and the time to solve every level in levels/.
#include "figures.h"
#include "largelevels.h"
#include "levelfile.h"
#include "search.h"
#include "tiles.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using clock = std::chrono::steady_clock;

double seconds(clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main() {
    const std::string field = tencannonfield();
    const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
    for (const unsigned threads : {1u, 2u, machine}) {
        if (threads == machine && machine <= 2) {
            break;
        }
        search::options opts;
        opts.threads = threads;
        opts.maxboards = 10'000'000;
        double best = 0;
        search::result res;
        for (int run = 0; run < 3; ++run) {
            const auto start = clock::now();
            res = search::solve(field, opts);
            const double s = seconds(clock::now() - start);
            best = std::max(best, double(res.expanded) / s);
        }
        if (res.what != search::result::kind::unsolvable || res.boards < 1'000'000) {
            std::printf("the cannon field is broken: %ld boards\n", res.boards);
            return 1;
        }
        figure("search on " + std::to_string(threads) + (threads == 1 ? " thread" : " threads") +
                   ", boards expanded per second, best of 3",
               best / 1e6, "million", atleast(1), std::to_string(res.expanded) + " boards", 2);
        if (threads == 1) {
            // No more than today's 30 bytes, to the nearest byte.
            figure("search memory per board seen", double(res.bytes) / double(res.boards), "bytes",
                   atmost(30.5),
                   std::to_string(res.boards) + " boards, " +
                       shownumber(double(res.bytes) / 1e6, 1) + " MB",
                   2);
        }
    }

    const std::string folder = ZARPO_SOURCE_DIR "/levels";
    const levelfile::listresult list = levelfile::listlevels(folder);
    if (!list.ok) {
        std::printf("cannot list %s: %s\n", folder.c_str(), list.error.c_str());
        return 1;
    }
    const auto start = clock::now();
    int solved = 0;
    for (const std::string& name : list.names) {
        const levelfile::readresult file = levelfile::readlevel(folder + "/" + name);
        const auto one = clock::now();
        const search::result res = search::solve(file.level);
        if (res.what == search::result::kind::solved) {
            ++solved;
        }
        std::printf("  %s: %s, %zu clicks, %ld boards, %.3f s\n", name.c_str(),
                    res.what == search::result::kind::solved ? "solved" : "NOT SOLVED",
                    res.clicks.size(), res.boards, seconds(clock::now() - one));
    }
    figure("shipped levels, time to solve them all", seconds(clock::now() - start), "s", atmost(2),
           std::to_string(solved) + " of " + std::to_string(list.names.size()) + " solved on " +
               std::to_string(machine) + " threads");
    return 0;
}
