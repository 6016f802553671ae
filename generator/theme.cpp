#include "theme.h"

#include "tiles.h"

#include <algorithm>

namespace generator {

namespace c = tiles::code;

namespace {

// The codes a random theme draws from, a mirror of each kind among them. Its first code is
// one that can be spent or stuck for good (a box in a corner, a wall broken, a one-pass
// closed, slime gone, a mirror pushed on): a level built only of what can be turned back, as
// fixed cannons, paths and rail pulls can, has no board from which the win is lost.
constexpr std::string_view drawable = "8abcdefghklmnos";
constexpr std::string_view spendable = "8abcdefos";

} // namespace

void theme::add(char code) {
    if (code >= c::cannonup && code <= c::cannonleft) {
        return; // every room may hold fixed cannons
    }
    if (code == c::exitopen) {
        openexit = true;
        return;
    }
    std::string choice(1, code);
    if (code == c::hrail) {
        choice = {c::cannonrailu, c::cannonraild};
    } else if (code == c::vrail) {
        choice = {c::cannonrailr, c::cannonraill};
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
            text += n[0] == c::cannonrailu ? c::hrail : c::vrail;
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
        if (code == c::floor || code == c::wall || code == c::exit) {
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
    t.add(spendable[std::size_t(r.below(int(spendable.size())))]);
    if (r.permille(500)) {
        t.add(drawable[std::size_t(r.below(int(drawable.size())))]);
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
        switch (code) {
        case c::floor:
        case c::wall:
        case c::exit:
        case c::cannonup:
        case c::cannonright:
        case c::cannondown:
        case c::cannonleft:
        case c::hrail:
        case c::vrail:
            continue;
        default:
            if (codes.find(code) == std::string::npos) {
                codes += code;
            }
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace generator
