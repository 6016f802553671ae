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

// One rule of the rule book applied to the tile in p, which the shot entered moving in d.
[[gnu::always_inline]] inline hitresult apply(std::string& datafile, std::int16_t p, std::uint8_t d,
                                              char tile, const hitrule& rule) {
    hitresult hit;
    hit.result = rule.result;
    hit.shotdir = rule.shotdir;
    if (rule.becomes != 0) {
        datafile[std::size_t(p)] = rule.becomes;
        hit.changed = true;
        if (rule.result == outcome::goeson) {
            hit.redrawn = p; // the shot passes: the tile shows its new picture at once
        }
    } else if (rule.pushed) {
        pushon(datafile, p, d, tile, hit);
    }
    return hit;
}

// The rule book's hit of one tile code, with everything the book says of that code folded in
// at compile time: a shot flies through hundreds of cells, and each cell's tile, once the
// processor has guessed it, then costs no lookups it does not need. What is the same from
// every side is a constant, and a tile that turns no shot leaves the direction as it was.
template <char tile>
[[gnu::always_inline]] inline hitresult hitof(std::string& datafile, std::int16_t p,
                                              std::uint8_t d) {
    constexpr const std::array<hitrule, 4>& each = hits[static_cast<unsigned char>(tile)];
    constexpr auto alike = [](auto field) {
        return field(each[0]) == field(each[1]) && field(each[0]) == field(each[2]) &&
               field(each[0]) == field(each[3]);
    };
    constexpr bool sameresult = alike([](const hitrule& r) { return r.result; });
    constexpr bool samebecomes = alike([](const hitrule& r) { return r.becomes; });
    constexpr bool samepushed = alike([](const hitrule& r) { return r.pushed; });
    constexpr bool turns = each[0].shotdir != 0 || each[1].shotdir != 1 || each[2].shotdir != 2 ||
                           each[3].shotdir != 3;
    const hitrule& rule = each[d];
    return apply(datafile, p, d, tile,
                 {sameresult ? each[0].result : rule.result,
                  samebecomes ? each[0].becomes : rule.becomes, turns ? rule.shotdir : d,
                  samepushed ? each[0].pushed : rule.pushed});
}

// Any other character, the rule book read as it runs.
[[gnu::noinline]] hitresult hitofany(std::string& datafile, std::int16_t p, std::uint8_t d,
                                     char code) {
    return apply(datafile, p, d, code, hits[static_cast<unsigned char>(code)][d]);
}

} // namespace

hitresult hittile(std::string& datafile, std::int16_t p, std::uint8_t d) {
    const auto code = codeat(datafile, p);
    if (!code) {
        hitresult hit;
        hit.result = outcome::badcode;
        hit.shotdir = d;
        return hit;
    }
    d &= 3;
    // One case for each tile code, so that the processor guesses the tile, not a table; what
    // each tile does comes from the rule book all the same, and any other character too.
    namespace c = tiles::code;
    switch (*code) {
    case c::floor:
        return hitof<c::floor>(datafile, p, d);
    case c::wall:
        return hitof<c::wall>(datafile, p, d);
    case c::cannonup:
        return hitof<c::cannonup>(datafile, p, d);
    case c::cannonright:
        return hitof<c::cannonright>(datafile, p, d);
    case c::cannondown:
        return hitof<c::cannondown>(datafile, p, d);
    case c::cannonleft:
        return hitof<c::cannonleft>(datafile, p, d);
    case c::exit:
        return hitof<c::exit>(datafile, p, d);
    case c::exitopen:
        return hitof<c::exitopen>(datafile, p, d);
    case c::onepass:
        return hitof<c::onepass>(datafile, p, d);
    case c::twohitwall:
        return hitof<c::twohitwall>(datafile, p, d);
    case c::onehitwall:
        return hitof<c::onehitwall>(datafile, p, d);
    case c::lumirror:
        return hitof<c::lumirror>(datafile, p, d);
    case c::rdmirror:
        return hitof<c::rdmirror>(datafile, p, d);
    case c::rumirror:
        return hitof<c::rumirror>(datafile, p, d);
    case c::ldmirror:
        return hitof<c::ldmirror>(datafile, p, d);
    case c::vpath:
        return hitof<c::vpath>(datafile, p, d);
    case c::hpath:
        return hitof<c::hpath>(datafile, p, d);
    case c::hrail:
        return hitof<c::hrail>(datafile, p, d);
    case c::vrail:
        return hitof<c::vrail>(datafile, p, d);
    case c::cannonrailu:
        return hitof<c::cannonrailu>(datafile, p, d);
    case c::cannonraild:
        return hitof<c::cannonraild>(datafile, p, d);
    case c::cannonrailr:
        return hitof<c::cannonrailr>(datafile, p, d);
    case c::cannonraill:
        return hitof<c::cannonraill>(datafile, p, d);
    case c::box:
        return hitof<c::box>(datafile, p, d);
    case c::slime:
        return hitof<c::slime>(datafile, p, d);
    default:
        return hitofany(datafile, p, d, *code);
    }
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

std::optional<std::int16_t> firstcannon(const std::string& datafile) {
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        const auto code = codeat(datafile, cell);
        if (code && firedirection(*code) != nodirection) {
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
    if (const std::uint8_t d = firedirection(*code); d != nodirection) {
        result.action = clickresult::kind::fire;
        result.shotdir = d;
    } else if (const rail* r = railof(*code)) {
        railpull(datafile, index, *r, result);
    }
    return result;
}

} // namespace rules
