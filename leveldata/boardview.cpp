#include "boardview.h"

#include "boardstyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

boardview::boardview(const grid& cells, QWidget* parent) : QWidget(parent), geometry(cells) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void boardview::showpicture(std::int16_t cell, const QPixmap& picture) {
    pictures[static_cast<std::size_t>(cell)] = picture;
    update(cellrect(cell));
}

void boardview::clearcell(std::int16_t cell) {
    pictures[static_cast<std::size_t>(cell)] = QPixmap();
    update(cellrect(cell));
}

void boardview::clearall() {
    for (auto& p : pictures) {
        p = QPixmap();
    }
    update();
}

void boardview::showall(const picturelist& shown) {
    pictures = shown;
    update();
}

void boardview::markcell(std::int16_t cell) {
    if (marked >= 0) {
        update(cellrect(marked));
    }
    marked = cell;
    if (marked >= 0) {
        update(cellrect(marked));
    }
}

void boardview::showframe(std::int16_t cell) {
    if (framed >= 0) {
        update(cellrect(framed));
    }
    framed = cell;
    if (framed >= 0) {
        update(cellrect(framed));
    }
}

void boardview::moveframe(int columns, int rows) {
    if (framed < 0) {
        return;
    }
    const int column = std::clamp(tiles::columnof(framed) + columns, 0, tiles::columns - 1);
    const int row = std::clamp(tiles::rowof(framed) + rows, 0, tiles::rows - 1);
    showframe(static_cast<std::int16_t>(tiles::cellat(row, column)));
}

void boardview::clickframe() {
    if (framed < 0) {
        return;
    }
    const std::int16_t cell = framed;
    emit cellpressedover(cell);
    emit cellclicked(cell);
    emit strokeended();
}

const QPixmap& boardview::picture(std::int16_t cell) const {
    return pictures[static_cast<std::size_t>(cell)];
}

QSize boardview::boardsize() const {
    return QSize(geometry.pitch * (tiles::columns - 1) + geometry.cellsize,
                 geometry.pitch * (tiles::rows - 1) + geometry.cellsize);
}

QRect boardview::cellrect(std::int16_t cell) const {
    return QRect(geometry.origin.x() + geometry.pitch * tiles::columnof(cell),
                 geometry.origin.y() + geometry.pitch * tiles::rowof(cell), geometry.cellsize,
                 geometry.cellsize);
}

QPoint boardview::cellcentre(std::int16_t cell) const {
    const QRect r = cellrect(cell);
    // The last row and column of a cell lie under its neighbours: aim at what shows.
    return r.topLeft() + QPoint(geometry.pitch / 2, geometry.pitch / 2);
}

std::int16_t boardview::cellat(QPoint point) const {
    const QPoint p = point - geometry.origin;
    const QSize span = boardsize();
    if (p.x() < 0 || p.y() < 0 || p.x() >= span.width() || p.y() >= span.height()) {
        return -1;
    }
    const int column = std::min(p.x() / geometry.pitch, tiles::columns - 1);
    const int row = std::min(p.y() / geometry.pitch, tiles::rows - 1);
    return static_cast<std::int16_t>(tiles::cellat(row, column));
}

void boardview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect board(geometry.origin, boardsize());
    painter.setPen(QColor(boardstyle::edge));
    painter.drawRect(board.adjusted(-1, -1, 0, 0));
    painter.fillRect(board, QColor(boardstyle::floor));
    // Cells are drawn in index order, so each cell's right and lower neighbours lie on top
    // of its last column and row.
    for (std::int16_t i = 0; i < tiles::cellcount; ++i) {
        const QPixmap& picture = pictures[static_cast<std::size_t>(i)];
        const QRect r = cellrect(i);
        if (picture.isNull() || !r.intersects(event->rect())) {
            continue;
        }
        if (geometry.stretch) {
            painter.drawPixmap(r, picture);
        } else {
            painter.drawPixmap(r.topLeft(), picture);
        }
    }
    if (marked >= 0) {
        // Along the cell's edge, so the picture still shows in the middle.
        const QRect r = cellrect(marked);
        constexpr int wide = boardstyle::markwidth;
        const QColor mark(boardstyle::mark);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), wide), mark);
        painter.fillRect(QRect(r.left(), r.bottom() + 1 - wide, r.width(), wide), mark);
        painter.fillRect(QRect(r.left(), r.top(), wide, r.height()), mark);
        painter.fillRect(QRect(r.right() + 1 - wide, r.top(), wide, r.height()), mark);
    }
    if (framed >= 0) {
        // Four corners in a colour of their own, just inside where the hint's frame runs: on a
        // hinted cell each shows whole.
        const QRect r = cellrect(framed).adjusted(boardstyle::markwidth, boardstyle::markwidth,
                                                  -boardstyle::markwidth, -boardstyle::markwidth);
        constexpr int arm = boardstyle::keyframearm;
        constexpr int thick = boardstyle::keyframethick;
        const QColor corner(boardstyle::keyframe);
        for (const int x : {r.left(), r.right() + 1 - arm}) {
            for (const int y : {r.top(), r.bottom() + 1 - arm}) {
                const int sidex = x == r.left() ? x : x + arm - thick;
                const int sidey = y == r.top() ? y : y + arm - thick;
                painter.fillRect(QRect(x, sidey, arm, thick), corner);
                painter.fillRect(QRect(sidex, y, thick, arm), corner);
            }
        }
    }
}

void boardview::mousePressEvent(QMouseEvent* event) {
    const std::int16_t cell = cellat(event->position().toPoint());
    lastpress = cell;
    pressed = event->button() == Qt::LeftButton ? cell : -1;
    over = cell;
    if (cell >= 0) {
        emit cellpressedover(cell);
    }
}

void boardview::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves arrive only while a button is held; the check keeps it so.
    if (event->buttons() == Qt::NoButton) {
        return;
    }
    const std::int16_t cell = cellat(event->position().toPoint());
    if (cell != over) {
        over = cell;
        if (cell >= 0) {
            emit cellpressedover(cell);
        }
    }
}

void boardview::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt takes two quick presses a few pixels apart for a double-click, and delivers the second
    // one only as this event, wherever it lands. On another cell than the first it is a press of
    // its own: a quick click on the neighbouring cannon must fire it.
    const std::int16_t cell = cellat(event->position().toPoint());
    if (cell != lastpress) {
        mousePressEvent(event);
        return;
    }
    // On the same cell it is no new click: its release must not count as one either, or a
    // rail pull would be followed by a shot the player never asked for.
    pressed = -1;
    over = cell;
}

void boardview::mouseReleaseEvent(QMouseEvent* event) {
    const std::int16_t released = cellat(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && released >= 0 && released == pressed;
    pressed = -1;
    if (click) {
        emit cellclicked(released);
    }
    if (event->buttons() == Qt::NoButton) {
        over = -1;
        emit strokeended();
    }
}
