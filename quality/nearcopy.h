// Whether one level is another again in another place: the best shift of one board over the
// other, and how many pieces it lays on a piece of the same code.
#pragma once

#include <string_view>

namespace quality {

struct overlay {
    int shared = 0;  // pieces on a piece of the same code, fixed cannons one code
    int smaller = 0; // the pieces of the level with fewer of them
    int rows = 0;    // the shift: rows down and columns right that the first level moves
    int columns = 0;
};

// Of two levels of 400 tile codes, the shift that lays the most pieces of the first on pieces
// of the second; of equal ones the first found, rows then columns from the most up and left.
overlay bestshift(std::string_view a, std::string_view b);

// Two levels are near-copies when the pieces shared under the best shift make up at least two
// thirds of the smaller level's pieces, and it has at least 4.
bool nearcopies(const overlay& o);

} // namespace quality
