#include "levelwriter.h"

#include "levelfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace levelfile {

namespace {

writeresult failed(const std::string& reason) {
    return {false, QString::fromLocal8Bit(reason.data(), qsizetype(reason.size()))};
}

writeresult failed(int err) {
    return failed(std::strerror(err));
}

// Drawn afresh for every name: a generator kept from one save to the next would give a
// process forked from this one the very same names.
std::string randomletters() {
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uint64_t bits = (std::uint64_t(device()) << 32) | device();
    std::string six;
    for (int i = 0; i < 6; ++i) {
        six += letters[bits % letters.size()];
        bits /= letters.size();
    }
    return six;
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

} // namespace

writeresult writelevel(const QString& path, std::string_view level) {
    const std::string target = QFile::encodeName(path).toStdString();
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    const entry there = entryat(target);
    if (!there.error.empty()) {
        return failed(there.error);
    }
    if (there.kind == filekind::folder) {
        return failed(EISDIR);
    }
    if (there.kind != filekind::none && there.kind != filekind::regular) {
        return failed("Is " + std::string(described(there.kind)) + ", not a regular file");
    }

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
    if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        err = errno;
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
    return {true, {}};
}

} // namespace levelfile
