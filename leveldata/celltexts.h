// How the windows name a cell to the player, and what they say of a cell the search could not
// go past, for the game's hint and the editor's Check alike.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A cell as the player counts it: "row R, column C", both from 1.
QString cellname(std::int16_t cell);

// What a search that met a code that is no tile code says of it: which cell, and what it
// holds, or that the level ends before it (no code).
QString badcellmessage(std::int16_t cell, std::optional<char> code);

// What a search that met a change its board packing had no room for says of it: it gives no
// answer rather than a wrong one.
QString unforeseenmessage(std::int16_t cell, char code);
