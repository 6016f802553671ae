#include "archive.h"

namespace generator {

binkey binof(const elite& e) {
    return {themeof(e.level.board), e.figures.f.par, sizeclass(e.level.shape)};
}

bool archive::offer(const elite& e) {
    const binkey key = binof(e);
    const auto there = kept.find(key);
    if (there != kept.end()) {
        const bool gated = e.figures.gated.value_or(false);
        const bool theregated = there->second.figures.gated.value_or(false);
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

int archive::gated() const {
    int n = 0;
    for (const auto& [key, e] : kept) {
        n += e.figures.gated.value_or(false) ? 1 : 0;
    }
    return n;
}

} // namespace generator
