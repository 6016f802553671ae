#include "archive.h"

#include <algorithm>

namespace generator {

binkey binof(const elite& e) {
    return {themeof(e.level.board), e.figures.f.par.value_or(0), sizeclass(e.level.shape)};
}

bool archive::offer(const elite& e) {
    const binkey key = binof(e);
    const auto there = kept.find(key);
    if (there != kept.end()) {
        const bool gated = e.figures.gated();
        const bool theregated = there->second.figures.gated();
        if (gated != theregated ? !gated : e.figures.score <= there->second.figures.score) {
            return false;
        }
        there->second = e;
        return true;
    }
    kept.emplace(key, e);
    return true;
}

std::vector<const elite*> archive::elites() const {
    std::vector<const elite*> all;
    all.reserve(kept.size());
    for (const auto& [key, e] : kept) {
        all.push_back(&e);
    }
    return all;
}

std::vector<const elite*> archive::chosen(const limits& lim) const {
    std::vector<const elite*> best;
    for (const auto& [key, e] : kept) {
        if (e.figures.gated()) {
            best.push_back(&e);
        }
    }
    // Best first; of equal scores, the one first in bin order.
    std::stable_sort(best.begin(), best.end(), [](const elite* a, const elite* b) {
        return a->figures.score > b->figures.score;
    });
    std::vector<std::string_view> levels;
    for (const elite* e : best) {
        levels.push_back(e->level.board);
    }
    std::vector<const elite*> chosen;
    for (const std::size_t place : nonearcopies(levels, lim)) {
        chosen.push_back(best[place]);
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const elite* a, const elite* b) { return binof(*a) < binof(*b); });
    return chosen;
}

int archive::gated() const {
    int n = 0;
    for (const auto& [key, e] : kept) {
        n += e.figures.gated() ? 1 : 0;
    }
    return n;
}

} // namespace generator
