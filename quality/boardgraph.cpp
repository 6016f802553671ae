#include "boardgraph.h"

#include <algorithm>

namespace quality {

namespace {

constexpr std::uint32_t noparent = 0xffffffff;
// Boards clicked between two calls of onprogress.
constexpr std::size_t batch = 1 << 12;

} // namespace

std::size_t boardgraph::findslot(std::uint64_t hash, const std::uint64_t* k) const {
    return table.find(hash, [&](std::uint32_t board) { return std::equal(k, k + w, key(board)); });
}

void boardgraph::add(std::uint64_t hash, const std::uint64_t* k, std::size_t slot,
                     std::uint32_t depth, std::uint32_t parent, std::int16_t click) {
    table.put(slot, hash, size());
    keys.insert(keys.end(), k, k + w);
    depths.push_back(depth);
    parents.push_back(parent);
    parentclicks.push_back(click);
    if (table.crowded(size() + 1)) {
        table.grow();
    }
}

// A player who picks a piece first chooses among "fire c" for each cannon whose click is a
// move and "move r" for each rail cannon some rail click pulls, then among the rail clicks
// that pull r.
void boardgraph::setshares(std::size_t from) {
    const std::size_t n = moves.size() - from;
    pulled.clear(); // each rail cannon some rail click pulls, and how many clicks do
    std::uint32_t options = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!railpulls[i]) {
            ++options;
            continue;
        }
        const auto it = std::find_if(pulled.begin(), pulled.end(),
                                     [&](const auto& p) { return p.first == pieces[i]; });
        if (it == pulled.end()) {
            pulled.emplace_back(pieces[i], 1);
            ++options;
        } else {
            ++it->second;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t share = options;
        if (railpulls[i]) {
            share *= std::find_if(pulled.begin(), pulled.end(), [&](const auto& p) {
                         return p.first == pieces[i];
                     })->second;
        }
        moves[from + i].pieceshare = std::uint16_t(share);
    }
}

boardgraph::ending boardgraph::build(boardclick& clicks, const graphoptions& opts) {
    w = clicks.words();
    table.clear(10);
    keys.clear();
    depths.clear();
    parents.clear();
    parentclicks.clear();
    firstmove.clear();
    moves.clear();
    shortest.reset();
    winclicks.clear();
    surprise = {-1, 0};
    child.assign(w + 8, 0);

    const std::size_t limit = std::size_t(std::clamp(opts.maxboards, 1L, search::mostboards));
    {
        lookup.assign(w, 0);
        const std::uint64_t hash = clicks.encode(clicks.start(), lookup.data()).value_or(0);
        add(hash, lookup.data(), findslot(hash, lookup.data()), 0, noparent, -1);
    }
    std::optional<std::pair<std::uint32_t, std::int16_t>> firstwin;
    bool full = false;           // the limit was reached: the rest of its layer is only looked
    std::uint32_t fulldepth = 0; // at for a win, as the search does
    ending end = ending::complete;
    for (std::uint32_t b = 0; b < size(); ++b) {
        const std::uint32_t d = depths[b];
        if ((full && d > fulldepth) || (opts.maxdepth >= 0 && d >= std::uint32_t(opts.maxdepth))) {
            break;
        }
        if (opts.cancel && opts.cancel->load(std::memory_order_relaxed)) {
            return ending::cancelled;
        }
        if (b % batch == batch - 1 && opts.onprogress) {
            opts.onprogress({long(size()), int(d)});
        }
        // Children beyond the depth asked for are not kept.
        bool collect = !full && (opts.maxdepth < 0 || d + 1 < std::uint32_t(opts.maxdepth));
        bool keepedges = opts.edges && !full;
        if (keepedges) {
            firstmove.push_back(moves.size());
            railpulls.clear();
            pieces.clear();
        }
        clicks.load(key(b));
        for (const std::int16_t cell : clicks.cells()) {
            const boardclick::outcome move = clicks.click(cell, child.data());
            using kind = boardclick::outcome::kind;
            if (move.what == kind::nomove) {
                continue;
            }
            if (move.what == kind::unforeseen) {
                surprise = {move.cell, move.code};
                return ending::unforeseen;
            }
            std::uint32_t to = won;
            if (move.what == kind::won) {
                if (!firstwin) {
                    firstwin.emplace(b, cell);
                    if (opts.stopatwin) {
                        break;
                    }
                }
            } else if (collect || keepedges) {
                const std::size_t slot = findslot(move.hash, child.data());
                if (table.taken(slot)) {
                    to = table.boardat(slot);
                } else if (!collect) {
                    to = noparent; // not kept: a board one click beyond the depth asked for
                } else if (size() < limit) {
                    to = std::uint32_t(size());
                    add(move.hash, child.data(), slot, d + 1, b, cell);
                } else {
                    // From here on the rest of the layer is only looked at for a win.
                    full = true;
                    fulldepth = d;
                    end = ending::full;
                    collect = false;
                    if (keepedges) {
                        keepedges = false;
                        moves.resize(firstmove.back());
                        firstmove.pop_back();
                    }
                    continue;
                }
            }
            if (keepedges) {
                moves.push_back({to, 0, cell});
                railpulls.push_back(move.railpull);
                pieces.push_back(move.piece);
            }
        }
        if (firstwin && opts.stopatwin) {
            break;
        }
        if (keepedges) {
            setshares(firstmove.back());
        }
    }
    if (opts.edges && end == ending::complete) {
        firstmove.push_back(moves.size());
    }
    if (firstwin) {
        const auto [from, cell] = *firstwin;
        winclicks.push_back(cell);
        for (std::uint32_t b = from; parents[b] != noparent; b = parents[b]) {
            winclicks.push_back(parentclicks[b]);
        }
        std::reverse(winclicks.begin(), winclicks.end());
        shortest = int(winclicks.size());
    }
    if (opts.onprogress) {
        opts.onprogress({long(size()), shortest.value_or(0)});
    }
    return end;
}

std::optional<std::uint32_t> boardgraph::find(const boardclick& clicks, std::string_view board) {
    lookup.assign(w, 0);
    const auto hash = clicks.encode(board, lookup.data());
    if (!hash) {
        return std::nullopt;
    }
    const std::size_t slot = findslot(*hash, lookup.data());
    if (!table.taken(slot)) {
        return std::nullopt;
    }
    return table.boardat(slot);
}

std::size_t boardgraph::bytes() const {
    return table.bytes() + keys.capacity() * sizeof(std::uint64_t) +
           depths.capacity() * sizeof(std::uint32_t) + parents.capacity() * sizeof(std::uint32_t) +
           parentclicks.capacity() * sizeof(std::int16_t) +
           firstmove.capacity() * sizeof(std::size_t) + moves.capacity() * sizeof(edge);
}

} // namespace quality
