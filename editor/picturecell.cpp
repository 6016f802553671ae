#include "picturecell.h"

#include "boardstyle.h"

#include <QMouseEvent>
#include <QPainter>

picturecell::picturecell(fit shown, const QRect& place, QWidget* parent)
    : QWidget(parent), shown(shown) {
    setGeometry(place);
}

void picturecell::setpicture(const QPixmap& picture) {
    pic = picture;
    update();
}

void picturecell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(boardstyle::floor));
    if (pic.isNull()) {
        // An empty cell still shows where it is, so the floor can be picked.
        painter.setPen(QColor(boardstyle::edge));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (shown == fit::stretched) {
        painter.drawPixmap(rect(), pic);
    } else {
        painter.drawPixmap(0, 0, pic);
    }
}

void picturecell::mousePressEvent(QMouseEvent* event) {
    pressed = event->button() == Qt::LeftButton;
}

void picturecell::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click) {
        emit clicked();
    }
}
