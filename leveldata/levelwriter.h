// Writing a level file, the editor's Save: the level string on disk, one byte per cell.
#pragma once

#include <QString>

#include <string_view>

namespace levelfile {

struct writeresult {
    bool ok = false;
    QString error; // the system's reason when !ok
};

// Creates or replaces the file with exactly the bytes of the level string, no line end.
// The bytes go to a file beside it that is then renamed over it, so a write that fails or
// is cut short leaves an older file whole and no stray file behind. A missing folder is
// not created: the write fails.
writeresult writelevel(const QString& path, std::string_view level);

} // namespace levelfile
