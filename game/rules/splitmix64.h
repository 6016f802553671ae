// splitmix64: a fast generator of well-mixed 64-bit values, each step one add and the
// finaliser. Used for the hashing keys of boards, which are made once and compared only
// within one run.
#pragma once

#include <cstdint>

constexpr std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
