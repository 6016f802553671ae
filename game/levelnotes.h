// What the level set's table, levelset.tsv beside levels/, tells of a level file beside its
// board: its title and par.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct levelnote {
    QString title;
    std::optional<int> par;
};

class levelnotes {
public:
    // The table as it is now. Without a table, or with one that cannot be read whole, no
    // level has a note: the levels play all the same.
    static levelnotes read();

    // The note of the level file of this bare name in levels/; nothing when the table names
    // it not.
    std::optional<levelnote> of(std::string_view filename) const;

private:
    std::map<std::string, levelnote, std::less<>> notes;
};
