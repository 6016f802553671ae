// drawicons OUTDIR
//     Draws the icons of the game and of the editor and writes them as PNG files, one folder
//     a size as the icon theme lays them out: OUTDIR/48x48/apps/io.github.zarpo.Zarpo.png and
//     so on. The build runs it; the files are installed from there.

#include "icondraw.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawicons OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : pictures::iconsizes) {
        const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "drawicons: cannot make folder %s\n", qPrintable(folder));
            return 1;
        }
        for (const pictures::icon which : {pictures::icon::game, pictures::icon::editor}) {
            const std::string_view name = pictures::iconname(which);
            const QString file = QDir(folder).filePath(
                QString::fromLatin1(name.data(), qsizetype(name.size())) + QStringLiteral(".png"));
            if (!pictures::drawicon(which, size).save(file, "PNG")) {
                std::fprintf(stderr, "drawicons: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
