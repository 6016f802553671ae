// How the windows name a tile and a cell to the player, and what they say of a cell the search
// could not go past, for the game's hint and the editor's Check alike.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A tile as the player knows it, for the tile in slot (0 to 24) of the tile catalogue: the
// names of the README's tile guide, such as "one-pass" or "mirror, left and up".
QString tilename(int slot);

// A cell as the player counts it: "row R, column C", both from 1.
QString cellname(std::int16_t cell);

// What a search that met a code that is no tile code says of it: which cell, and what it
// holds, or that the level ends before it (no code).
QString badcellmessage(std::int16_t cell, std::optional<char> code);

// What a search that met a change its board packing had no room for says of it: it gives no
// answer rather than a wrong one.
QString unforeseenmessage(std::int16_t cell, char code);
