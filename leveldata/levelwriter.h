// Writing a level file, the editor's Save: the level string on disk, one byte per cell.
#pragma once

#include <QString>

#include <string_view>

namespace levelfile {

struct writeresult {
    bool ok = false;
    QString error; // the system's reason when !ok
};

// The bytes go first to a hidden file beside the level, named "." + the level's name + "."
// + six letters or digits, which is then renamed over it. So a write that fails or is cut
// short, even by a kill, leaves an older file whole; a write that fails leaves no stray file
// behind, and one cut short by a kill leaves only a hidden one, which the level list never
// shows.
inline constexpr int temporaryextra = 8;
// The longest file name, in bytes, of a level that can be written: the hidden file's name
// must fit in a folder entry of 255 bytes too.
inline constexpr int longestname = 255 - temporaryextra;

// Creates or replaces the file with exactly the bytes of the level string, no line end, and
// only once they are on the disk: a full disk fails the write, and the older file stays.
// Only a regular file is replaced, and it keeps its permissions; anything else under the
// name (a link, a pipe, a device, a folder) fails the write and is left as it is. A missing
// folder is not created: the write fails.
writeresult writelevel(const QString& path, std::string_view level);

} // namespace levelfile
