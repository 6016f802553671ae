#include "theme.h"

#include "rulebook.h"
#include "tiles.h"

#include <algorithm>

namespace generator {

namespace c = tiles::code;

namespace {

// Whether a theme can be about a code: any piece but a rail (which stands for its cannons),
// an exit or a fixed cannon, which every room may hold.
bool themed(char code) {
    return rules::ispiecebutrail(code) && !rules::isexit(code) && !rules::isfixedcannon(code);
}

// Of the codes a theme can be about, in the catalogue's order, those that pass.
std::string themecodes(bool (*passes)(char)) {
    std::string codes;
    for (const tiles::tile& t : tiles::catalogue) {
        if (themed(t.code) && passes(t.code)) {
            codes += t.code;
        }
    }
    return codes;
}

// The codes a random theme draws from, a mirror of each kind among them. Its first code is
// one that can be spent or stuck for good (a box in a corner, a wall broken, a one-pass
// closed, slime gone, a mirror pushed on): a level built only of what can be turned back, as
// fixed cannons, paths and rail pulls can, has no board from which the win is lost.
const std::string& drawable() {
    static const std::string codes = themecodes([](char) { return true; });
    return codes;
}
const std::string& spendable() {
    static const std::string codes = themecodes(rules::isspendable);
    return codes;
}

} // namespace

std::string theme::fixedcannons() {
    std::string codes;
    for (std::uint8_t d = 0; d < 4; ++d) {
        codes += rules::fixedcannon(d);
    }
    return codes;
}

void theme::add(char code) {
    if (rules::isfixedcannon(code)) {
        return; // every room may hold fixed cannons
    }
    if (code == c::exitopen) {
        openexit = true;
        return;
    }
    std::string choice(1, code);
    if (const rules::rail* r = rules::railof(code)) {
        const auto cannons = rules::railcannons(*r);
        choice.assign(cannons.begin(), cannons.end());
    }
    if (std::find(needs.begin(), needs.end(), choice) == needs.end()) {
        needs.push_back(choice);
    }
}

void theme::finish() {
    std::sort(needs.begin(), needs.end());
    text = openexit ? "7" : "";
    for (const std::string& n : needs) {
        // A rail stands for its two cannons, and is named as the rail.
        if (n.size() == 2) {
            text += rules::ridden(n[0])->code;
        } else {
            text += n;
        }
        for (const char code : n) {
            if (pieces.find(code) == std::string::npos) {
                pieces += code;
            }
        }
    }
    std::sort(text.begin(), text.end());
}

std::optional<theme> theme::parse(std::string_view codes, std::string& error) {
    theme t;
    t.chosen = true;
    for (const char code : codes) {
        if (!tiles::istilecode(code)) {
            error = std::string("'") + code + "' is no tile code";
            return std::nullopt;
        }
        if (!rules::ispiece(code) || code == c::exit) {
            error = std::string("'") + code + "' is in every room: a theme names the pieces";
            return std::nullopt;
        }
        t.add(code);
    }
    t.finish();
    return t;
}

theme theme::drawn(rng& r) {
    theme t;
    t.chosen = true;
    t.add(spendable()[std::size_t(r.below(int(spendable().size())))]);
    if (r.permille(500)) {
        t.add(drawable()[std::size_t(r.below(int(drawable().size())))]);
    }
    // Now and then a room whose exit is open from the start.
    if (r.permille(80)) {
        t.add(c::exitopen);
    }
    t.finish();
    return t;
}

bool theme::metby(std::string_view board) const {
    return unmet(board).empty();
}

std::vector<std::string> theme::unmet(std::string_view board) const {
    std::vector<std::string> missing;
    for (const std::string& n : needs) {
        if (board.find_first_of(n) == std::string_view::npos) {
            missing.push_back(n);
        }
    }
    if (openexit && board.find(c::exitopen) == std::string_view::npos) {
        missing.push_back(std::string(1, c::exitopen));
    }
    return missing;
}

std::string themeof(std::string_view board) {
    std::string codes;
    for (const char code : board) {
        const bool everyroom = !rules::ispiece(code) || code == c::exit ||
                               rules::isfixedcannon(code) || rules::israil(code);
        if (!everyroom && codes.find(code) == std::string::npos) {
            codes += code;
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace generator
