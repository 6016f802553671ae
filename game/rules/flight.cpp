#include "flight.h"

#include "splitmix64.h"

#include <algorithm>
#include <bit>

namespace rules {

namespace {

// A well-mixed 64-bit value for a code in a cell: one step of splitmix64 from the pair.
std::uint64_t cellkey(std::int16_t cell, char code) {
    std::uint64_t pair = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(cell)) << 8) |
                         static_cast<unsigned char>(code);
    return splitmix64(pair);
}

} // namespace

void flight::start(std::int16_t pos, std::uint8_t dir) {
    shotpos = pos;
    shotdir = dir;
    // Boards are only compared within one flight, so the first one hashes to nothing.
    boardhash = 0;
    earlier.clear();
    nextboard();
}

// A number no pair holds yet; when the numbers run out, every pair is cleared and they start
// again, which forgets nothing that earlier does not keep.
void flight::nextboard() {
    if (++now == 0) {
        enteredover.fill(0);
        now = 1;
    }
}

// Boards change a few times in a flight, cells are entered hundreds of times: this stays out
// of the loop that steps the shot.
[[gnu::noinline]] void flight::switchboard(std::uint64_t hash) {
    enteredset leaving{};
    for (std::size_t k = 0; k < pairs; ++k) {
        leaving[k / 64] |= std::uint64_t(enteredover[k] == now) << (k % 64);
    }
    const auto find = [&](std::uint64_t h) {
        return std::find_if(earlier.begin(), earlier.end(),
                            [&](const seenboard& b) { return b.hash == h; });
    };
    if (const auto left = find(boardhash); left != earlier.end()) {
        left->entered = leaving;
    } else {
        earlier.push_back({boardhash, leaving});
    }
    boardhash = hash;
    nextboard();
    if (const auto back = find(boardhash); back != earlier.end()) {
        for (std::size_t w = 0; w < back->entered.size(); ++w) {
            for (std::uint64_t bits = back->entered[w]; bits != 0; bits &= bits - 1) {
                enteredover[w * 64 + std::size_t(std::countr_zero(bits))] = now;
            }
        }
    }
}

hitresult flight::hit(std::string& datafile) {
    const auto was = tiles::codeat(datafile, shotpos);
    const hitresult result = hittile(datafile, shotpos, shotdir);
    shotdir = result.shotdir;
    // Only a shot that goes on can come back over this board: one that stops has ended. And
    // a shot that goes on changes its own cell alone.
    if (result.result == outcome::goeson && result.changed) {
        const std::size_t at = std::size_t(shotpos);
        switchboard(boardhash ^ cellkey(shotpos, *was) ^ cellkey(shotpos, datafile[at]));
    }
    return result;
}

} // namespace rules
