#include "storepixform.h"

#include "levelfile.h"
#include "messenger.h"

#include <unistd.h>

#include <QFile>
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

bool storepixform::addpictures(messenger& messages) {
    pictures[0] = QPixmap();
    for (int k = 1; k < tiles::count; ++k) {
        const QString path = picturepath(tiles::catalogue[static_cast<std::size_t>(k)].picture);
        QString error;
        ++reads;
        pictures[static_cast<std::size_t>(k)] = loadpicture(path, error);
        if (pictures[static_cast<std::size_t>(k)].isNull()) {
            messages.tell(QStringLiteral("The picture %1 cannot be loaded: %2.\n"
                                         "The board cannot be shown without it.")
                              .arg(path, error));
            messages.endprogram(EXIT_FAILURE);
            return false;
        }
    }
    return true;
}
