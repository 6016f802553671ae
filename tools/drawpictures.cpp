// drawpictures OUTDIR
//     Draws every picture of the game and writes them as GIF files into OUTDIR, which is made
//     if it does not exist. The committed pictures/ folder is this program's output:
//     regenerate it with `drawpictures pictures`.
// drawpictures --sheet FILE.png
//     Writes a preview of every picture enlarged on the sand floor, labelled, with a few sample
//     boards below that show how neighbouring cells join up. For looking at, not for the game.

#include "gifout.h"
#include "tiledraw.h"
#include "tiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <string_view>

namespace {

int writeall(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "drawpictures: cannot make folder %s\n", qPrintable(folder));
        return 1;
    }
    for (const pictures::picturefile& p : pictures::allpictures()) {
        const QString name =
            QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size()));
        QFile file(QDir(folder).filePath(name));
        const QByteArray bytes = pictures::encodegif(p.image);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush()) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}

// Sample boards for the preview, in level codes; cells are laid 24 pixels apart and each
// overlaps its left and upper neighbours by a pixel, as on the real board.
constexpr std::array<std::string_view, 5> sampleboard{
    "11aab0iikili0j0g0000", "11abb00000000m0g0oo0", "c0f080iiiiii0j0ghhhh",
    "e0d0800000000n0g0s67", "2345000000000j0g0000",
};

QImage board(int scale) {
    const int rows = static_cast<int>(sampleboard.size());
    const int columns = static_cast<int>(sampleboard[0].size());
    QImage image(columns * pictures::pitch + 1, rows * pictures::pitch + 1, QImage::Format_ARGB32);
    image.fill(pictures::sand);
    {
        QPainter painter(&image);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const char code =
                    sampleboard[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                if (code == tiles::code::floor) {
                    continue;
                }
                painter.drawImage(column * pictures::pitch, row * pictures::pitch,
                                  pictures::drawtile(code));
            }
        }
    }
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int writesheet(const QString& file) {
    const std::vector<pictures::picturefile> all = pictures::allpictures();
    const int scale = 8;
    const int cell = pictures::picturesize * scale;
    const int label = 22;
    const int gap = 12;
    const int perrow = 7;
    const int rows = (static_cast<int>(all.size()) + perrow - 1) / perrow;
    const QImage sample = board(4);
    const int width = std::max(perrow * (cell + gap) + gap, sample.width() + 2 * gap);
    const int height = rows * (cell + label + gap) + gap + sample.height() + gap;

    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    {
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(16);
        painter.setFont(font);
        for (std::size_t k = 0; k < all.size(); ++k) {
            const int x = gap + static_cast<int>(k) % perrow * (cell + gap);
            const int y = gap + static_cast<int>(k) / perrow * (cell + label + gap);
            painter.fillRect(x, y, cell, cell, QColor::fromRgb(pictures::sand));
            painter.drawImage(
                x, y,
                all[k].image.scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            // The last row and column lie under the neighbours: mark where they begin.
            painter.setPen(QColor(0xff, 0x00, 0xff));
            painter.drawLine(x, y + pictures::pitch * scale, x + cell, y + pictures::pitch * scale);
            painter.drawLine(x + pictures::pitch * scale, y, x + pictures::pitch * scale, y + cell);
            painter.setPen(Qt::black);
            painter.drawText(
                QRect(x, y + cell, cell, label), Qt::AlignCenter,
                QString::fromUtf8(all[k].name.data(), static_cast<qsizetype>(all[k].name.size())));
        }
        painter.drawImage(gap, height - gap - sample.height(), sample);
    }
    if (!sheet.save(file)) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string_view(argv[1]) != "--sheet") {
            return writeall(QString::fromLocal8Bit(argv[1]));
        }
        if (argc == 3 && std::string_view(argv[1]) == "--sheet") {
            // Labels need fonts, and fonts need an application; no window is ever shown.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            QGuiApplication app(argc, argv);
            return writesheet(QString::fromLocal8Bit(argv[2]));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "drawpictures: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: drawpictures OUTDIR\n"
                         "       drawpictures --sheet FILE.png\n");
    return 2;
}
