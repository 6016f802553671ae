#include "rules.h"

#include "tiles.h"

namespace rules {

namespace c = tiles::code;
using tiles::codeat;

namespace {

void setcode(std::string& datafile, std::int16_t cell, char code, hitresult& hit) {
    char& at = datafile[static_cast<std::size_t>(cell)];
    hit.was[hit.changed.count] = at;
    hit.changed.add(cell);
    at = code;
}

char partnerof(char mirror) {
    switch (mirror) {
    case c::lumirror:
        return c::rdmirror;
    case c::rdmirror:
        return c::lumirror;
    case c::rumirror:
        return c::ldmirror;
    default:
        return c::rumirror;
    }
}

// For each mirror and direction of travel: the new direction, or push.
constexpr std::uint8_t push = 0xff;
std::uint8_t mirrorturn(char mirror, std::uint8_t d) {
    //                                           up      right   down    left
    static constexpr std::uint8_t lu[4] = {push, up, left, push};
    static constexpr std::uint8_t rd[4] = {right, push, push, down};
    static constexpr std::uint8_t ru[4] = {push, push, right, up};
    static constexpr std::uint8_t ld[4] = {left, down, push, push};
    switch (mirror) {
    case c::lumirror:
        return lu[d];
    case c::rdmirror:
        return rd[d];
    case c::rumirror:
        return ru[d];
    default:
        return ld[d];
    }
}

void pushmirror(std::string& datafile, std::int16_t p, std::uint8_t d, char mirror,
                hitresult& hit) {
    const auto q = neighbour(p, d);
    if (!q) {
        return;
    }
    const auto there = codeat(datafile, *q);
    if (!there) {
        return; // a short level has no cell there to push onto or redraw
    }
    if (*there == c::floor) {
        setcode(datafile, p, c::floor, hit);
        setcode(datafile, *q, mirror, hit);
    } else if (*there == partnerof(mirror)) {
        setcode(datafile, *q, c::box, hit);
        setcode(datafile, p, c::floor, hit);
    }
    hit.redrawn.add(*q);
}

void pushbox(std::string& datafile, std::int16_t p, std::uint8_t d, hitresult& hit) {
    const auto q = neighbour(p, d);
    if (!q || codeat(datafile, *q) != c::floor) {
        return;
    }
    setcode(datafile, p, c::floor, hit);
    setcode(datafile, *q, c::box, hit);
    hit.redrawn.add(*q);
}

void pushslime(std::string& datafile, std::int16_t p, std::uint8_t d, hitresult& hit) {
    const auto q = neighbour(p, d);
    if (!q) {
        return;
    }
    const auto there = codeat(datafile, *q);
    if (!there) {
        return;
    }
    if (*there == c::floor) {
        setcode(datafile, p, c::floor, hit);
        setcode(datafile, *q, c::slime, hit);
    } else {
        // Slime and whatever it is pushed against both vanish.
        setcode(datafile, *q, c::floor, hit);
        setcode(datafile, p, c::floor, hit);
    }
    hit.redrawn.add(*q);
}

// A path the shot passes along switches to the other path at once; a crossing shot stops.
void path(std::string& datafile, std::int16_t p, bool along, char other, hitresult& hit) {
    if (along) {
        hit.result = outcome::goeson;
        setcode(datafile, p, other, hit);
        hit.redrawn.add(p);
    }
}

} // namespace

// One result, filled in by the tile's rule and returned from one place: this runs for every
// cell a shot enters, so it is kept free of copies.
hitresult hittile(std::string& datafile, std::int16_t p, std::uint8_t d) {
    hitresult hit;
    hit.shotdir = d;
    const auto code = codeat(datafile, p);
    if (!code) {
        hit.result = outcome::badcode;
        return hit;
    }
    const bool vertical = d == up || d == down;
    switch (*code) {
    case c::floor:
        hit.result = outcome::goeson;
        break;
    case c::cannonup:
        setcode(datafile, p, c::cannonright, hit);
        break;
    case c::cannonright:
        setcode(datafile, p, c::cannondown, hit);
        break;
    case c::cannondown:
        setcode(datafile, p, c::cannonleft, hit);
        break;
    case c::cannonleft:
        setcode(datafile, p, c::cannonup, hit);
        break;
    case c::exit:
        setcode(datafile, p, c::exitopen, hit);
        break;
    case c::exitopen:
        hit.result = outcome::won;
        break;
    case c::onepass:
        hit.result = outcome::goeson;
        setcode(datafile, p, c::wall, hit);
        hit.redrawn.add(p);
        break;
    case c::twohitwall:
        setcode(datafile, p, c::onehitwall, hit);
        break;
    case c::onehitwall:
        setcode(datafile, p, c::floor, hit);
        break;
    case c::lumirror:
    case c::rdmirror:
    case c::rumirror:
    case c::ldmirror:
        if (const std::uint8_t turn = mirrorturn(*code, d); turn != push) {
            hit.result = outcome::goeson;
            hit.shotdir = turn;
        } else {
            pushmirror(datafile, p, d, *code, hit);
        }
        break;
    case c::vpath:
        path(datafile, p, vertical, c::hpath, hit);
        break;
    case c::hpath:
        path(datafile, p, !vertical, c::vpath, hit);
        break;
    case c::box:
        pushbox(datafile, p, d, hit);
        break;
    case c::slime:
        pushslime(datafile, p, d, hit);
        break;
    case c::wall:
    case c::hrail:
    case c::vrail:
    case c::cannonrailu:
    case c::cannonraild:
    case c::cannonrailr:
    case c::cannonraill:
        break; // the shot stops and nothing changes
    default:
        hit.result = outcome::badcode;
        break;
    }
    return hit;
}

namespace {

struct rail {
    char code;
    std::uint8_t forward;
    std::uint8_t backward;
    char first; // the cannon looked for first where the run ends
    char second;
};

constexpr rail horizontal{c::hrail, right, left, c::cannonrailu, c::cannonraild};
constexpr rail vertical{c::vrail, down, up, c::cannonraill, c::cannonrailr};

// Walks from index along the rail in direction d. Returns the last cell looked at.
std::int16_t walk(std::string& datafile, std::int16_t index, const rail& r, std::uint8_t d,
                  clickresult& result) {
    std::int16_t p = index;
    while (codeat(datafile, p) == r.code) {
        const auto next = neighbour(p, d);
        if (!next) {
            break;
        }
        p = *next;
        const auto code = codeat(datafile, p);
        if (code == r.first || code == r.second) {
            datafile[static_cast<std::size_t>(p)] = r.code;
            result.redrawn.add(p);
            datafile[static_cast<std::size_t>(index)] = *code;
            result.redrawn.add(index);
            break;
        }
    }
    return p;
}

void railpull(std::string& datafile, std::int16_t index, const rail& r, clickresult& result) {
    result.action = clickresult::kind::railpull;
    walk(datafile, index, r, r.forward, result);
    result.shotpos = walk(datafile, index, r, r.backward, result);
}

} // namespace

std::optional<std::int16_t> firstcannon(const std::string& datafile) {
    for (std::int16_t cell = 0; cell < tiles::cells; ++cell) {
        const auto code = codeat(datafile, cell);
        if (code && firingdirection(*code)) {
            return cell;
        }
    }
    return std::nullopt;
}

clickresult click(std::string& datafile, std::int16_t index) {
    clickresult result;
    result.shotpos = index;
    const auto code = codeat(datafile, index);
    if (!code) {
        return result;
    }
    if (const auto fires = firingdirection(*code)) {
        result.action = clickresult::kind::fire;
        result.shotdir = *fires;
        return result;
    }
    switch (*code) {
    case c::hrail:
        railpull(datafile, index, horizontal, result);
        break;
    case c::vrail:
        railpull(datafile, index, vertical, result);
        break;
    default:
        break;
    }
    return result;
}

} // namespace rules
