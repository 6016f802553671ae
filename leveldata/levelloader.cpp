#include "levelloader.h"

#include "busypointer.h"
#include "levelfile.h"
#include "messenger.h"

#include <QFile>

bool readlevelfile(const QByteArray& path, messenger& messages,
                   const std::function<void(std::string&& level)>& show) {
    QString failure;
    {
        busypointer busy;
        auto read = levelfile::readlevel(path.toStdString());
        if (read.ok) {
            show(std::move(read.level));
            return true;
        }
        failure = QString::fromLocal8Bit(read.error);
    }
    messages.tell(QStringLiteral("The level file %1 cannot be read: %2.")
                      .arg(QFile::decodeName(path), failure));
    return false;
}

QByteArray inlevels(const QByteArray& name) {
    return QByteArray(levelfile::folder) + '/' + name;
}

std::optional<std::vector<std::string>> levelnames(messenger& messages) {
    auto listing = levelfile::listlevels();
    if (!listing.ok) {
        messages.tell(QStringLiteral("The level folder %1 cannot be read: %2.")
                          .arg(QString::fromLatin1(levelfile::folder),
                               QString::fromLocal8Bit(listing.error)));
        return std::nullopt;
    }
    return std::move(listing.names);
}
