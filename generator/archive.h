// The levels found so far, the best one kept in each bin of theme, par and room size, so that
// a run yields different levels rather than variants of one (a quality-diversity archive in
// the manner of MAP-Elites).
#pragma once

#include "candidate.h"
#include "judge.h"

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace generator {

struct binkey {
    std::string theme; // themeof the board
    int par = 0;
    roomsize size = roomsize::small;
    auto operator<=>(const binkey&) const = default;
};

struct elite {
    candidate level;
    judgement figures;
};

binkey binof(const elite& e);

class archive {
public:
    // Keeps e when its bin is empty or e beats the level there: a level that passes the gates
    // beats one that does not, then the higher score wins; on a tie the level there stays.
    bool offer(const elite& e);

    // In bin order.
    const std::map<binkey, elite>& bins() const { return kept; }
    std::vector<const elite*> elites() const;
    int gated() const;

    // The levels to write: those that pass the gates, less each that is a near-copy of a
    // better one, in bin order.
    std::vector<const elite*> chosen(const limits& lim) const;

private:
    std::map<binkey, elite> kept;
};

} // namespace generator
