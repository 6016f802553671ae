// Reads the level files for the level chooser off the event thread, and draws each as a
// small picture of its board with the game's own pictures. The pictures come back to the
// event thread in batches, so that a folder of thousands of files shows at once and the
// window stays usable while they are read.
#pragma once

#include "tiles.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct chooserpicture {
    int index = 0;     // the file's place in the list
    QString key;       // the level's key; empty for a file that is no level
    std::string level; // its 400 cells, to draw it again; empty for a file that is no level
    QImage picture;    // the board, or the name on a grey square for a file that is no level
};

class chooserreader : public QObject {
    Q_OBJECT

public:
    static constexpr int cellpixels = 6; // a picture is 20 × 6 pixels a side
    static constexpr int picturesize = tiles::columns * cellpixels;

    // The tile pictures of the store's slots, as the board shows them.
    explicit chooserreader(const std::array<QImage, tiles::count>& tilepictures);
    ~chooserreader() override;
    chooserreader(const chooserreader&) = delete;
    chooserreader& operator=(const chooserreader&) = delete;

    // Reads the files of levels/ by these names, in this order, dropping a reading still
    // going on.
    void start(std::vector<std::string> names);
    void stop();
    bool reading() const { return generation > 0 && !finished; }

    // A file read and drawn, on the calling thread.
    chooserpicture draw(const std::string& name) const;
    // A level's picture again, or the name on a grey square for a file that is no level (an
    // empty level), on the calling thread.
    QImage redraw(const std::string& level, const QString& name) const;

signals:
    // A batch of pictures, read by the reading begun last.
    void pictures(const QVector<chooserpicture>& batch);
    // Every file of the reading begun last has been read.
    void done();

private:
    void run(std::vector<std::string> names, int generation);

    std::array<QImage, tiles::count> small; // each tile shrunk to a cell of the picture
    std::thread worker;
    std::atomic<bool> stopping{false};
    int generation = 0; // of the reading begun last; older batches are dropped
    bool finished = false;
};
