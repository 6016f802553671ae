#include "progressfile.h"

#include "levelfile.h"
#include "levelwriter.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

QString systemreason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// The whole file, or why not: an unreadable file as a reason, a missing one as neither.
struct bytesread {
    bool there = false;
    QByteArray bytes;
    QString error;
};

bytesread readall(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    if (::access(name.c_str(), F_OK) != 0 && errno == ENOENT) {
        return {};
    }
    std::string error;
    // Never waits on a pipe or a device put under the name.
    const int fd = levelfile::openregular(name, error);
    if (fd < 0) {
        return {true, {}, QString::fromLocal8Bit(error)};
    }
    bytesread read{true, {}, {}};
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.error = systemreason(errno);
            break;
        }
        if (got == 0) {
            break;
        }
        read.bytes.append(block, qsizetype(got));
    }
    ::close(fd);
    return read;
}

// Moves a bad file to the first free name of path.bad, path.bad.2, ...: renameat2 with
// RENAME_NOREPLACE never takes a name another bad file holds, even one made meanwhile. The
// name it went to, or empty with the reason in error.
QString moveaside(const QString& path, QString& error) {
    const QByteArray from = QFile::encodeName(path);
    for (int n = 1; n <= 1000; ++n) {
        const QString to = path + QStringLiteral(".bad") +
                           (n == 1 ? QString() : QStringLiteral(".") + QString::number(n));
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                        RENAME_NOREPLACE) == 0) {
            return to;
        }
        if (errno != EEXIST) {
            error = systemreason(errno);
            return {};
        }
    }
    error = systemreason(EEXIST);
    return {};
}

// Why a lock could not be taken in folder, in the system's words: QLockFile gives none, so a
// small file is made and written there the way the lock's is, and what fails said.
QString lockfailure(const QLockFile& lock, const QString& folder) {
    if (lock.error() == QLockFile::LockFailedError) {
        return QStringLiteral("another game holds its lock");
    }
    QByteArray probe = QFile::encodeName(folder) + "/.progress.probe.XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return systemreason(errno);
    }
    int err = ::write(fd, "x", 1) == 1 ? 0 : errno;
    if (::close(fd) != 0 && err == 0) {
        err = errno;
    }
    ::unlink(probe.constData());
    return err != 0 ? systemreason(err) : QStringLiteral("its lock cannot be taken");
}

constexpr int lockwaitms = 5000;

} // namespace

QString progressfile::defaultpath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zarpo/progress.json");
}

progressfile::progressfile(QString path) : where(std::move(path)) {}

progressfile::ondisk progressfile::readnow() {
    const bytesread read = readall(where);
    if (!read.there) {
        return {};
    }
    QString why = read.error;
    if (why.isEmpty()) {
        progress::parsed parsed = progress::fromjson(read.bytes);
        if (parsed.ok) {
            return {std::move(parsed.levels), {}};
        }
        why = parsed.why;
    }
    QString error;
    const QString aside = moveaside(where, error);
    if (aside.isEmpty()) {
        blocked = QStringLiteral("%1 cannot be read (%2) nor moved aside (%3)")
                      .arg(QDir::toNativeSeparators(where), why, error);
        return {{},
                QStringLiteral("Your progress file %1 cannot be read: %2. It cannot be "
                               "moved aside either (%3), so your progress is not saved "
                               "in this run.")
                    .arg(QDir::toNativeSeparators(where), why, error)};
    }
    return {{},
            QStringLiteral("Your progress file %1 cannot be read: %2. It was moved to %3, "
                           "and a new one is started.")
                .arg(QDir::toNativeSeparators(where), why, QDir::toNativeSeparators(aside))};
}

progressfile::loaded progressfile::load() {
    // Under the lock when it can be had, so that a file another game is moving aside is
    // not read half-way; a folder that cannot be written is still read.
    QLockFile lock(where + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(lockwaitms);
    ondisk now = readnow();
    if (locked) {
        lock.unlock();
    }
    return {std::move(now.levels), std::move(now.problem)};
}

progressfile::saved progressfile::save(progress::book& levels) {
    if (!blocked.isEmpty()) {
        return {blocked, {}};
    }
    const QString folder = QFileInfo(where).absolutePath();
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
    if (made) {
        return {QString::fromLocal8Bit(made.message()), {}};
    }
    QLockFile lock(where + QStringLiteral(".lock"));
    if (!lock.tryLock(lockwaitms)) {
        return {lockfailure(lock, folder), {}};
    }
    ondisk now = readnow();
    if (!blocked.isEmpty()) {
        return {blocked, now.problem};
    }
    progress::book all = levels;
    progress::mergeinto(all, now.levels);
    const QByteArray json = progress::tojson(all);
    const levelfile::writeresult written =
        levelfile::writelevel(QFile::encodeName(where).toStdString(),
                              std::string_view(json.constData(), std::size_t(json.size())));
    if (!written.ok) {
        return {QString::fromLocal8Bit(written.error), now.problem};
    }
    levels = std::move(all);
    return {{}, now.problem};
}
