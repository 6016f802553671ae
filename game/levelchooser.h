// "Levels": a window of its own beside the game showing every file of levels/, in the list's
// order, as a small picture of its board, with its number, title and par, and after a win a
// tick with the best clicks, and a star for a win at par or below without a hint. Return or a
// double-click reads the level there as a pick does. Each showing selects the first level not
// yet won; above the pictures a line tells of the level in play.
#pragma once

#include "chooserreader.h"
#include "levelnotes.h"

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListView;
class mainform;
class messenger;
class storepixform;

// The files of the chooser, with what is known of each so far.
class chooserlist : public QAbstractListModel {
    Q_OBJECT

public:
    struct file {
        QByteArray name; // as the folder holds it
        std::optional<levelnote> note;
        bool read = false;
        QString key;       // empty for a file that is no level
        std::string level; // its cells, to draw its picture again
    };

    // A picture with two lines of text under it.
    static constexpr QSize itemsize{chooserreader::picturesize + 56,
                                    chooserreader::picturesize + 40};

    // Pictures are drawn again with reader's pictures once they have gone from the cache.
    chooserlist(const mainform& game, const chooserreader& reader);

    void setnames(const std::vector<std::string>& names, const levelnotes& notes);
    void setpictures(const QVector<chooserpicture>& batch);
    // The texts under the pictures follow the player's progress.
    void progresschanged();

    const std::vector<file>& files() const { return entries; }
    // The first level not yet won, else the first file; -1 in an empty folder.
    int firstunwon() const;
    // The text under a file's picture.
    QString caption(const file& f) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const mainform& game;
    std::vector<file> entries;
    const chooserreader& reader;
    QPixmap unread; // shown until a file's picture has been drawn
    // The pictures drawn last, by the file's place, in kilobytes: a folder of 10,000 levels
    // would take over half a gigabyte. One that has gone is drawn again when it is shown.
    static constexpr int cachekilobytes = 64 * 1024;
    mutable QCache<int, QPixmap> pictures{cachekilobytes};
};

class levelchooser : public QWidget {
    Q_OBJECT

public:
    levelchooser(mainform& game, const storepixform& store, messenger& messages);
    ~levelchooser() override;

    // L: reads the folder again when it was hidden, and shows it in front with the first
    // level not yet won selected (once the files are read).
    void open();

    QListView* view() const { return list; }
    const chooserlist& files() const { return model; }
    QString statusline() const;
    bool reading() const { return reader.reading(); }

signals:
    // The files of the last showing are all read.
    void allread();

public slots:
    // Reads the selected level as a pick does, and hides the chooser when it was read.
    void pick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectfirstunwon();
    void hidechooser();
    void updatestatus();

    mainform& game;
    messenger& messages;
    chooserreader reader;
    chooserlist model;
    levelnotes notes; // read again at each showing
    QLabel* status;
    QListView* list;
    bool selectwhenread = false; // the first unwon level is selected when the reading ends
};
