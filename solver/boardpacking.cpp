#include "boardpacking.h"

#include "rules.h"
#include "splitmix64.h"
#include "tiles.h"

#include <bit>
#include <vector>

namespace search {

namespace {

using mask = std::uint32_t;

// The bit of each code's tile slot, by character; none for a character that is no tile code.
constexpr std::array<mask, 256> bits = [] {
    std::array<mask, 256> b{};
    for (int ch = 0; ch < 256; ++ch) {
        const auto slot = tiles::slotof(char(ch));
        b[std::size_t(ch)] = slot ? mask(1) << *slot : 0;
    }
    return b;
}();

constexpr mask bit(char code) {
    return bits[static_cast<unsigned char>(code)];
}

// The slots of the codes of a mask, lowest first.
template <typename each> void forslots(mask m, each&& f) {
    for (; m != 0; m &= m - 1) {
        f(std::countr_zero(m));
    }
}

constexpr mask clickcodes = [] {
    mask m = 0;
    for (const tiles::tile& t : tiles::catalogue) {
        if (rules::takesclick(t.code)) {
            m |= bit(t.code);
        }
    }
    return m;
}();

// What the rule book's hits can write, by tile slot: the codes a hit turns the tile into,
// from any side, the sides from which it is pushed, and what a push leaves on the tile's
// cell and on the one ahead, by the slot of the code there.
struct writes {
    mask inert = 0; // codes a hit never changes, such as the floor's and the wall's
    std::array<mask, tiles::count> becomes{};
    std::array<std::uint8_t, tiles::count> pushedfrom{}; // a bit by direction
    std::array<std::array<mask, tiles::count>, tiles::count> pushfrom{};
    std::array<std::array<mask, tiles::count>, tiles::count> pushonto{};

    explicit writes(const rules::hittable& hits) {
        for (int s = 0; s < tiles::count; ++s) {
            const char tile = tiles::catalogue[std::size_t(s)].code;
            bool acts = false;
            for (std::uint8_t d = 0; d < 4; ++d) {
                const rules::hitrule& rule = hits[static_cast<unsigned char>(tile)][d];
                becomes[std::size_t(s)] |= bit(rule.becomes);
                pushedfrom[std::size_t(s)] |= std::uint8_t(rule.pushed ? 1 << d : 0);
                acts = acts || rule.becomes != 0 || rule.pushed;
            }
            inert |= acts ? 0 : mask(1) << s;
            if (pushedfrom[std::size_t(s)] == 0) {
                continue;
            }
            for (int t = 0; t < tiles::count; ++t) {
                const rules::pushrule moved =
                    rules::push(tile, tiles::catalogue[std::size_t(t)].code);
                pushfrom[std::size_t(s)][std::size_t(t)] = bit(moved.from);
                pushonto[std::size_t(s)][std::size_t(t)] = bit(moved.onto);
            }
        }
    }
};

// Every code each cell can ever hold, over every order of clicks: starting from the level,
// each rule of the rule book that writes a code is applied wherever the codes it needs may
// be, until nothing more can be added. The rules are applied more often than play can (a
// shot from every direction, a rail cannon to any cell of its rail), never less. A cell's
// hits read its own codes and those of its neighbours, so a cell is looked at again only
// when it or a neighbour gained a code; the rails, which read the whole board, once the
// cells are settled.
std::array<mask, tiles::cellcount> reachablecodes(std::string_view level,
                                                  const rules::hittable& hits) {
    const writes w(hits);
    std::array<mask, tiles::cellcount> can{};
    std::array<bool, tiles::cellcount> queued{};
    std::vector<std::int16_t> work;
    work.reserve(tiles::cellcount);
    const auto look = [&](std::int16_t p) {
        if (!queued[std::size_t(p)] && (can[std::size_t(p)] & ~w.inert) != 0) {
            queued[std::size_t(p)] = true;
            work.push_back(p);
        }
    };
    bool grew = false;
    const auto add = [&](std::int16_t cell, mask codes) {
        mask& m = can[std::size_t(cell)];
        if ((m | codes) == m) {
            return;
        }
        m |= codes;
        grew = true;
        look(cell);
        for (std::uint8_t d = 0; d < 4; ++d) {
            if (const auto q = rules::neighbour(cell, d)) {
                look(*q);
            }
        }
    };
    for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
        can[std::size_t(p)] = bit(level[std::size_t(p)]);
        look(p);
    }
    for (bool settled = false; !settled;) {
        while (!work.empty()) {
            const std::int16_t p = work.back();
            work.pop_back();
            queued[std::size_t(p)] = false;
            forslots(can[std::size_t(p)] & ~w.inert, [&](int tile) {
                add(p, w.becomes[std::size_t(tile)]);
                for (std::uint8_t d = 0; d < 4; ++d) {
                    const auto q = rules::neighbour(p, d);
                    if (!((w.pushedfrom[std::size_t(tile)] >> d) & 1) || !q) {
                        continue;
                    }
                    forslots(can[std::size_t(*q)], [&](int there) {
                        add(p, w.pushfrom[std::size_t(tile)][std::size_t(there)]);
                        add(*q, w.pushonto[std::size_t(tile)][std::size_t(there)]);
                    });
                }
            });
        }
        // A rail pull swaps a rail cell and a rail cannon of that rail's kinds.
        grew = false;
        mask anywhere = 0;
        for (const mask m : can) {
            anywhere |= m;
        }
        for (const rules::rail& r : rules::rails) {
            const mask cannons = anywhere & (bit(r.first) | bit(r.second));
            if (!(anywhere & bit(r.code)) || !cannons) {
                continue;
            }
            for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
                const mask m = can[std::size_t(p)];
                if (m & bit(r.code)) {
                    add(p, cannons);
                }
                if (m & cannons) {
                    add(p, bit(r.code));
                }
            }
        }
        settled = !grew;
    }
    return can;
}

} // namespace

