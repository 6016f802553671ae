// How the search stores a board: only the cells that can ever change, each in as few bits as
// the codes it can ever hold need, packed into 64-bit words; and the Zobrist keys that let a
// board's hash follow the few cells a click changes. Which codes a cell can come to hold is
// worked out from the rule book, so the layout follows every rule written there.
#pragma once

#include "rulebook.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace search {

class boardpacking {
public:
    // level: 400 tile codes (characters past the 400th are no cells and are left out).
    // hits: what a hit does to each tile, the rule book's own unless told otherwise.
    explicit boardpacking(std::string_view level, const rules::hittable& hits = rules::hits);

    // 64-bit words one board takes.
    unsigned words() const { return nwords; }
    // The level with every cell that can change as it started.
    const std::string& start() const { return first; }
    // The cells a click can act on: those that can ever hold a cannon or a rail.
    const std::vector<std::int16_t>& clickable() const { return clicks; }
    // Whether a cell can ever hold a code, over every order of clicks.
    bool canhold(std::int16_t cell, char code) const {
        return (reachable[std::size_t(cell)] >> slot(code)) & 1;
    }

    // False, with key unusable, when a cell of board holds a code it cannot hold.
    bool encode(std::string_view board, std::uint64_t* key) const;
    // For each changing cell whose code differs between the boards of keys from and to,
    // f(cell, its code in to, the change that makes from's hash to's): the search moves from
    // one board to the next by the few cells where they differ.
    template <typename each>
    void differences(const std::uint64_t* from, const std::uint64_t* to, each&& f) const {
        for (unsigned w = 0; w < nwords; ++w) {
            for (std::uint64_t diff = from[w] ^ to[w]; diff != 0;) {
                const packedcell& c =
                    packed[std::size_t(bitcell[w * 64 + unsigned(std::countr_zero(diff))])];
                const std::size_t was = c.first + ((from[w] >> c.shift) & c.mask);
                const std::size_t now = c.first + ((to[w] >> c.shift) & c.mask);
                f(c.cell, packedcodes[now], packedkeys[was] ^ packedkeys[now]);
                diff &= ~(std::uint64_t(c.mask) << c.shift);
            }
        }
    }
    // Sets one changing cell of key to code; false, with key unchanged, when the cell cannot
    // hold that code: a change this layout has no room for.
    bool set(std::uint64_t* key, std::int16_t cell, char code) const {
        const std::int16_t at = cellfield[std::size_t(cell)];
        if (at < 0) {
            return false;
        }
        const field& f = fields[std::size_t(at)];
        const std::uint8_t value = f.value[slot(code)];
        if (value == novalue) {
            return false;
        }
        std::uint64_t& w = key[f.word];
        w = (w & ~(f.mask << f.shift)) | (std::uint64_t(value) << f.shift);
        return true;
    }

    // The Zobrist key of a code in a cell, and the hash of a whole board: the exclusive or
    // of the keys of its changing cells.
    std::uint64_t zobrist(std::int16_t cell, char code) const {
        return keys[std::size_t(cell) * 32 + slot(code)];
    }
    std::uint64_t hash(std::string_view board) const;

private:
    static std::uint8_t slot(char code) { return codeslots[static_cast<unsigned char>(code)]; }
    static const std::array<std::uint8_t, 256> codeslots; // 31 for a character that is no code
    static constexpr std::uint8_t novalue = 0xff;
    static const std::array<std::uint64_t, tiles::cellcount * 32> keys; // 32 per cell, by tile slot

    struct field {
        std::int16_t cell;
        std::uint8_t word;
        std::uint8_t shift;
        std::uint64_t mask;
        std::array<char, 32> code;          // by stored value
        std::array<std::uint8_t, 32> value; // by tile slot; novalue for a code it cannot hold
    };
    std::vector<field> fields;
    // The fields again, small, each with its codes and their Zobrist keys by stored value
    // from first on, so that moving between boards reads little memory; and by word and
    // bit, the one that holds the bit, which also gives its word.
    struct packedcell {
        std::int16_t cell;
        std::uint8_t shift;
        std::uint8_t mask;
        std::uint16_t first;
    };
    std::vector<packedcell> packed;
    std::vector<char> packedcodes;
    std::vector<std::uint64_t> packedkeys;
    std::vector<std::int16_t> bitcell;
    std::array<std::int16_t, tiles::cellcount> cellfield{}; // -1 for a cell that never changes
    std::array<std::uint32_t, tiles::cellcount>
        reachable{}; // by cell, a bit for each tile slot it can hold
    std::vector<std::int16_t> clicks;
    std::string first;
    unsigned nwords = 1;
};

} // namespace search
