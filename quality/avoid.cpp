#include "avoid.h"

#include "shotpath.h"
#include "tiles.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace quality {

avoiding winavoiding(std::string_view level, char code, int par, long maxboards) {
    std::unordered_set<std::string> seen{std::string(level.substr(0, tiles::cellcount))};
    std::vector<std::string> layer{*seen.begin()}, next;
    rules::flight shot;
    std::vector<std::int16_t> changed;
    shotpath path;
    const auto meets = [&] {
        return std::any_of(path.entered.begin(), path.entered.end(),
                           [&](const shotpath::entry& e) { return e.code == code; });
    };
    for (int depth = 0; depth < par && !layer.empty(); ++depth) {
        next.clear();
        for (const std::string& board : layer) {
            for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
                if (!rules::takesclick(board[std::size_t(cell)])) {
                    continue;
                }
                std::string after = board;
                changed.clear();
                path.entered.clear();
                const rules::playresult played = rules::play(after, cell, shot, changed, path);
                if (meets() || played.what == rules::playresult::kind::badcode) {
                    continue;
                }
                if (played.what == rules::playresult::kind::won) {
                    return avoiding::possible;
                }
                if (after == board || seen.count(after) != 0) {
                    continue;
                }
                if (long(seen.size()) >= maxboards) {
                    return avoiding::gaveup;
                }
                seen.insert(after);
                next.push_back(std::move(after));
            }
        }
        layer.swap(next);
    }
    return avoiding::never;
}

} // namespace quality
