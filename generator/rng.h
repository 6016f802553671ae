// The generator's random numbers: a stream of its own for every candidate, made from the seed
// and the candidate's number alone, so that a candidate comes out the same whichever thread
// makes it and whatever the others drew. The numbers are this code's own (splitmix64 seeding
// xoshiro256**), not a library's distributions, whose results may differ from one standard
// library to the next.
#pragma once

#include "splitmix64.h"

#include <array>
#include <cstdint>
#include <vector>

namespace generator {

class rng {
public:
    // The stream of candidate index in a run of seed.
    rng(std::uint64_t seed, std::uint64_t index) {
        std::uint64_t mix = seed * 0xd1342543de82ef95ULL + index;
        for (std::uint64_t& word : state) {
            word = splitmix64(mix);
        }
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = rotl(state[3], 45);
        return result;
    }

    // Uniformly one of 0 .. n-1 (n >= 1), without the bias of a plain modulo.
    int below(int n) {
        const std::uint64_t range = std::uint64_t(n);
        const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % range);
        std::uint64_t x = next();
        while (x >= limit) {
            x = next();
        }
        return int(x % range);
    }

    // Uniformly one of lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

    // True in about per of every 1000 draws.
    bool permille(int per) { return below(1000) < per; }

    template <typename T> const T& pick(const std::vector<T>& from) {
        return from[std::size_t(below(int(from.size())))];
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> state{};
};

} // namespace generator
