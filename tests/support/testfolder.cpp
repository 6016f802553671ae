#include "testfolder.h"

#include <QDir>
#include <QFile>

testfolder::testfolder() : previous(QDir::currentPath()) {
    made = dir.isValid() && QDir().mkpath(dir.filePath(QStringLiteral("levels"))) &&
           QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
    const QDir source(QStringLiteral(ZARPO_SOURCE_DIR "/pictures"));
    const QStringList pictures = source.entryList({QStringLiteral("*.gif")}, QDir::Files);
    made = made && !pictures.isEmpty();
    for (const QString& name : pictures) {
        made =
            QFile::copy(source.filePath(name), dir.filePath(QStringLiteral("pictures/") + name)) &&
            made;
    }
    made = QDir::setCurrent(dir.path()) && made;
    haddatahome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previousdatahome = qgetenv("XDG_DATA_HOME");
    made = qputenv("XDG_DATA_HOME", QFile::encodeName(datahome())) && made;
    // A test without a folder of its own would read and write wherever it was started, and
    // a game in it the player's own progress: it stops here rather than goes on there.
    if (!made) {
        qFatal("a working folder with the pictures and levels/ cannot be made in %s",
               qPrintable(dir.path()));
    }
}

testfolder::~testfolder() {
    QDir::setCurrent(previous);
    if (haddatahome) {
        qputenv("XDG_DATA_HOME", previousdatahome);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

bool testfolder::write(const QString& relative, const std::string& bytes) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.flush()) {
        qWarning("%s cannot be written: %s", qPrintable(relative), qPrintable(file.errorString()));
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        qWarning("%s cannot be written: %s", qPrintable(relative), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool testfolder::remove(const QString& relative) const {
    return QFile::remove(path(relative));
}
