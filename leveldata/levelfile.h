// Level files: the level string on disk, one byte per cell, nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace levelfile {

inline constexpr const char* folder = "levels";
inline constexpr const char* firstlevel = "levels/LEVEL1.dat";

struct readresult {
    bool ok = false;
    std::string level; // the file's bytes with every '/' removed
    std::string error; // the system's reason when !ok
};

// A level is 400 bytes, but a path may name a device or a pipe that never ends: a file
// longer than this is refused ("File too large") rather than read until memory runs out.
inline constexpr std::size_t largestfile = std::size_t(16) << 20;

// Reads the whole file as bytes; '/' is the only character removed. Line ends and any
// other byte stay and take up a cell. Nothing is checked here: codes are judged one
// cell at a time when the board is drawn.
readresult readlevel(const std::string& path);

// The order of the level list: byte by byte, except that a run of digits counts as the
// number it spells, as desktop file lists do, so that LEVEL2 comes before LEVEL10.
bool listedbefore(std::string_view a, std::string_view b);

struct listresult {
    bool ok = false;
    std::vector<std::string> names; // bare names of the files in the folder, in list order
    std::string error;
};

// The files of a folder, of any name and extension; folders and hidden files are not listed.
listresult listlevels(const std::string& folderpath = folder);

} // namespace levelfile
