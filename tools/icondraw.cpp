#include "icondraw.h"

#include "inks.h"

#include <QPainter>
#include <QPainterPath>

namespace pictures {

namespace {

QColor colour(ink i) {
    return QColor::fromRgb(colourof(i));
}

// The tile both icons stand on: the board's sand floor framed in stone, with rounded corners
// so that the icon reads as one object on any background. Drawn on a 64 x 64 grid.
void tile(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour(ink::outline));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 11, 11);
    p.setBrush(colour(ink::stonedark));
    p.drawRoundedRect(QRectF(3.5, 3.5, 57, 57), 9.5, 9.5);
    p.setBrush(colour(ink::stonelight));
    p.drawRoundedRect(QRectF(3.5, 3.5, 55, 55), 9.5, 9.5);
    p.setBrush(colour(ink::stone));
    p.drawRoundedRect(QRectF(5, 5, 54, 54), 8, 8);
    p.setBrush(colour(ink::outline));
    p.drawRoundedRect(QRectF(9, 9, 46, 46), 4, 4);
    p.setBrush(QColor::fromRgb(sand));
    p.drawRoundedRect(QRectF(10, 10, 44, 44), 3, 3);
}

// A shot in flight: a glowing ball and the streak it leaves behind it.
void shot(QPainter& p, QPointF centre, double radius) {
    QColor streak = colour(ink::shot);
    for (int k = 3; k >= 1; --k) {
        streak.setAlphaF(0.25 * (4 - k));
        p.setBrush(streak);
        const double r = radius * (0.35 + 0.1 * (3 - k));
        p.drawEllipse(centre - QPointF(radius * 1.3 * k, 0), r, r);
    }
    p.setBrush(colour(ink::shotrim));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(colour(ink::shot));
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    p.setBrush(colour(ink::shotcore));
    p.drawEllipse(centre - QPointF(radius * 0.2, radius * 0.2), radius * 0.42, radius * 0.42);
}

// The game: a cannon on the left fires into the glowing open exit on the right.
void game(QPainter& p) {
    tile(p);
    p.setPen(Qt::NoPen);
    // The exit, its door open on a green glow.
    p.setBrush(colour(ink::outline));
    p.drawRect(QRectF(41, 17, 11, 26));
    p.setBrush(colour(ink::frame));
    p.drawRect(QRectF(42, 18, 9, 24));
    p.setBrush(colour(ink::glowdark));
    p.drawRect(QRectF(44, 20, 6, 20));
    p.setBrush(colour(ink::glow));
    p.drawRect(QRectF(45, 21, 4, 18));
    p.setBrush(colour(ink::glowlight));
    p.drawRect(QRectF(46, 23, 2, 14));
    // The cannon: a round turret and its barrel pointing at the exit.
    p.setBrush(colour(ink::outline));
    p.drawRoundedRect(QRectF(19, 26.5, 14, 7), 1.5, 1.5);
    p.setBrush(colour(ink::gun));
    p.drawRect(QRectF(20, 27.5, 12, 5));
    p.setBrush(colour(ink::gunlight));
    p.drawRect(QRectF(20, 28.5, 12, 1.5));
    p.setBrush(colour(ink::outline));
    p.drawEllipse(QPointF(19, 30), 8.5, 8.5);
    p.setBrush(colour(ink::steeldark));
    p.drawEllipse(QPointF(19, 30), 7.5, 7.5);
    p.setBrush(colour(ink::steel));
    p.drawEllipse(QPointF(18.5, 29.5), 6.5, 6.5);
    p.setBrush(colour(ink::steellight));
    p.drawEllipse(QPointF(16.5, 27.5), 2.5, 2.5);
    shot(p, QPointF(38, 30), 3.6);
}

// The editor: a few cells of a board being painted, and the pencil that paints them.
void editor(QPainter& p) {
    tile(p);
    p.setPen(Qt::NoPen);
    // Painted cells: stone, brick and a cannon's steel, on a faint grid.
    const auto cell = [&p](int column, int row, ink face, ink light) {
        const QRectF r(11 + column * 14.5, 11 + row * 14.5, 13, 13);
        p.setBrush(colour(ink::outline));
        p.drawRect(r);
        p.setBrush(colour(face));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setBrush(colour(light));
        p.drawRect(QRectF(r.x() + 1, r.y() + 1, r.width() - 2, 2));
    };
    cell(0, 0, ink::stone, ink::stonelight);
    cell(1, 0, ink::stone, ink::stonelight);
    cell(2, 0, ink::stone, ink::stonelight);
    cell(0, 1, ink::brick, ink::bricklight);
    cell(0, 2, ink::steel, ink::steellight);
    QPen grid(colour(ink::lane), 1, Qt::DotLine);
    p.setPen(grid);
    p.drawLine(QPointF(25, 25), QPointF(53, 25));
    p.drawLine(QPointF(25, 39.5), QPointF(53, 39.5));
    p.drawLine(QPointF(39.5, 25), QPointF(39.5, 53));
    p.setPen(Qt::NoPen);
    // The pencil, from the top right down to its tip in the middle cell.
    p.save();
    p.translate(33, 35);
    p.rotate(-45);
    const auto triangle = [&p](double x, double halfheight, ink i) {
        QPainterPath path;
        path.moveTo(x, 0);
        path.lineTo(9, -halfheight);
        path.lineTo(9, halfheight);
        path.closeSubpath();
        p.setBrush(colour(i));
        p.drawPath(path);
    };
    p.setBrush(colour(ink::outline));
    p.drawRoundedRect(QRectF(8, -5.5, 30, 11), 2, 2);
    triangle(0, 5.5, ink::outline);
    triangle(1.8, 4.6, ink::woodlight);
    p.setBrush(colour(ink::outline));
    p.drawEllipse(QPointF(2.2, 0), 1.6, 1.6);
    p.setBrush(colour(ink::brass));
    p.drawRect(QRectF(9, -4.5, 22, 9));
    p.setBrush(colour(ink::brasslight));
    p.drawRect(QRectF(9, -4.5, 22, 3));
    p.setBrush(colour(ink::brassdark));
    p.drawRect(QRectF(9, 2, 22, 2.5));
    p.setBrush(colour(ink::metal));
    p.drawRect(QRectF(31, -4.5, 3, 9));
    p.setBrush(colour(ink::brick));
    p.drawRoundedRect(QRectF(34, -4.5, 3.5, 9), 1.5, 1.5);
    p.restore();
}

} // namespace

QImage drawicon(icon which, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    if (which == icon::game) {
        game(painter);
    } else {
        editor(painter);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::string_view iconname(icon which) {
    return which == icon::game ? "io.github.zarpo.Zarpo" : "io.github.zarpo.ZarpoEdit";
}

} // namespace pictures
