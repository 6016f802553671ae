#include "chooserreader.h"

#include "boardstyle.h"
#include "levelfile.h"
#include "progress.h"

#include <QFile>
#include <QFont>
#include <QMetaObject>
#include <QPainter>

#include <chrono>
#include <system_error>

namespace {

// Batches go to the event thread at most this often, and at once when the reading ends.
constexpr auto batchtime = std::chrono::milliseconds(40);

constexpr QRgb nolevelgrey = qRgb(0xa0, 0xa0, 0xa0);

QImage boardpicture(const std::string& level, const std::array<QImage, tiles::count>& small) {
    QImage picture(chooserreader::picturesize, chooserreader::picturesize, QImage::Format_RGB32);
    picture.fill(boardstyle::floor);
    QPainter painter(&picture);
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        const auto slot = tiles::slotof(level[std::size_t(cell)]);
        if (slot && *slot != 0) {
            painter.drawImage(tiles::columnof(cell) * chooserreader::cellpixels,
                              tiles::rowof(cell) * chooserreader::cellpixels, small[*slot]);
        }
    }
    return picture;
}

QImage namepicture(const QString& name) {
    QImage picture(chooserreader::picturesize, chooserreader::picturesize, QImage::Format_RGB32);
    picture.fill(nolevelgrey);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWrapAnywhere,
                     name);
    return picture;
}

} // namespace

chooserreader::chooserreader(const std::array<QImage, tiles::count>& tilepictures) {
    for (std::size_t k = 0; k < small.size(); ++k) {
        if (!tilepictures[k].isNull()) {
            small[k] = tilepictures[k].scaled(cellpixels, cellpixels, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
        }
    }
}

chooserreader::~chooserreader() {
    stop();
}

chooserpicture chooserreader::draw(const std::string& name) const {
    chooserpicture drawn;
    const levelfile::readresult read =
        levelfile::readlevel(std::string(levelfile::folder) + '/' + name);
    if (read.ok && !tiles::firstbadcell(read.level)) {
        drawn.level = read.level.substr(0, std::size_t(tiles::cellcount));
        drawn.key = progress::levelkey(drawn.level);
    }
    drawn.picture = redraw(drawn.level, QFile::decodeName(QByteArray::fromStdString(name)));
    return drawn;
}

QImage chooserreader::redraw(const std::string& level, const QString& name) const {
    return level.empty() ? namepicture(name) : boardpicture(level, small);
}

void chooserreader::stop() {
    if (worker.joinable()) {
        stopping = true;
        worker.join();
        stopping = false;
    }
}

void chooserreader::start(std::vector<std::string> names) {
    stop();
    ++generation;
    finished = false;
    try {
        worker = std::thread(&chooserreader::run, this, std::move(names), generation);
    } catch (const std::system_error&) {
        // No thread to be had: the pictures are drawn here, and the window waits for them.
        run(std::move(names), generation);
    }
}

void chooserreader::run(std::vector<std::string> names, int reading) {
    QVector<chooserpicture> batch;
    auto sent = std::chrono::steady_clock::now();
    const auto send = [&] {
        QMetaObject::invokeMethod(
            this,
            [this, reading, batch] {
                if (reading == generation) {
                    emit pictures(batch);
                }
            },
            Qt::QueuedConnection);
        batch.clear();
        sent = std::chrono::steady_clock::now();
    };
    for (std::size_t i = 0; i < names.size() && !stopping; ++i) {
        chooserpicture drawn = draw(names[i]);
        drawn.index = int(i);
        batch.push_back(std::move(drawn));
        if (std::chrono::steady_clock::now() - sent >= batchtime) {
            send();
        }
    }
    if (stopping) {
        return;
    }
    send();
    QMetaObject::invokeMethod(
        this,
        [this, reading] {
            if (reading == generation) {
                finished = true;
                emit done();
            }
        },
        Qt::QueuedConnection);
}
