#include "flight.h"

#include <algorithm>

namespace rules {

namespace {

// A well-mixed 64-bit value for a code in a cell (splitmix64 finaliser).
std::uint64_t cellkey(std::int16_t cell, char code) {
    std::uint64_t z = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(cell)) << 8) |
                      static_cast<unsigned char>(code);
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

void flight::start(std::int16_t pos, std::uint8_t dir) {
    shotpos = pos;
    shotdir = dir;
    boardhash = 0; // boards are only compared within one flight, so start from nothing
    boards.resize(1);
    boards[0].hash = boardhash;
    boards[0].entered.reset();
    current = 0;
}

void flight::boardchanged(const hitresult& hit, const std::string& datafile) {
    for (std::uint8_t k = 0; k < hit.changed.count; ++k) {
        const std::int16_t cell = hit.changed.at[k];
        boardhash ^= cellkey(cell, hit.was[k]) ^ cellkey(cell, datafile[std::size_t(cell)]);
    }
    const auto seen = std::find_if(boards.begin(), boards.end(),
                                   [&](const seenboard& b) { return b.hash == boardhash; });
    if (seen != boards.end()) {
        current = static_cast<std::size_t>(seen - boards.begin());
        return;
    }
    boards.push_back(seenboard{boardhash, {}});
    current = boards.size() - 1;
}

flight::tick flight::move() {
    tick t;
    if (offboard(shotpos, shotdir)) {
        t.what = tick::kind::atedge;
        return t;
    }
    if (shotdir > left) {
        t.what = tick::kind::baddirection;
        return t;
    }
    t.left = shotpos;
    shotpos = static_cast<std::int16_t>(shotpos + stepof(shotdir));
    const std::size_t key = static_cast<std::size_t>(shotpos) * 4 + shotdir;
    auto& entered = boards[current].entered;
    if (entered.test(key)) {
        t.what = tick::kind::looped;
        return t;
    }
    entered.set(key);
    t.what = tick::kind::entered;
    return t;
}

hitresult flight::hit(std::string& datafile) {
    const hitresult result = hittile(datafile, shotpos, shotdir);
    shotdir = result.shotdir;
    if (!result.changed.empty()) {
        boardchanged(result, datafile);
    }
    return result;
}

flightend fly(std::string& datafile, std::int16_t pos, std::uint8_t dir) {
    flight f;
    f.start(pos, dir);
    flightend end;
    for (;;) {
        const flight::tick t = f.move();
        end.how = t.what;
        end.shotpos = f.shotpos;
        if (t.what != flight::tick::kind::entered) {
            return end;
        }
        ++end.steps;
        end.last = f.hit(datafile).result;
        if (end.last != outcome::goeson) {
            return end;
        }
    }
}

} // namespace rules
