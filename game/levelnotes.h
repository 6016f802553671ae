// What the level set's table tells of a level file beside its board: its title and par.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

struct levelnote {
    QString title;          // empty when the table gives none
    std::optional<int> par; // the fewest clicks that win it, when the table gives them
};

// The note of the level file of this bare name in levels/; nothing when the table names it
// not.
std::optional<levelnote> levelnoteof(std::string_view filename);
