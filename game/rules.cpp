#include "rules.h"

namespace rules {

using tiles::codeat;

namespace {

// The tile p is pushed one cell on, in direction d, by the rule book's push.
void pushon(std::string& datafile, std::int16_t p, std::uint8_t d, char tile, hitresult& hit) {
    const std::int16_t q = neighbours[std::size_t(p)][d];
    if (q < 0) {
        return; // nothing is pushed off the board
    }
    const auto there = codeat(datafile, q);
    if (!there) {
        return; // a short level has no cell there to push onto or redraw
    }
    const pushrule moved = push(tile, *there);
    if (moved.from != tile) {
        datafile[std::size_t(p)] = moved.from;
        hit.changed = true;
    }
    if (moved.onto != *there) {
        datafile[std::size_t(q)] = moved.onto;
        hit.changedahead = true;
    }
    if (moved.redraws) {
        hit.redrawn = q;
    }
}

} // namespace

hitresult hittile(std::string& datafile, std::int16_t p, std::uint8_t d) {
    hitresult hit;
    hit.shotdir = d;
    const auto code = codeat(datafile, p);
    if (!code) {
        hit.result = outcome::badcode;
        return hit;
    }
    const hitrule& rule = hits[static_cast<unsigned char>(*code)][d & 3];
    hit.result = rule.result;
    hit.shotdir = rule.shotdir;
    if (rule.becomes) {
        datafile[std::size_t(p)] = rule.becomes;
        hit.changed = true;
        if (rule.result == outcome::goeson) {
            hit.redrawn = p; // the shot passes: the tile shows its new picture at once
        }
    } else if (rule.pushed) {
        pushon(datafile, p, d & 3, *code, hit);
    }
    return hit;
}

namespace {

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

clickresult click(std::string& datafile, std::int16_t index) {
    clickresult result;
    result.shotpos = index;
    const auto code = codeat(datafile, index);
    if (!code) {
        return result;
    }
    if (const std::uint8_t d = firedirection(*code); d != nodirection) {
        result.action = clickresult::kind::fire;
        result.shotdir = d;
    } else if (const rail* r = railof(*code)) {
        railpull(datafile, index, *r, result);
    }
    return result;
}

} // namespace rules
