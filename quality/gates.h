// The gates a level must pass, by what it is meant to be, and those a set of levels must pass
// together: the figures of the analysis held against the thresholds of a good level. They weed
// out weak levels; they do not make a good one.
#pragma once

#include "analysis.h"
#include "levelset.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quality {

using levelkind = levelset::levelkind;

// What a level is meant to be: a row of the table of shipped levels.
struct design {
    std::string_view file; // the level file's name
    int par;               // the fewest clicks that win it
    levelkind kind;
    std::string_view idea;    // the one thought the player must have to win it
    std::string_view teaches; // tutorial: the tile codes it introduces
    std::string_view wrong;   // tutorial: the clicks of the wrong way its idea warns against,
                              // cells separated by spaces
    std::string_view decoys;  // cells of deliberate decoys, separated by spaces
};

// A row of levelset.tsv as the gates take it; it views the row, which must outlive it.
inline design designof(const levelset::level& row) {
    return {row.file, row.par, row.kind, row.idea, row.teaches, row.wrong, row.decoys};
}

struct gatelevel {
    design row;
    std::string_view level; // its 400 tile codes
    // Its figures, when already analysed with dead wood and the default board limit; the
    // level is analysed again when it is a tutorial with a wrong way to follow.
    const figures* known = nullptr;
};

struct failure {
    int level;        // the level's place in the set, from 0; -1 for the set as a whole
    std::string gate; // which gate, in a word or two
    std::string why;  // for a person
};

struct gateoptions {
    long maxboards = options{}.maxboards;
    bool set = true; // also the gates of the set as a whole
    // Also the gates of the room and of what the win does (wingates.h), walledboards for a
    // showpiece in place of its boards.
    bool roomandwin = true;
};

// Every gate each level and the set fail, level by level in order, then the set's: its own,
// then the levels that share an opening with more than one other.
std::vector<failure> gates(std::span<const gatelevel> levels, analyser& analysis,
                           const gateoptions& = {});

// Spearman's rank correlation of two series, ties taking the mean of their ranks; nothing
// for fewer than two values or a series whose values are all the same.
std::optional<double> spearman(std::span<const double> x, std::span<const double> y);

// Cells written as numbers separated by spaces; nothing when a word is no cell 0 to 399.
std::optional<std::vector<std::int16_t>> parsecells(std::string_view text);

} // namespace quality
