#include "levelfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace levelfile {

namespace {

struct fileclose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using fileptr = std::unique_ptr<std::FILE, fileclose>;

std::string reason(int err) {
    return std::strerror(err);
}

} // namespace

readresult readlevel(const std::string& path) {
    readresult result;
    errno = 0;
    fileptr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.error = reason(errno);
        return result;
    }
    char buffer[4096];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        result.level.append(buffer, got);
        if (got < sizeof buffer) {
            break;
        }
    }
    // A folder opens on Linux but fails on the first read (EISDIR).
    if (std::ferror(file.get())) {
        result.error = reason(errno);
        result.level.clear();
        return result;
    }
    std::erase(result.level, '/');
    result.ok = true;
    return result;
}

listresult listlevels(const std::string& folderpath) {
    namespace fs = std::filesystem;
    listresult result;
    std::error_code ec;
    fs::directory_iterator it(folderpath, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeerror;
        // Hidden files (a leading dot) stay hidden, as in the desktop's own file lists.
        std::string name = it->path().filename().string();
        if (it->is_regular_file(typeerror) && !name.starts_with('.')) {
            result.names.push_back(std::move(name));
        }
    }
    if (ec) {
        result.error = ec.message();
        result.names.clear();
        return result;
    }
    std::sort(result.names.begin(), result.names.end());
    result.ok = true;
    return result;
}

} // namespace levelfile
