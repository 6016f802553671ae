// Every board a search has seen, in the order found, so that a layer of the search is a run
// of consecutive boards; each with the board it was reached from and the click that did it.
// The search keeps its boards here, and the analysis of a level's whole graph reads them.
#pragma once

#include "boardtable.h"

#include <cstdint>
#include <vector>

namespace search {

class boardstore {
public:
    static constexpr std::uint32_t noparent = 0xffffffff;

    boardstore() : boardstore(1) {}
    explicit boardstore(unsigned words) : w(words), table(12) {}

    unsigned words() const { return w; }
    std::size_t size() const { return count; }
    const std::uint64_t* key(std::size_t board) const { return keys.data() + board * w; }
    std::uint32_t parent(std::size_t board) const { return parents[board]; }
    std::int16_t click(std::size_t board) const { return clicks[board]; }

    bool contains(std::uint64_t hash, const std::uint64_t* k) const {
        return table.taken(find(hash, k));
    }
    // The number of the board of key k, or noparent for a board not seen.
    std::uint32_t number(std::uint64_t hash, const std::uint64_t* k) const {
        const std::size_t at = find(hash, k);
        return table.taken(at) ? table.boardat(at) : noparent;
    }

    // A lookup waits for memory far more than it computes: these start loading what a
    // lookup of the hash will read, first its slot, then the board that slot names.
    void prefetchslot(std::uint64_t hash) const { __builtin_prefetch(table.homeslot(hash)); }
    void prefetchboard(std::uint64_t hash) const {
        if (const std::uint64_t slot = *table.homeslot(hash); slot != 0) {
            __builtin_prefetch(key(boardtable::board(slot)));
        }
    }

    // Adds the board unless it was seen before; whether it was added.
    bool insert(std::uint64_t hash, const std::uint64_t* k, std::uint32_t from,
                std::int16_t byclick) {
        const std::size_t before = size();
        place(hash, k, from, byclick);
        return size() > before;
    }
    // The same, giving the board's number, new or not.
    std::uint32_t place(std::uint64_t hash, const std::uint64_t* k, std::uint32_t from,
                        std::int16_t byclick) {
        std::size_t at = find(hash, k);
        if (table.taken(at)) {
            return table.boardat(at);
        }
        if (table.crowded(size() + 1)) {
            table.grow();
            at = find(hash, k);
        }
        table.put(at, hash, size());
        keys.insert(keys.end(), k, k + w);
        parents.push_back(from);
        clicks.push_back(byclick);
        return std::uint32_t(count++);
    }

    // The clicks that lead from the start to board, in order.
    std::vector<std::int16_t> path(std::uint32_t board) const {
        std::vector<std::int16_t> way;
        for (std::uint32_t b = board; parents[b] != noparent; b = parents[b]) {
            way.push_back(clicks[b]);
        }
        return {way.rbegin(), way.rend()};
    }

    // The parents and clicks serve only the way back to the start: once it is no longer
    // asked for, their memory goes.
    void forgetpaths() {
        std::vector<std::uint32_t>().swap(parents);
        std::vector<std::int16_t>().swap(clicks);
    }

    std::size_t bytes() const {
        return keys.capacity() * sizeof(std::uint64_t) +
               parents.capacity() * sizeof(std::uint32_t) +
               clicks.capacity() * sizeof(std::int16_t) + table.bytes();
    }

private:
    std::size_t find(std::uint64_t hash, const std::uint64_t* k) const {
        return table.find(hash, [&](std::uint32_t board) { return same(k, key(board)); });
    }

    // Most boards take a word or two: a loop beats a call to memcmp.
    bool same(const std::uint64_t* a, const std::uint64_t* b) const {
        for (unsigned i = 0; i < w; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    unsigned w;
    boardtable table;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> parents;
    std::vector<std::int16_t> clicks;
    std::size_t count = 0;
};

} // namespace search
