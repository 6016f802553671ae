#include "levelwriter.h"

#include "levelfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

namespace levelfile {

namespace {

constexpr std::string_view letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t randomcount = 6;

writeresult failed(int code, std::string reason) {
    return {false, code, std::move(reason)};
}

writeresult failed(int code) {
    return failed(code, std::strerror(code));
}

// Drawn afresh for every name: a generator kept from one save to the next would give a
// process forked from this one the very same names.
std::string randomletters() {
    std::random_device device;
    std::uint64_t bits = (std::uint64_t(device()) << 32) | device();
    std::string six;
    for (std::size_t i = 0; i < randomcount; ++i) {
        six += letters[bits % letters.size()];
        bits /= letters.size();
    }
    return six;
}

// Whether entry is the hidden file of a save of the level called name.
bool istemporaryof(std::string_view entry, std::string_view name) {
    const std::size_t prefix = name.size() + 2; // "." + name + "."
    if (entry.size() != prefix + randomcount || entry[0] != '.' || entry[prefix - 1] != '.' ||
        entry.substr(1, name.size()) != name) {
        return false;
    }
    const std::string_view tail = entry.substr(prefix);
    return std::all_of(tail.begin(), tail.end(),
                       [](char c) { return letters.find(c) != std::string_view::npos; });
}

// Removes the hidden files that killed saves of this name left in the folder, once they are
// old enough that no save can still be writing them. Whatever fails here fails no save.
void removestale(const std::string& folder, std::string_view name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::time_t oldest =
        std::time(nullptr) -
        std::chrono::duration_cast<std::chrono::seconds>(staletemporary).count();
    while (const dirent* found = ::readdir(dir)) {
        if (!istemporaryof(found->d_name, name)) {
            continue;
        }
        struct stat info {};
        // Only the regular files a save makes: never what a link of that name points to.
        if (::fstatat(::dirfd(dir), found->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_mtime < oldest) {
            ::unlinkat(::dirfd(dir), found->d_name, 0);
        }
    }
    ::closedir(dir);
}

// Writes all the bytes; the error number of the write that failed, or 0.
int writeall(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return errno;
        }
        if (put == 0) {
            return ENOSPC; // a write that takes nothing and says nothing: the disk is full
        }
        bytes.remove_prefix(std::size_t(put));
    }
    return 0;
}

// Gives the written file the level's name; the error number, or 0.
int commit(const std::string& temporary, const std::string& target, existing there) {
    if (there == existing::replace) {
        return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    }
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system that cannot rename without replacing: a second name, which fails where
    // the name is taken, then the first one goes.
    if (::link(temporary.c_str(), target.c_str()) != 0) {
        return errno;
    }
    ::unlink(temporary.c_str());
    return 0;
}

} // namespace

writeresult writelevel(const std::string& target, std::string_view level, existing replacing) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    const entry there = entryat(target);
    if (!there.error.empty()) {
        return failed(0, there.error);
    }
    if (there.kind != filekind::none && replacing == existing::keep) {
        return failed(EEXIST);
    }
    if (there.kind == filekind::folder) {
        return failed(EISDIR);
    }
    if (there.kind != filekind::none && there.kind != filekind::regular) {
        return failed(0, "Is " + std::string(described(there.kind)) + ", not a regular file");
    }
    removestale(folder, name);

    std::string temporary;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        temporary = folder + "." + name + "." + randomletters();
        // O_EXCL: never a file that is there already, nor what a link of that name points to.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || tries == 100)) {
            return failed(errno);
        }
    }
    // The old file's permissions before any byte is written: a level kept private stays so
    // while its new copy is being written.
    int err = there.kind == filekind::regular && ::fchmod(fd, there.permissions) != 0 ? errno : 0;
    if (err == 0) {
        err = writeall(fd, level);
    }
    // Errors of a write the system keeps back (a full disk on some file systems, a failing
    // disk) come no later than here.
    if (err == 0 && ::fsync(fd) != 0) {
        err = errno;
    }
    if (::close(fd) != 0 && err == 0) {
        err = errno;
    }
    if (err == 0) {
        err = commit(temporary, target, replacing);
    }
    if (err != 0) {
        ::unlink(temporary.c_str());
        return failed(err);
    }
    // The new name lives in the folder: sync it as well, so that a crash right after the save
    // cannot bring the older file back. The level is saved whatever this answers.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, 0, {}};
}

} // namespace levelfile
