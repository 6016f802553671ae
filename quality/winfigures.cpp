#include "winfigures.h"

#include "shotpath.h"
#include "tilequestions.h"

#include <algorithm>
#include <vector>

namespace quality {

namespace is = tilequestion;

clickclass classof(std::string_view before, std::string_view after, bool railpull) {
    if (railpull) {
        return clickclass::railpull;
    }
    using rules::action;
    bool flipped = false;
    std::vector<action> rest; // what befell the cells changed, less those changed on the way
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t p = 0; p < n; ++p) {
        const char was = before[p], now = after[p];
        if (was == now || is::closedontheway(was, now)) {
            continue;
        }
        if (is::flippedontheway(was, now)) {
            flipped = true;
            continue;
        }
        rest.push_back(is::turned(was, now) ? action::turncannon : is::kindof(was));
    }
    const auto any = [&](std::initializer_list<action> kinds) {
        return std::any_of(rest.begin(), rest.end(), [&](action a) {
            return std::find(kinds.begin(), kinds.end(), a) != kinds.end();
        });
    };
    if (any({action::openexit})) {
        return clickclass::exitopened;
    }
    if (any({action::pushslime, action::wipeslime})) {
        return clickclass::slime;
    }
    if (any({action::pushmirror, action::joinmirrors})) {
        return clickclass::mirror;
    }
    if (any({action::pushbox})) {
        return clickclass::box;
    }
    if (any({action::crackwall})) {
        return clickclass::cracked;
    }
    if (rest.size() == 1 && rest[0] == action::turncannon) {
        return clickclass::turned;
    }
    if (rest.empty() && flipped) {
        return clickclass::pathsonly;
    }
    return clickclass::other;
}

bool turnonly(std::string_view before, std::string_view after) {
    int turned = 0;
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t p = 0; p < n; ++p) {
        const char was = before[p], now = after[p];
        if (was == now || is::closedontheway(was, now)) {
            continue;
        }
        if (!is::turned(was, now)) {
            return false;
        }
        ++turned;
    }
    return turned == 1;
}

winfigures figuresofwin(std::string_view level, std::span<const std::int16_t> win) {
    winfigures out;
    std::string board(level.substr(0, tiles::cellcount));
    std::string before;
    rules::flight shot;
    std::vector<std::int16_t> changed;
    shotpath path;
    std::string letters, classes;
    std::vector<std::int16_t> named; // the cells of the opening, in order of first use
    int run = 0;
    for (const std::int16_t click : win) {
        if (click < 0 || click >= tiles::cellcount || std::size_t(click) >= board.size()) {
            break;
        }
        before = board;
        changed.clear();
        path.entered.clear();
        const rules::playresult result = rules::play(board, click, shot, changed, path);
        if (result.what == rules::playresult::kind::badcode) {
            break;
        }
        for (const std::int16_t p : changed) {
            out.touched.set(std::size_t(p));
        }
        for (const shotpath::entry& e : path.entered) {
            out.touched.set(std::size_t(e.cell));
        }
        const bool only = turnonly(before, board);
        out.turnonly += only ? 1 : 0;
        run = only ? run + 1 : 0;
        out.turnrun = std::max(out.turnrun, run);
        if (letters.size() < openingclicks) {
            const auto at =
                std::size_t(std::find(named.begin(), named.end(), click) - named.begin());
            if (at == named.size()) {
                named.push_back(click);
            }
            letters += char('A' + at);
            const bool pulled = result.what == rules::playresult::kind::played &&
                                is::rail(before[std::size_t(click)]);
            classes += char(classof(before, board, pulled));
        }
        if (result.what == rules::playresult::kind::won) {
            break;
        }
    }
    out.turnshare = win.empty() ? 0 : double(out.turnonly) / double(win.size());
    out.opening = letters.empty() ? std::string() : letters + "/" + classes;
    return out;
}

} // namespace quality
