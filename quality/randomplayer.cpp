#include "randomplayer.h"

#include <algorithm>
#include <array>

namespace quality {

namespace {

// How often the count looks at the cancel flag: every this many groups of boards.
constexpr std::size_t cancelcheck = 1 << 12;

// The sums of the chances of a group's lanes, each weighed by its move's chance, or not for
// the mean. Four of their own, held in registers: one kept in memory would wait on its own
// store at every step.
template <bool weighed>
std::array<double, 4> sums(const double* chances, const std::uint32_t* to, const double* weight,
                           std::size_t length) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (std::size_t t = 0; t < length; ++t, to += 4) {
        if constexpr (weighed) {
            s0 += chances[to[0]] * weight[0];
            s1 += chances[to[1]] * weight[1];
            s2 += chances[to[2]] * weight[2];
            s3 += chances[to[3]] * weight[3];
            weight += 4;
        } else {
            s0 += chances[to[0]];
            s1 += chances[to[1]];
            s2 += chances[to[2]];
            s3 += chances[to[3]];
        }
    }
    return {s0, s1, s2, s3};
}

} // namespace

// Only boards within budget - k clicks of the start, and within k of a win, can matter: the
// others keep a chance of 0, so only those are listed, in order of their distance from the
// start, and visited. A board's moves to boards that are not listed are left out, as their
// chance is always 0 and a sum that adds 0 is the same without it.
//
// Boards are taken in groups of a lane each, so a group's lanes may hold a board whose
// chance is still 0 or one too far from the start to matter: the first gets 0 all the
// same, as its moves all lead to boards whose chance is still 0, and no board that matters
// reads the second, whose moves lead at most one click further. A lane shorter than the
// longest of its group is filled with moves of weight 0 to a place whose chance is 0, which
// change no sum.
std::optional<double> randomplayer::chance(const boardgraph& graph,
                                           const std::vector<std::uint32_t>& towin,
                                           std::uint32_t dead, int budget, bool piecefirst,
                                           const std::atomic<bool>* cancel) {
    // A division for every move of every board at every step takes longer than the rest.
    static const std::vector<double> inverse = [] {
        std::vector<double> table(std::size_t(1) << 16);
        for (std::size_t k = 1; k < table.size(); ++k) {
            table[k] = 1.0 / double(k);
        }
        return table;
    }();
    const auto& layers = graph.layers();
    const auto layerend = [&](std::size_t d) {
        return d + 1 < layers.size() ? layers[d + 1] : graph.size();
    };
    list.clear();
    for (std::size_t d = 0; d + 1 < layers.size() && d < std::size_t(budget); ++d) {
        for (std::uint32_t b = std::uint32_t(layers[d]); b < layerend(d); ++b) {
            if (towin[b] != dead && d + towin[b] <= std::size_t(budget)) {
                list.push_back({b, std::uint32_t(d), towin[b], 0});
            }
        }
    }
    if (list.empty() || list.front().board != 0) {
        return 0.0;
    }
    // By board, its place in the list. After the last: a win's chance, always 1, and a
    // place whose chance is always 0.
    const std::uint32_t count = std::uint32_t(list.size());
    const std::uint32_t won = count;
    const std::uint32_t nothing = count + 1;
    place.assign(std::min(graph.size(), layerend(list.back().depth + 1)), dead);
    for (std::uint32_t k = 0; k < count; ++k) {
        place[list[k].board] = k;
    }
    const auto leadsto = [&](const boardgraph::edge& e) {
        return e.to == boardgraph::won ? won : place[e.to];
    };
    groups.clear();
    termto.clear();
    termweight.clear();
    for (std::uint32_t first = 0; first < count; first += lanes) {
        const std::uint32_t end = std::min<std::uint32_t>(first + lanes, count);
        group g{first, list[first].depth, list[first].towin, 0, termto.size()};
        for (std::uint32_t k = first; k < end; ++k) {
            g.towin = std::min(g.towin, list[k].towin);
            const auto moves = graph.edges(list[k].board);
            list[k].moves = std::uint32_t(moves.size());
            const auto kept =
                std::count_if(moves.begin(), moves.end(),
                              [&](const boardgraph::edge& e) { return leadsto(e) != dead; });
            g.length = std::max(g.length, std::uint32_t(kept));
        }
        termto.resize(g.termsbegin + lanes * g.length, nothing);
        if (piecefirst) {
            termweight.resize(g.termsbegin + lanes * g.length, 0.0);
        }
        for (std::uint32_t k = first; k < end; ++k) {
            std::size_t at = g.termsbegin + (k - first);
            for (const boardgraph::edge& e : graph.edges(list[k].board)) {
                if (const std::uint32_t to = leadsto(e); to != dead) {
                    termto[at] = to;
                    if (piecefirst) {
                        termweight[at] = inverse[e.pieceshare];
                    }
                    at += lanes;
                }
            }
        }
        groups.push_back(g);
    }
    chances.assign(std::size_t(count) + 2, 0);
    nextchances.assign(chances.size(), 0);
    chances[won] = 1.0;
    nextchances[won] = 1.0;
    std::size_t visits = 0;
    for (int left = 1; left <= budget; ++left) {
        if (cancel && cancel->load()) {
            return std::nullopt;
        }
        const std::uint32_t most = std::uint32_t(budget - left);
        for (const group& g : groups) {
            if (g.depth > most) {
                break;
            }
            if (g.towin > std::uint32_t(left)) {
                continue; // every chance of it is 0 until a win is within reach
            }
            if (++visits % cancelcheck == 0 && cancel && cancel->load()) {
                return std::nullopt;
            }
            const std::uint32_t* to = termto.data() + g.termsbegin;
            const std::array<double, lanes> sum =
                piecefirst
                    ? sums<true>(chances.data(), to, termweight.data() + g.termsbegin, g.length)
                    : sums<false>(chances.data(), to, nullptr, g.length);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                const std::uint32_t k = g.first + std::uint32_t(lane);
                if (k >= count) {
                    break;
                }
                nextchances[k] = piecefirst ? sum[lane] : sum[lane] / double(list[k].moves);
            }
        }
        chances.swap(nextchances);
    }
    return chances[0];
}

} // namespace quality
