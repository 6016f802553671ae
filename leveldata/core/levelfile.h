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
    std::string level; // the file's bytes (readlevel: with every '/' removed)
    std::string error; // the system's reason when !ok
};

// A level is 400 bytes, but a path may name a device or a pipe that never ends: a file
// longer than this is refused ("File too large") rather than read until memory runs out.
inline constexpr std::size_t largestfile = std::size_t(16) << 20;

// Reads the whole file as bytes; '/' is the only character removed. Line ends and any
// other byte stay and take up a cell. Nothing is checked here: codes are judged one
// cell at a time when the board is drawn. Only a regular file is read (see openregular).
readresult readlevel(const std::string& path);

// The same, every byte kept ('/' too): for the other files beside the levels.
readresult readbytes(const std::string& path);

// Opens a file for reading without ever waiting: a named pipe or a device under a level's or
// a picture's name would hold the program in open() or in its reads for good. Anything but a
// regular file, links followed, is closed again and refused ("Is a named pipe, not a regular
// file"). Returns the open descriptor, or -1 with the reason in error.
int openregular(const std::string& path, std::string& error);

// What a name in a folder is itself, its last link not followed: the editor's Save replaces
// only a regular file, and never what a link points to.
enum class filekind { none, regular, link, folder, pipe, device, socket };
struct entry {
    filekind kind = filekind::none;
    unsigned permissions = 0; // a regular file's permission bits
    std::string error;        // why the name could not be looked at; none is no error
};
entry entryat(const std::string& path);

// The kind in a sentence: "a symbolic link", "a named pipe", ...
std::string_view described(filekind kind);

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
