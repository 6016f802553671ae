#include "winfigures.h"

#include "play.h"
#include "tilequestions.h"

#include <algorithm>
#include <vector>

namespace quality {

namespace is = tilequestion;

clickclass classof(std::string_view before, std::string_view after, bool railpull) {
    if (railpull) {
        return clickclass::railpull;
    }
    bool flipped = false;
    std::vector<std::size_t> rest; // the cells changed, less those changed on the way
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t p = 0; p < n; ++p) {
        const char was = before[p], is = after[p];
        if (was == is || is::onepassclosed(was, is)) {
            continue;
        }
        if (is::pathflipped(was, is)) {
            flipped = true;
            continue;
        }
        rest.push_back(p);
    }
    const auto any = [&](auto test) {
        return std::any_of(rest.begin(), rest.end(), [&](std::size_t p) { return test(p); });
    };
    if (any([&](std::size_t p) { return is::exitopened(before[p], after[p]); })) {
        return clickclass::exitopened;
    }
    if (any([&](std::size_t p) { return before[p] == tiles::code::slime; })) {
        return clickclass::slime;
    }
    if (any([&](std::size_t p) { return is::mirror(before[p]); })) {
        return clickclass::mirror;
    }
    if (any([&](std::size_t p) { return before[p] == tiles::code::box; })) {
        return clickclass::box;
    }
    if (any([&](std::size_t p) { return is::breakable(before[p]); })) {
        return clickclass::cracked;
    }
    if (rest.size() == 1 && is::fixedcannon(before[rest[0]]) && is::fixedcannon(after[rest[0]])) {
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
        const char was = before[p], is = after[p];
        if (was == is || is::onepassclosed(was, is)) {
            continue;
        }
        if (!is::fixedcannon(was) || !is::fixedcannon(is)) {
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
    std::vector<rules::entry> entered;
    std::string letters, classes;
    std::vector<std::int16_t> named; // the cells of the opening, in order of first use
    int run = 0;
    for (const std::int16_t click : win) {
        if (click < 0 || click >= tiles::cellcount || std::size_t(click) >= board.size()) {
            break;
        }
        before = board;
        changed.clear();
        entered.clear();
        const rules::playresult result = rules::play(board, click, shot, changed, entered);
        if (result.what == rules::playresult::kind::badcode) {
            break;
        }
        for (const std::int16_t p : changed) {
            out.touched.set(std::size_t(p));
        }
        for (const rules::entry& e : entered) {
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
