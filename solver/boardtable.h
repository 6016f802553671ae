// The index by which the search and the analysis find a board they have seen: an
// open-addressed table of 64-bit slots, the upper half of a slot the upper half of the board's
// hash, the lower half the board's number plus one (0: empty). The boards themselves stay with
// the owner, which says how to tell whether a numbered board is the one looked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace search {

class boardtable {
public:
    explicit boardtable(unsigned lg) { clear(lg); }

    // Empties the table and gives it 2^lg slots.
    void clear(unsigned lg) {
        bits = lg;
        entries.assign(std::size_t(1) << bits, 0);
    }

    // The slot of the board with this hash for which same(number) holds, or else the empty
    // slot where that board would go.
    template <typename sameboard>
    std::size_t find(std::uint64_t hash, const sameboard& same) const {
        const std::size_t last = entries.size() - 1;
        for (std::size_t at = home(hash);; at = (at + 1) & last) {
            const std::uint64_t slot = entries[at];
            if (slot == 0 || ((slot & tagmask) == (hash & tagmask) && same(board(slot)))) {
                return at;
            }
        }
    }

    bool taken(std::size_t at) const { return entries[at] != 0; }
    std::uint32_t boardat(std::size_t at) const { return board(entries[at]); }

    // Fills the empty slot that find gave for the hash with the board's number.
    void put(std::size_t at, std::uint64_t hash, std::size_t number) {
        entries[at] = (hash & tagmask) | (number + 1);
    }

    // Whether a table holding this many boards is too full to find them quickly.
    bool crowded(std::size_t boards) const { return boards * 10 > entries.size() * 7; }

    // Twice the slots, every board moved to its new place; the slots find gave are stale.
    void grow() {
        std::vector<std::uint64_t> old(std::size_t(1) << ++bits);
        old.swap(entries);
        const std::size_t last = entries.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == 0) {
                continue;
            }
            std::size_t at = std::size_t(slot >> 32) >> (32 - bits);
            while (entries[at] != 0) {
                at = (at + 1) & last;
            }
            entries[at] = slot;
        }
    }

    // The hash's first slot, the one a lookup reads first.
    const std::uint64_t* homeslot(std::uint64_t hash) const { return &entries[home(hash)]; }
    static std::uint32_t board(std::uint64_t slot) { return std::uint32_t(slot) - 1; }

    std::size_t bytes() const { return entries.capacity() * sizeof(std::uint64_t); }

private:
    static constexpr std::uint64_t tagmask = 0xffffffff00000000ULL;

    std::size_t home(std::uint64_t hash) const { return std::size_t(hash >> (64 - bits)); }

    unsigned bits = 0;
    // Not named slots: the windows include this through the search, and Qt takes that word.
    std::vector<std::uint64_t> entries;
};

} // namespace search
