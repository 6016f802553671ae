#include "minimise.h"

#include "rulebook.h"
#include "tiles.h"

#include <algorithm>

namespace generator {

namespace c = tiles::code;

namespace {

// The cells worth trying, in cell order: the pieces and the rails of the room.
std::vector<std::int16_t> trimmable(const candidate& x) {
    std::vector<std::int16_t> cells;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        const char code = x.board[std::size_t(cell)];
        if (x.shape.inside[std::size_t(cell)] && rules::ispiece(code)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace

bool trim(candidate& x, int par, const limits& lim) {
    // A piece may be needed only because of another that goes later, so the cells are tried
    // round and round, in cell order, until each left has been tried since the last change.
    // Each change takes a piece away, so this ends.
    std::vector<std::int16_t> cells = trimmable(x);
    std::size_t unchanged = 0; // cells tried in a row since the last change
    for (std::size_t at = 0; !cells.empty() && unchanged < cells.size();) {
        const std::int16_t cell = cells[at];
        const char was = x.board[std::size_t(cell)];
        bool replaced = false;
        for (const char by : {c::floor, c::wall}) {
            if (rules::israil(was) && by == c::wall) {
                break;
            }
            x.board[std::size_t(cell)] = by;
            if (!x.about.metby(x.board)) {
                break;
            }
            const quality::probe p = fewestclicks(x.board, par, lim);
            if (cancelled(lim)) {
                x.board[std::size_t(cell)] = was;
                return false;
            }
            if (p.what == quality::probe::kind::won && p.par == par) {
                replaced = true;
                break;
            }
        }
        if (replaced) {
            cells.erase(cells.begin() + std::ptrdiff_t(at));
            unchanged = 0;
        } else {
            x.board[std::size_t(cell)] = was;
            ++at;
            ++unchanged;
        }
        if (at >= cells.size()) {
            at = 0;
        }
    }
    // A rail no cannon rides takes no click, and stops a shot as a wall does: it becomes one.
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        if (!rules::israil(x.board[std::size_t(cell)])) {
            continue;
        }
        const std::vector<std::int16_t> group = railgroup(x.board, cell);
        if (std::none_of(group.begin(), group.end(), [&](std::int16_t at) {
                return rules::israilcannon(x.board[std::size_t(at)]);
            })) {
            for (const std::int16_t at : group) {
                x.board[std::size_t(at)] = c::wall;
            }
        }
    }
    return true;
}

bool minimise(candidate& x, judgement& j, int parmin, int parmax, const limits& lim) {
    for (const std::int16_t cell : trimmable(x)) {
        const char was = x.board[std::size_t(cell)];
        x.board[std::size_t(cell)] = c::floor;
        // A probe first: most removals lose the win or leave too short a one, and a probe
        // costs far less than the figures.
        const bool met = x.about.metby(x.board);
        const quality::probe p = met ? fewestclicks(x.board, parmax, lim) : quality::probe{};
        if (met && cancelled(lim)) {
            x.board[std::size_t(cell)] = was;
            return false;
        }
        if (p.what == quality::probe::kind::won && p.par >= parmin) {
            judgement fewer = judge(x, lim);
            if (cancelled(lim)) {
                x.board[std::size_t(cell)] = was;
                return false;
            }
            const int par = fewer.f.par.value_or(0);
            if (fewer.gated() && par >= parmin && par <= parmax) {
                j = std::move(fewer);
                continue;
            }
        }
        x.board[std::size_t(cell)] = was;
    }
    return true;
}

} // namespace generator
