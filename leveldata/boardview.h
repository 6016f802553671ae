// The board on screen: 20 × 20 picture cells at a fixed pitch, each showing a picture handle
// it shares with the picture store. Reports clicks with the cell's index, and the cells a
// held mouse button presses on and passes over; shows a hint's mark and the keyboard's frame.
#pragma once

#include "boardstyle.h"
#include "tiles.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <array>
#include <cstdint>

class boardview : public QWidget {
    Q_OBJECT

public:
    struct grid {
        QPoint origin; // top-left corner of cell 0
        int pitch;     // distance from one cell to the next
        int cellsize;  // a cell is one pixel larger than the pitch: neighbours overlap
        bool stretch;  // pictures stretched to the cell, or shown at their own size
    };
    static constexpr grid gamegrid{QPoint(8, 8), boardstyle::pitch, boardstyle::cellsize, false};
    static constexpr grid editorgrid{QPoint(72, 0), boardstyle::pitch, boardstyle::cellsize, true};

    using picturelist = std::array<QPixmap, tiles::cellcount>;

    explicit boardview(const grid& cells, QWidget* parent = nullptr);

    void showpicture(std::int16_t cell, const QPixmap& picture);
    void clearcell(std::int16_t cell);
    void clearall();

    // The picture cell shows now; a null picture where it shows none.
    const QPixmap& picture(std::int16_t cell) const;
    // Every cell's picture at once, to be given back later as it was.
    const picturelist& allpictures() const { return pictures; }
    void showall(const picturelist& shown);

    // A frame drawn round one cell over its picture (a hint), or none for -1.
    void markcell(std::int16_t cell);
    std::int16_t markedcell() const { return marked; }

    // The keyboard's frame round one cell, drawn unlike the hint's so that both can show on
    // one cell; none (-1) until it is first shown. Pictures shown, hints and clicks leave it
    // where it is.
    void showframe(std::int16_t cell);
    std::int16_t framedcell() const { return framed; }
    // Moves the frame by columns and rows, stopping at the board's edges.
    void moveframe(int columns, int rows);
    // Clicks the framed cell as the left button would, pressed and released there: the press,
    // the click and the end of the stroke are reported. Nothing while no frame shows.
    void clickframe();

    QRect cellrect(std::int16_t cell) const;
    QPoint cellcentre(std::int16_t cell) const;
    // The cell under a point, or -1. Where two cells overlap, the one drawn on top.
    std::int16_t cellat(QPoint point) const;

signals:
    // A left-button press and release on the same cell.
    void cellclicked(std::int16_t cell);
    // Any mouse button pressed on a cell, or the pointer moved onto another cell while any
    // button is held: the cell under the pointer, wherever the press began.
    void cellpressedover(std::int16_t cell);
    // The last held button was released: a stroke of presses and moves has ended.
    void strokeended();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // From the top-left corner of cell 0 to the bottom-right one of the last cell.
    QSize boardsize() const;

    grid geometry;
    picturelist pictures;
    std::int16_t marked = -1;
    std::int16_t framed = -1;
    std::int16_t pressed = -1;   // where the left button went down, for a click
    std::int16_t lastpress = -1; // where any button last went down, to tell a double-click
    std::int16_t over = -1;      // the cell last reported under a held button
};