const std::array<std::uint8_t, 256> boardpacking::codeslots = [] {
    std::array<std::uint8_t, 256> s{};
    for (int ch = 0; ch < 256; ++ch) {
        s[std::size_t(ch)] = std::uint8_t(tiles::slotof(char(ch)).value_or(31));
    }
    return s;
}();

boardpacking::boardpacking(std::string_view level, const rules::hittable& hits)
    : first(level.substr(0, tiles::cellcount)) {
    reachable = reachablecodes(first, hits);
    cellfield.fill(-1);
    unsigned word = 0;
    unsigned shift = 0;
    for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
        const mask m = reachable[std::size_t(p)];
        if (m & clickcodes) {
            clicks.push_back(p);
        }
        const int count = std::popcount(m);
        if (count < 2) {
            continue;
        }
        const unsigned width = unsigned(std::bit_width(unsigned(count - 1)));
        if (shift + width > 64) {
            ++word;
            shift = 0;
        }
        field f{};
        f.cell = p;
        f.word = std::uint8_t(word);
        f.shift = std::uint8_t(shift);
        f.mask = (std::uint64_t(1) << width) - 1;
        f.value.fill(novalue);
        std::uint8_t value = 0;
        for (int s = 0; s < tiles::count; ++s) {
            if (m & (mask(1) << s)) {
                f.code[value] = tiles::catalogue[std::size_t(s)].code;
                f.value[std::size_t(s)] = value++;
            }
        }
        cellfield[std::size_t(p)] = std::int16_t(fields.size());
        fields.push_back(f);
        shift += width;
    }
    nwords = word + 1;
    bitcell.assign(std::size_t(nwords) * 64, -1);
    for (const field& f : fields) {
        for (unsigned b = 0; b < unsigned(std::popcount(f.mask)); ++b) {
            bitcell[std::size_t(f.word) * 64 + f.shift + b] = std::int16_t(packed.size());
        }
        packed.push_back(
            {f.cell, f.shift, std::uint8_t(f.mask), std::uint16_t(packedcodes.size())});
        for (std::uint64_t v = 0; v <= f.mask; ++v) {
            packedcodes.push_back(f.code[v]);
            packedkeys.push_back(zobrist(f.cell, f.code[v]));
        }
    }
}

// Fixed keys, made once: the same board hashes the same way in every search.
const std::array<std::uint64_t, tiles::cellcount* 32> boardpacking::keys = [] {
    std::array<std::uint64_t, tiles::cellcount * 32> made{};
    std::uint64_t state = 0x5a52504f;
    for (std::uint64_t& k : made) {
        k = splitmix64(state);
    }
    return made;
}();

bool boardpacking::encode(std::string_view board, std::uint64_t* key) const {
    std::fill(key, key + nwords, 0);
    for (const field& f : fields) {
        const std::uint8_t value = f.value[slot(board[std::size_t(f.cell)])];
        if (value == novalue) {
            return false;
        }
        key[f.word] |= std::uint64_t(value) << f.shift;
    }
    return true;
}

std::uint64_t boardpacking::hash(std::string_view board) const {
    std::uint64_t h = 0;
    for (const field& f : fields) {
        h ^= zobrist(f.cell, board[std::size_t(f.cell)]);
    }
    return h;
}

} // namespace search
