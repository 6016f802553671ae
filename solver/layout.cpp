#include "layout.h"

#include "rules.h"
#include "tiles.h"

#include <bit>

namespace search {

namespace {

namespace c = tiles::code;
using mask = std::uint32_t;

constexpr mask bit(char code) {
    return mask(1) << *tiles::slotof(code);
}

constexpr mask fixedcannons =
    bit(c::cannonup) | bit(c::cannonright) | bit(c::cannondown) | bit(c::cannonleft);
constexpr mask horizontalcannons = bit(c::cannonrailu) | bit(c::cannonraild);
constexpr mask verticalcannons = bit(c::cannonrailr) | bit(c::cannonraill);
constexpr mask clickcodes =
    fixedcannons | horizontalcannons | verticalcannons | bit(c::hrail) | bit(c::vrail);

struct mirror {
    char code;
    char partner;
    std::array<bool, 4> pushedfrom; // by direction of travel: whether the shot pushes it
};
constexpr std::array<mirror, 4> mirrors{{
    {c::lumirror, c::rdmirror, {true, false, false, true}},
    {c::rdmirror, c::lumirror, {false, true, true, false}},
    {c::rumirror, c::ldmirror, {true, true, false, false}},
    {c::ldmirror, c::rumirror, {false, false, true, true}},
}};

// Every code each cell can ever hold, over every order of clicks: starting from the level,
// each rule that writes a code is applied wherever the codes it needs may be, until nothing
// more can be added. The rules are applied more often than play can (a shot from every
// direction, a rail cannon to any cell of its rail), never less.
std::array<mask, 400> reachablecodes(std::string_view level) {
    std::array<mask, 400> can{};
    for (int p = 0; p < 400; ++p) {
        can[std::size_t(p)] = bit(level[std::size_t(p)]);
    }
    for (bool grew = true; grew;) {
        grew = false;
        const auto add = [&](std::int16_t cell, mask codes) {
            mask& m = can[std::size_t(cell)];
            if ((m | codes) != m) {
                m |= codes;
                grew = true;
            }
        };
        mask anywhere = 0;
        for (std::int16_t p = 0; p < 400; ++p) {
            const mask m = can[std::size_t(p)];
            anywhere |= m;
            if (m & fixedcannons) {
                add(p, fixedcannons);
            }
            if (m & bit(c::exit)) {
                add(p, bit(c::exitopen));
            }
            if (m & bit(c::onepass)) {
                add(p, bit(c::wall));
            }
            if (m & bit(c::twohitwall)) {
                add(p, bit(c::onehitwall));
            }
            if (m & bit(c::onehitwall)) {
                add(p, bit(c::floor));
            }
            if (m & (bit(c::vpath) | bit(c::hpath))) {
                add(p, bit(c::vpath) | bit(c::hpath));
            }
            for (std::uint8_t d = 0; d < 4; ++d) {
                const auto q = rules::neighbour(p, d);
                if (!q) {
                    continue;
                }
                const mask there = can[std::size_t(*q)];
                for (const mirror& mi : mirrors) {
                    if (!(m & bit(mi.code)) || !mi.pushedfrom[d]) {
                        continue;
                    }
                    if (there & bit(c::floor)) {
                        add(p, bit(c::floor));
                        add(*q, bit(mi.code));
                    }
                    if (there & bit(mi.partner)) {
                        add(p, bit(c::floor));
                        add(*q, bit(c::box));
                    }
                }
                if ((m & bit(c::box)) && (there & bit(c::floor))) {
                    add(p, bit(c::floor));
                    add(*q, bit(c::box));
                }
                if (m & bit(c::slime)) {
                    if (there & bit(c::floor)) {
                        add(p, bit(c::floor));
                        add(*q, bit(c::slime));
                    }
                    if (there & ~bit(c::floor)) {
                        add(p, bit(c::floor));
                        add(*q, bit(c::floor));
                    }
                }
            }
        }
        // A rail pull swaps a rail cell and a rail cannon of that rail's kinds.
        const auto rail = [&](char railcode, mask cannons) {
            if (!(anywhere & bit(railcode)) || !(anywhere & cannons)) {
                return;
            }
            for (std::int16_t p = 0; p < 400; ++p) {
                const mask m = can[std::size_t(p)];
                if (m & bit(railcode)) {
                    add(p, anywhere & cannons);
                }
                if (m & cannons) {
                    add(p, bit(railcode));
                }
            }
        };
        rail(c::hrail, horizontalcannons);
        rail(c::vrail, verticalcannons);
    }
    return can;
}

std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

const std::array<std::uint8_t, 256> layout::slots = [] {
    std::array<std::uint8_t, 256> s{};
    for (int ch = 0; ch < 256; ++ch) {
        s[std::size_t(ch)] = std::uint8_t(tiles::slotof(char(ch)).value_or(31));
    }
    return s;
}();

layout::layout(std::string_view level) : first(level.substr(0, 400)) {
    const std::array<mask, 400> can = reachablecodes(first);
    cellfield.fill(-1);
    unsigned word = 0;
    unsigned shift = 0;
    for (std::int16_t p = 0; p < 400; ++p) {
        const mask m = can[std::size_t(p)];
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
        nbits += width;
    }
    nwords = word + 1;

    // Fixed keys: the same board hashes the same way in every search.
    std::uint64_t state = 0x5a52504f;
    keys.resize(400 * 32);
    for (std::uint64_t& k : keys) {
        k = splitmix(state);
    }
}

void layout::encode(std::string_view board, std::uint64_t* key) const {
    std::fill(key, key + nwords, 0);
    for (const field& f : fields) {
        key[f.word] |= std::uint64_t(f.value[slot(board[std::size_t(f.cell)])]) << f.shift;
    }
}

void layout::decode(const std::uint64_t* key, std::string& board) const {
    for (const field& f : fields) {
        board[std::size_t(f.cell)] = f.code[(key[f.word] >> f.shift) & f.mask];
    }
}

std::uint64_t layout::hash(std::string_view board) const {
    std::uint64_t h = 0;
    for (const field& f : fields) {
        h ^= zobrist(f.cell, board[std::size_t(f.cell)]);
    }
    return h;
}

} // namespace search
