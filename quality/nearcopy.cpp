#include "nearcopy.h"

#include "tilequestions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quality {

namespace {

struct piece {
    int row, column;
    char code;
};

std::vector<piece> piecesof(std::string_view level) {
    std::vector<piece> pieces;
    for (int p = 0; p < tiles::cellcount; ++p) {
        const char code = level[std::size_t(p)];
        if (tilequestion::piece(code)) {
            pieces.push_back({tiles::rowof(p), tiles::columnof(p), tilequestion::likeness(code)});
        }
    }
    return pieces;
}

} // namespace

overlay bestshift(std::string_view a, std::string_view b) {
    const std::vector<piece> first = piecesof(a), second = piecesof(b);
    // By shift: the pairs of pieces of one code that it lays on each other. A piece of the
    // first meets one cell of the second under a shift, so the pairs are the pieces shared.
    constexpr int span = 2 * tiles::rows - 1;
    std::array<std::array<int, 2 * tiles::columns - 1>, span> count{};
    for (const piece& x : first) {
        for (const piece& y : second) {
            if (x.code == y.code) {
                ++count[std::size_t(y.row - x.row + tiles::rows - 1)]
                       [std::size_t(y.column - x.column + tiles::columns - 1)];
            }
        }
    }
    overlay best;
    best.smaller = int(std::min(first.size(), second.size()));
    for (int r = 0; r < span; ++r) {
        for (int k = 0; k < 2 * tiles::columns - 1; ++k) {
            if (count[std::size_t(r)][std::size_t(k)] > best.shared) {
                best.shared = count[std::size_t(r)][std::size_t(k)];
                best.rows = r - (tiles::rows - 1);
                best.columns = k - (tiles::columns - 1);
            }
        }
    }
    return best;
}

bool nearcopies(const overlay& o) {
    return o.smaller >= 4 && 3 * o.shared >= 2 * o.smaller;
}

} // namespace quality
