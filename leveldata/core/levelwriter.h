// Writing a level file, for every program that writes one (the editor's Save, the generator's
// files): the level string on disk, one byte per cell.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace levelfile {

struct writeresult {
    bool ok = false;
    int code = 0;      // the system's error number when !ok, 0 for a reason of its own
    std::string error; // the system's reason when !ok
};

// The bytes go first to a hidden file beside the level, named "." + the level's name + "."
// + six letters or digits, which is then renamed over it. So a write that fails or is cut
// short, even by a kill, leaves an older file whole; a write that fails leaves no stray file
// behind, and one cut short by a kill leaves only a hidden one, which the level list never
// shows, and which a later save of the same name removes once it is old.
inline constexpr int temporaryextra = 8;
// The longest file name, in bytes, of a level that can be written: the hidden file's name
// must fit in a folder entry of 255 bytes too.
inline constexpr int longestname = 255 - temporaryextra;
// A hidden file of a level's name older than this is left by a save that was killed: no save
// takes that long, so it is removed. A younger one may be a save under way.
inline constexpr std::chrono::minutes staletemporary{10};

// What a write does with a file that is there under the name.
enum class existing {
    replace, // a regular file is replaced, anything else fails the write
    keep,    // whatever is there stays, and the write fails with EEXIST ("File exists")
};

// Creates or replaces the file with exactly the bytes of the level string, no line end, and
// only once they are on the disk: a full disk fails the write, and the older file stays.
// Only a regular file is replaced, and it keeps its permissions; anything else under the
// name (a link, a pipe, a device, a folder) fails the write and is left as it is. A missing
// folder is not created: the write fails. Before it writes, it removes the stale hidden files
// of saves of this name that were killed.
writeresult writelevel(const std::string& path, std::string_view level,
                       existing there = existing::replace);

} // namespace levelfile
