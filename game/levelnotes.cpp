#include "levelnotes.h"

std::optional<levelnote> levelnoteof(std::string_view) {
    // The level set's table is not read yet: no level has a title or a par.
    return std::nullopt;
}
