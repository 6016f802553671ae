#include "storepixform.h"

#include "levelfile.h"
#include "messenger.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdlib>

QString picturepath(std::string_view name) {
    return QStringLiteral("pictures/") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QPixmap loadpicture(const QString& path, QString& error) {
    // Opened as a level file is: a named pipe or a device under a picture's name would hold
    // the program in open() for good.
    std::string refused;
    const int fd = levelfile::openregular(QFile::encodeName(path).toStdString(), refused);
    if (fd < 0) {
        error = QString::fromLocal8Bit(refused.data(), qsizetype(refused.size()));
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return {};
    }
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return {};
    }
    return QPixmap::fromImage(image);
}

QString nopicturesadvice(const QString& programfolder) {
    const QFileInfo folder(QStringLiteral("pictures"));
    if (folder.isDir()) {
        return {};
    }
    QString advice = QStringLiteral("There is no folder %1: the game and the editor look for "
                                    "pictures/ and levels/ in the folder they are started in.")
                         .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    // An installed program has the launcher beside it, which starts it where they are.
    if (QFileInfo(QDir(programfolder).filePath(QStringLiteral("zarpo-launch"))).isExecutable()) {
        advice += QStringLiteral("\nzarpo-launch plays from the player's folder, where they are: "
                                 "start the game with \"zarpo-launch game\" and the editor "
                                 "with \"zarpo-launch editor\", as the desktop's menu does.");
    }
    return advice;
}

bool storepixform::addpictures(messenger& messages) {
    pictures[0] = QPixmap();
    for (int k = 1; k < tiles::count; ++k) {
        const QString path = picturepath(tiles::catalogue[static_cast<std::size_t>(k)].picture);
        QString error;
        ++reads;
        pictures[static_cast<std::size_t>(k)] = loadpicture(path, error);
        if (pictures[static_cast<std::size_t>(k)].isNull()) {
            QString text = QStringLiteral("The picture %1 cannot be loaded: %2.\n"
                                          "The board cannot be shown without it.")
                               .arg(path, error);
            const QString advice = nopicturesadvice(QCoreApplication::applicationDirPath());
            if (!advice.isEmpty()) {
                text += u'\n' + advice;
            }
            messages.tell(text);
            messages.endprogram(EXIT_FAILURE);
            return false;
        }
    }
    return true;
}
