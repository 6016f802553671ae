// A full file system on a folder of a test: a small tmpfs mounted over the folder in a mount
// namespace of the calling thread's own, so that nothing else on the machine sees it, then
// filled to its last byte, or made read-only. Root only; whynot() says why there is none.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <vector>

class fulldisk {
public:
    explicit fulldisk(const QString& folder) : where(QFile::encodeName(folder)) {
        if (geteuid() != 0) {
            reason = QStringLiteral("a file system of its own is mounted by root only");
            return;
        }
        // Private: a mount made here must not reach the mount namespace the machine runs in.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            reason = QStringLiteral("no mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            reason = QStringLiteral("no tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~fulldisk() {
        if (mounted) {
            umount2(where.constData(), MNT_DETACH);
        }
    }
    fulldisk(const fulldisk&) = delete;
    fulldisk& operator=(const fulldisk&) = delete;

    // Empty when the disk is there.
    const QString& whynot() const { return reason; }

    // Fills what room is left with a file of its own: no byte more fits after this.
    bool fill() {
        const int fd = ::open(filler().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) {
            return false;
        }
        const std::vector<char> block(4096, 'f');
        int err = 0;
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
            err = errno;
        }
        ::close(fd);
        return err == ENOSPC;
    }
    // Makes the file system read-only instead, with what it holds: nothing more can be made,
    // written, renamed or removed in it.
    bool makereadonly() {
        return mounted && mount(nullptr, where.constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }
    // Takes the filler away again.
    void makeroom() { ::unlink(filler().constData()); }

    static constexpr const char* fillername = "filler";

private:
    QByteArray filler() const { return where + '/' + fillername; }

    QByteArray where;
    QString reason;
    bool mounted = false;
};
