#include "levelfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace levelfile {

namespace {

std::string reason(int err) {
    return std::strerror(err);
}

filekind kindof(mode_t mode) {
    if (S_ISREG(mode)) {
        return filekind::regular;
    }
    if (S_ISLNK(mode)) {
        return filekind::link;
    }
    if (S_ISDIR(mode)) {
        return filekind::folder;
    }
    if (S_ISFIFO(mode)) {
        return filekind::pipe;
    }
    if (S_ISSOCK(mode)) {
        return filekind::socket;
    }
    return filekind::device;
}

// Closes the descriptor it holds when it goes.
class descriptor {
public:
    explicit descriptor(int fd) : fd(fd) {}
    ~descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int get() const { return fd; }

private:
    int fd;
};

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

std::string_view described(filekind kind) {
    switch (kind) {
    case filekind::none:
        return "nothing";
    case filekind::regular:
        return "a regular file";
    case filekind::link:
        return "a symbolic link";
    case filekind::folder:
        return "a folder";
    case filekind::pipe:
        return "a named pipe";
    case filekind::device:
        return "a device";
    case filekind::socket:
        return "a socket";
    }
    return "something else";
}

int openregular(const std::string& path, std::string& error) {
    // O_NONBLOCK: opening a named pipe for reading would wait for a writer, a device perhaps
    // for a carrier. It changes nothing for the reads of a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = reason(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = reason(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        const filekind kind = kindof(info.st_mode);
        error = kind == filekind::folder
                    ? reason(EISDIR)
                    : "Is " + std::string(described(kind)) + ", not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

entry entryat(const std::string& path) {
    entry found;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            found.error = reason(errno);
        }
        return found;
    }
    found.kind = kindof(info.st_mode);
    found.permissions = info.st_mode & 07777;
    return found;
}

readresult readbytes(const std::string& path) {
    readresult result;
    const descriptor file(openregular(path, result.error));
    if (file.get() < 0) {
        return result;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.error = reason(errno);
            result.level.clear();
            result.level.shrink_to_fit();
            return result;
        }
        if (got == 0) {
            break;
        }
        result.level.append(buffer, std::size_t(got));
        // Checked after every read, so that a file that grows while it is read cannot pass.
        if (result.level.size() > largestfile) {
            result.error = reason(EFBIG);
            result.level.clear();
            result.level.shrink_to_fit();
            return result;
        }
    }
    result.ok = true;
    return result;
}

readresult readlevel(const std::string& path) {
    readresult result = readbytes(path);
    std::erase(result.level, '/');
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
