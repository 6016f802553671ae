#include "savename.h"

#include "levelfile.h"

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
    return {};
}

QString savepath(const QString& name) {
    return QString::fromLatin1(levelfile::folder) + u'/' + name + QStringLiteral(".dat");
}
