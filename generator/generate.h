// A run of the generator: candidates made and judged in batches, side by side on threads,
// each batch from the archive as the batch before left it, and merged into the archive in
// candidate order. So the same seed and number of candidates give the same archive on any
// number of threads.
#pragma once

#include "archive.h"
#include "measure.h"
#include "theme.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace generator {

struct settings {
    theme about; // any theme by default
    int parmin = 6;
    int parmax = 16;
    // A cap on the candidates made and judged; with none, the run ends when its time is up.
    std::optional<long> candidates;
    double seconds = 60; // the time, checked as candidates finish
    std::uint64_t seed = 1;
    unsigned threads = 1;
    long maxboards = limits{}.maxboards;
};

// Candidates made at once from one state of the archive.
inline constexpr long batchsize = 128;

// Why candidates were not kept, for the figures of a run.
struct tally {
    long nowin = 0;                     // no win within the highest par
    long toolarge = 0;                  // more boards than the limit
    long unforeseen = 0;                // a click made a change the solver has no room for
    long parlow = 0;                    // a win in fewer clicks than the lowest par
    long judged = 0;                    // within the par range, trimmed and judged
    long gated = 0;                     // of them, passing the gates
    std::map<std::string, long> failed; // of them, how many failed each gate

    void add(const tally& other);
};

struct progress {
    long evaluated = 0;
    std::optional<long> candidates; // the cap, when there is one
    int bins = 0;
    int gated = 0;
    double seconds = 0;
};

struct runresult {
    enum class end { finished, timeup, interrupted } how = end::finished;
    archive found;
    long evaluated = 0;
    tally counts;
};

// interrupt: set from outside (Ctrl+C); the run stops soon after and keeps what it found.
// onprogress: called now and then on the calling thread.
runresult generate(const settings& s, const std::atomic<bool>* interrupt,
                   const std::function<void(const progress&)>& onprogress = {});

// Candidate index of a run, made from the parents as the archive held them: a new room, or
// a parent changed.
candidate make(const settings& s, long index, const std::vector<const elite*>& parents);

// A candidate judged: its par probed, what it wins without trimmed, its figures measured, and
// if it passes the gates, minimised. Nothing when it was not kept (its reason counted in
// counts) or was cancelled.
std::optional<elite> assess(const settings& s, candidate x, const limits& lim, tally& counts);

} // namespace generator
