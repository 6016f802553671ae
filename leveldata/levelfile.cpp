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

bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits at the start of s, without its leading zeros.
std::string_view digitrun(std::string_view s, std::size_t& length) {
    length = 0;
    while (length < s.size() && isdigit(s[length])) {
        ++length;
    }
    std::string_view run = s.substr(0, length);
    while (run.size() > 1 && run.front() == '0') {
        run.remove_prefix(1);
    }
    return run;
}

} // namespace

bool listedbefore(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (isdigit(a.front()) && isdigit(b.front())) {
            std::size_t alength = 0;
            std::size_t blength = 0;
            const std::string_view anumber = digitrun(a, alength);
            const std::string_view bnumber = digitrun(b, blength);
            if (anumber.size() != bnumber.size()) {
                return anumber.size() < bnumber.size();
            }
            if (anumber != bnumber) {
                return anumber < bnumber;
            }
            if (alength != blength) {
                return alength < blength; // the same number: fewer leading zeros first
            }
            a.remove_prefix(alength);
            b.remove_prefix(blength);
            continue;
        }
        if (a.front() != b.front()) {
            return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
        }
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    return a.size() < b.size();
}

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
        if (result.level.size() > largestfile) {
            result.error = reason(EFBIG);
            result.level.clear();
            result.level.shrink_to_fit();
            return result;
        }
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
    std::sort(result.names.begin(), result.names.end(),
              [](const std::string& a, const std::string& b) { return listedbefore(a, b); });
    result.ok = true;
    return result;
}

} // namespace levelfile
