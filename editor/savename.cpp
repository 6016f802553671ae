#include "savename.h"

#include "levelfile.h"
#include "levelwriter.h"

#include <QFile>

namespace {

const QString extension = QStringLiteral(".dat");

} // namespace

QString whyrefused(const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\')) {
        return QStringLiteral("The name %1 cannot be used: a level name cannot hold \"/\" or "
                              "\"\\\", which would put the level outside the levels folder.")
            .arg(name);
    }
    if (name.contains(QChar(0))) {
        return QStringLiteral("The name cannot be used: a level name cannot hold a NUL "
                              "character.");
    }
    if (name.startsWith(u'.')) {
        return QStringLiteral("The name %1 cannot be used: a level name cannot begin with "
                              "\".\", which would hide the level from the level list.")
            .arg(name);
    }
    const qsizetype bytes = QFile::encodeName(name).size();
    const qsizetype most = levelfile::longestname - extension.size();
    if (bytes > most) {
        return QStringLiteral("The name cannot be used: it takes %1 bytes, and a level name can "
                              "take at most %2, so that the file name with \".dat\" and the "
                              "save's temporary suffix fits in the folder.")
            .arg(bytes)
            .arg(most);
    }
    return {};
}

QString savepath(const QString& name) {
    return QString::fromLatin1(levelfile::folder) + u'/' + name + extension;
}
