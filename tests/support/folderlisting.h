// Everything under a folder, links not followed: each entry with its kind, permissions,
// size, the device it stands for, where a link points and a hash of a regular file's bytes.
// Two listings are the same only when nothing under the folder changed. Pipes and devices
// are looked at, never opened.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <string>

namespace folderlistingdetail {

inline void list(const QByteArray& root, const QByteArray& relative, const QByteArray& skipped,
                 QStringList& lines) {
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR* dir = opendir(folder.constData());
    if (!dir) {
        lines << QStringLiteral("cannot list ") + QString::fromLatin1(relative);
        return;
    }
    QList<QByteArray> names;
    while (const dirent* e = readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..") {
            names << name;
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        if (path == skipped) {
            continue;
        }
        const QByteArray full = root + '/' + path;
        struct stat info {};
        QString line = QString::fromLatin1(path.toPercentEncoding("/ .-_"));
        if (lstat(full.constData(), &info) != 0) {
            lines << line + QStringLiteral(" gone");
            continue;
        }
        line += QStringLiteral(" mode %1 size %2").arg(info.st_mode, 0, 8).arg(info.st_size);
        if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
            line +=
                QStringLiteral(" device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
        } else if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t n = readlink(full.constData(), target, sizeof target);
            line += QStringLiteral(" to ") + QString::fromLocal8Bit(target, n < 0 ? 0 : n);
        } else if (S_ISREG(info.st_mode)) {
            QFile file(QFile::decodeName(full));
            line += file.open(QIODevice::ReadOnly)
                        ? QStringLiteral(" sha256 ") +
                              QString::fromLatin1(QCryptographicHash::hash(
                                                      file.readAll(), QCryptographicHash::Sha256)
                                                      .toHex())
                        : QStringLiteral(" unreadable");
        }
        lines << line;
        if (S_ISDIR(info.st_mode)) {
            list(root, path, skipped, lines);
        }
    }
}

} // namespace folderlistingdetail

// skipped: a path under root, as "levels", left out with all it holds.
inline QStringList folderlisting(const QString& root, const QString& skipped = {}) {
    QStringList lines;
    folderlistingdetail::list(QFile::encodeName(root), {}, QFile::encodeName(skipped), lines);
    return lines;
}
