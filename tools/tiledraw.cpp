#include "tiledraw.h"

#include "tiles.h"

#include <QHash>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace pictures {

QList<QRgb> colourtable() {
    QList<QRgb> table;
    table.reserve(inkcount);
    for (int k = 0; k < inkcount; ++k) {
        table.append(colourof(static_cast<ink>(k)));
    }
    return table;
}

namespace {

constexpr int last = pitch - 1; // the last vital row and column

// A painter on one cell, seen through a frame: flipped turns the drawing upside down, across
// swaps x and y. A shape drawn upright in a flipped, across frame comes out pointing right, so
// one drawing serves all four directions. The flip is applied first, then the swap; both keep a
// shape's top-left lighting on the top-left, since neither mirrors across that diagonal.
class canvas {
public:
    explicit canvas(QPainter& painter) : painter_(&painter) {}

    canvas flipped(bool on = true) const {
        canvas c = *this;
        c.flipped_ = c.flipped_ != on;
        return c;
    }
    canvas across(bool on = true) const {
        canvas c = *this;
        c.across_ = c.across_ != on;
        return c;
    }

    void rect(int x, int y, int w, int h, ink i) const {
        painter_->fillRect(map(x, y, w, h), colour(i));
    }
    void dot(int x, int y, ink i) const { rect(x, y, 1, 1, i); }
    void ellipse(int x, int y, int w, int h, ink i) const {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(colour(i));
        painter_->drawEllipse(map(x, y, w, h));
    }
    // Clears the ellipse back to the floor beneath.
    void clearellipse(int x, int y, int w, int h) const {
        painter_->setCompositionMode(QPainter::CompositionMode_Clear);
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(Qt::black);
        painter_->drawEllipse(map(x, y, w, h));
        painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // A pixel-wide line through the centres of the pixels at both ends.
    void line(int x1, int y1, int x2, int y2, ink i) const {
        painter_->setPen(QPen(colour(i), 1));
        painter_->drawLine(map(x1, y1), map(x2, y2));
        painter_->setPen(Qt::NoPen);
    }
    // A polygon whose corners lie on pixel edges (0..24), filling the pixels whose centres it
    // covers.
    void polygon(std::initializer_list<QPoint> corners, ink i) const {
        QPolygon shape;
        for (QPoint p : corners) {
            if (flipped_) {
                p.setY(pitch - p.y());
            }
            if (across_) {
                p = QPoint(p.y(), p.x());
            }
            shape << p;
        }
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(colour(i));
        painter_->drawPolygon(shape);
    }

private:
    static QColor colour(ink i) { return QColor::fromRgb(colourof(i)); }

    QRect map(int x, int y, int w, int h) const {
        if (flipped_) {
            y = pitch - y - h;
        }
        if (across_) {
            std::swap(x, y);
            std::swap(w, h);
        }
        return {x, y, w, h};
    }
    QPoint map(int x, int y) const {
        const QRect r = map(x, y, 1, 1);
        return r.topLeft();
    }

    QPainter* painter_;
    bool flipped_ = false;
    bool across_ = false;
};

// A raised block: dark outline, light top and left edges, dark bottom and right edges.
void block(const canvas& c, int x, int y, int w, int h, ink face, ink light, ink dark) {
    c.rect(x, y, w, h, ink::outline);
    c.rect(x + 1, y + 1, w - 2, h - 2, dark);
    c.rect(x + 1, y + 1, w - 3, h - 3, light);
    c.rect(x + 2, y + 2, w - 4, h - 4, face);
}

// Brickwork over the whole cell: four courses of bricks eleven pixels long, every other course
// shifted by half a brick. It carries on seamlessly into the neighbouring cells.
void bricks(const canvas& c, ink mortar, ink face, ink light, ink dark) {
    c.rect(0, 0, pitch, pitch, mortar);
    for (int course = 0; course < 4; ++course) {
        const int y = course * 6;
        for (int x = course % 2 == 0 ? 0 : -6; x < pitch; x += 12) {
            c.rect(x, y, 11, 5, face);
            c.rect(x, y, 11, 1, light);
            c.rect(x, y, 1, 5, light);
            c.rect(x, y + 4, 11, 1, dark);
            c.rect(x + 10, y + 1, 1, 4, dark);
        }
    }
}

// A round metal stud five pixels across.
void stud(const canvas& c, int x, int y) {
    c.rect(x + 1, y, 3, 5, ink::outline);
    c.rect(x, y + 1, 5, 3, ink::outline);
    c.rect(x + 1, y + 1, 3, 3, ink::metal);
    c.rect(x + 1, y + 1, 2, 1, ink::metallight);
    c.dot(x + 1, y + 2, ink::metallight);
}

// A rivet two pixels across.
void rivet(const canvas& c, int x, int y) {
    c.rect(x, y, 2, 2, ink::metal);
    c.dot(x, y, ink::metallight);
    c.dot(x + 1, y + 1, ink::outline);
}

void wall(const canvas& c) {
    bricks(c, ink::stonemortar, ink::stone, ink::stonelight, ink::stonedark);
}

void twohitwall(const canvas& c) {
    bricks(c, ink::brickmortar, ink::brick, ink::bricklight, ink::brickdark);
    stud(c, 4, 9);
    stud(c, 15, 9);
}

void onehitwall(const canvas& c) {
    bricks(c, ink::brickmortar, ink::brick, ink::bricklight, ink::brickdark);
    stud(c, 4, 9);
    // Where the second stud sat: a hole with cracks running out of it to the cell's edges.
    c.rect(16, 10, 3, 3, ink::outline);
    c.line(18, 10, 20, 7, ink::outline);
    c.line(20, 7, 19, 4, ink::outline);
    c.line(19, 4, 21, 0, ink::outline);
    c.line(16, 12, 14, 15, ink::outline);
    c.line(14, 15, 15, 18, ink::outline);
    c.line(15, 18, 12, 23, ink::outline);
    c.line(18, 12, 22, 16, ink::outline);
    c.line(22, 16, 23, 16, ink::outline);
    c.line(16, 10, 13, 8, ink::outline);
}

void onepass(const canvas& c) {
    // A light grille of thin bars, hollow between them.
    for (int k = 4; k <= 19; k += 5) {
        c.rect(k, 2, 1, 20, ink::passlight);
        c.rect(2, k, 20, 1, ink::passlight);
    }
    // A dashed outline: solid corners, gaps along the sides.
    for (int k = 1; k <= 22; ++k) {
        const bool solid = k <= 3 || k >= 20 || (k >= 8 && k <= 15);
        if (solid) {
            c.dot(k, 1, ink::pass);
            c.dot(k, 22, ink::pass);
            c.dot(1, k, ink::pass);
            c.dot(22, k, ink::pass);
        }
    }
    // One round opening through the middle, open to a shot from any side.
    c.ellipse(5, 5, 14, 14, ink::pass);
    c.clearellipse(7, 7, 10, 10);
}

// The round turret in the middle of a cannon, inset from the cell's edges.
void turret(const canvas& c, int inset, ink face, ink light, ink dark) {
    const int size = pitch - 2 * inset;
    c.ellipse(inset, inset, size, size, ink::outline);
    c.ellipse(inset + 1, inset + 1, size - 2, size - 2, dark);
    c.ellipse(inset + 1, inset + 1, size - 3, size - 3, face);
    c.ellipse(inset + 2, inset + 2, size - 8, size - 9, light);
}

// A barrel from the turret's middle to the cell's top edge, with a muzzle ring at the tip and a
// hub over its root.
void barrel(const canvas& c) {
    c.rect(9, 2, 6, 11, ink::outline);
    c.rect(10, 3, 4, 9, ink::gun);
    c.rect(10, 3, 1, 9, ink::gunlight);
    c.rect(8, 0, 8, 4, ink::outline);
    c.rect(9, 1, 6, 2, ink::gun);
    c.rect(9, 1, 6, 1, ink::gunlight);
    c.ellipse(8, 8, 8, 8, ink::outline);
    c.ellipse(9, 9, 6, 6, ink::gun);
    c.rect(11, 11, 2, 2, ink::metallight);
}

enum class aim { up, right, down, left };

// The frame in which an upright barrel points in the given direction.
canvas aimed(const canvas& c, aim a) {
    return c.flipped(a == aim::down || a == aim::right).across(a == aim::left || a == aim::right);
}

void cannon(const canvas& c, aim a) {
    block(c, 1, 1, 22, 22, ink::steel, ink::steellight, ink::steeldark);
    for (int x : {3, 19}) {
        for (int y : {3, 19}) {
            rivet(c, x, y);
        }
    }
    turret(c, 5, ink::steellight, ink::metallight, ink::steel);
    barrel(aimed(c, a));
}

// Two rails running left to right on wooden sleepers; in an across frame they run top to bottom.
// The sleepers repeat every eight pixels, so rails in neighbouring cells join up.
void rails(const canvas& c) {
    for (int x = 2; x < pitch; x += 8) {
        c.rect(x, 2, 4, 20, ink::sleeperdark);
        c.rect(x, 2, 3, 19, ink::sleeper);
    }
    for (int y : {4, 17}) {
        c.rect(0, y, pitch, 1, ink::raillight);
        c.rect(0, y + 1, pitch, 1, ink::rail);
        c.rect(0, y + 2, pitch, 1, ink::outline);
    }
}

// A brass cannon on a carriage whose four wheels sit on the rails: rails left to right, or top
// to bottom when vertical.
void railcannon(const canvas& c, bool vertical, aim a) {
    const canvas onrails = c.across(vertical);
    rails(onrails);
    for (int x : {3, 18}) {
        for (int y : {3, 16}) {
            onrails.rect(x, y, 3, 5, ink::outline);
            onrails.rect(x + 1, y + 1, 1, 3, ink::gun);
        }
    }
    block(onrails, 5, 2, 14, 20, ink::brass, ink::brasslight, ink::brassdark);
    turret(onrails, 6, ink::brasslight, ink::white, ink::brass);
    barrel(aimed(c, a));
}

// The frame of an exit, the same whether open or shut, around an opening from 5 to 18.
void exitframe(const canvas& c) {
    block(c, 0, 0, 24, 24, ink::frame, ink::framelight, ink::outline);
    for (int x : {2, 20}) {
        for (int y : {2, 20}) {
            rivet(c, x, y);
        }
    }
    c.rect(4, 4, 16, 16, ink::outline);
}

void exitshut(const canvas& c) {
    exitframe(c);
    // Two doors meeting in the middle, barred across and locked.
    for (int x : {5, 12}) {
        c.rect(x, 5, 7, 14, ink::door);
        c.rect(x, 5, 7, 1, ink::doorlight);
        c.rect(x, 5, 1, 14, ink::doorlight);
        c.rect(x + 6, 6, 1, 13, ink::doordark);
    }
    c.rect(11, 5, 2, 14, ink::outline);
    for (int y : {7, 15}) {
        c.rect(5, y, 14, 2, ink::outline);
        c.rect(5, y, 14, 1, ink::metal);
    }
    c.rect(9, 9, 6, 6, ink::outline);
    c.rect(10, 10, 4, 4, ink::brass);
    c.rect(10, 10, 4, 1, ink::brasslight);
    c.rect(11, 11, 2, 2, ink::outline);
}

void exitopen(const canvas& c) {
    exitframe(c);
    // Glowing light through the opening, the doors slid away into the frame.
    c.rect(5, 5, 14, 14, ink::glowdark);
    c.rect(6, 6, 12, 12, ink::glow);
    c.rect(8, 8, 8, 8, ink::glowlight);
    c.rect(10, 10, 4, 4, ink::white);
    c.rect(5, 5, 1, 14, ink::door);
    c.rect(18, 5, 1, 14, ink::door);
}

// Mirrors: a slab along one diagonal, its glass face on one side and its hatched back on the
// other. The face names the glass side: upper-left or lower-right for a "/" mirror (bottom-left
// to top-right), upper-right or lower-left for a "\" mirror (top-left to bottom-right).
enum class face { upperleft, lowerright, upperright, lowerleft };

void mirror(const canvas& c, face f) {
    for (int y = 0; y < pitch; ++y) {
        for (int x = 0; x < pitch; ++x) {
            // t: how far the pixel lies from the diagonal towards the glass side; u: where
            // along the diagonal it lies.
            int t = 0;
            int u = 0;
            switch (f) {
            case face::upperleft:
                t = last - (x + y);
                u = x - y;
                break;
            case face::lowerright:
                t = (x + y) - last;
                u = x - y;
                break;
            case face::upperright:
                t = x - y;
                u = x + y;
                break;
            case face::lowerleft:
                t = y - x;
                u = x + y;
                break;
            }
            ink i = ink::clear;
            if (t >= 1 && t <= 4) {
                i = t == 4 ? ink::glassdark : ink::glass;
                if (t == 2 && (u + 64) % 12 < 5) {
                    i = ink::white;
                }
            } else if (t == 0 || t == -1) {
                i = ink::outline;
            } else if (t <= -2 && t >= -8) {
                i = (u + 64) % 3 == 0 ? ink::hatch : ink::backing;
            } else if (t == -9) {
                i = ink::outline;
            }
            if (i != ink::clear) {
                c.dot(x, y, i);
            }
        }
    }
}

// A lane for the shot between two kerbs, running top to bottom; in an across frame, left to
// right. The kerb joints repeat every eight pixels so paths join up.
void path(const canvas& c) {
    for (int x : {0, 19}) {
        c.rect(x, 0, 5, pitch, ink::kerb);
        c.rect(x, 0, 1, pitch, ink::kerblight);
        c.rect(x + 4, 0, 1, pitch, ink::kerbdark);
        for (int y = 7; y < pitch; y += 8) {
            c.rect(x, y, 5, 1, ink::kerbdark);
            c.rect(x, (y + 1) % pitch, 4, 1, ink::kerblight);
        }
    }
    c.rect(5, 0, 1, pitch, ink::outline);
    c.rect(18, 0, 1, pitch, ink::outline);
    for (int y = 2; y < pitch; y += 8) {
        c.rect(11, y, 2, 4, ink::lane);
    }
}

void box(const canvas& c) {
    c.rect(1, 1, 22, 22, ink::outline);
    c.rect(2, 2, 20, 20, ink::wooddark);
    // Planks behind a frame.
    for (int y = 5; y < 19; y += 5) {
        c.rect(5, y, 14, 4, ink::wood);
        c.rect(5, y, 14, 1, ink::woodlight);
    }
    // A diagonal brace.
    c.polygon({{5, 16}, {16, 5}, {19, 5}, {19, 8}, {8, 19}, {5, 19}}, ink::wooddark);
    c.polygon({{5, 17}, {17, 5}, {19, 5}, {19, 7}, {7, 19}, {5, 19}}, ink::woodlight);
    c.polygon({{6, 18}, {18, 6}, {19, 6}, {19, 7}, {7, 19}, {6, 19}}, ink::wood);
    // The frame boards.
    for (const QRect& r : {QRect(2, 2, 20, 3), QRect(2, 19, 20, 3)}) {
        c.rect(r.x(), r.y(), r.width(), r.height(), ink::wood);
        c.rect(r.x(), r.y(), r.width(), 1, ink::woodlight);
        c.rect(r.x(), r.bottom(), r.width(), 1, ink::wooddark);
    }
    for (const QRect& r : {QRect(2, 5, 3, 14), QRect(19, 5, 3, 14)}) {
        c.rect(r.x(), r.y(), r.width(), r.height(), ink::wood);
        c.rect(r.x(), r.y(), 1, r.height(), ink::woodlight);
        c.rect(r.right(), r.y(), 1, r.height(), ink::wooddark);
    }
    for (int x : {3, 20}) {
        for (int y : {3, 20}) {
            c.dot(x, y, ink::outline);
        }
    }
}

void slime(const canvas& c) {
    // A dome on a wide base, shaded from the top left.
    c.ellipse(1, 8, 22, 15, ink::outline);
    c.ellipse(5, 2, 14, 16, ink::outline);
    c.ellipse(2, 9, 20, 13, ink::slimedark);
    c.ellipse(6, 3, 12, 14, ink::slimedark);
    c.ellipse(2, 9, 18, 11, ink::slime);
    c.ellipse(6, 3, 10, 13, ink::slime);
    c.ellipse(7, 5, 5, 4, ink::slimelight);
    c.rect(8, 6, 2, 1, ink::white);
    // Two eyes and a bubble.
    for (int x : {9, 14}) {
        c.rect(x, 11, 2, 3, ink::outline);
        c.dot(x, 11, ink::white);
    }
    c.rect(17, 16, 2, 2, ink::slimelight);
    c.rect(5, 16, 1, 1, ink::slimelight);
}

void shotball(const canvas& c) {
    c.ellipse(7, 7, 10, 10, ink::shotrim);
    c.ellipse(8, 8, 8, 8, ink::shot);
    c.ellipse(9, 9, 5, 5, ink::shotcore);
    c.rect(10, 10, 2, 2, ink::white);
}

// Paints into a clear cell and turns the result into an indexed image on the ink colour table.
// Drawing is done without antialiasing, so every painted pixel is exactly one ink; anything else
// is a fault in the drawing and stops the tool.
template <typename Draw> QImage paint(Draw draw, std::string_view name) {
    QImage rgb(picturesize, picturesize, QImage::Format_ARGB32);
    rgb.fill(Qt::transparent);
    {
        QPainter painter(&rgb);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setClipRect(0, 0, pitch, pitch);
        painter.setPen(Qt::NoPen);
        draw(canvas(painter));
    }

    const QList<QRgb> table = colourtable();
    QHash<QRgb, int> indexof;
    for (int k = 1; k < table.size(); ++k) {
        indexof.insert(table[k], k);
    }
    QImage indexed(picturesize, picturesize, QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < picturesize; ++y) {
        for (int x = 0; x < picturesize; ++x) {
            const QRgb p = rgb.pixel(x, y);
            int index = 0;
            if (qAlpha(p) != 0) {
                const auto found = indexof.constFind(p);
                if (qAlpha(p) != 255 || found == indexof.constEnd()) {
                    throw std::logic_error(std::string(name) + ": pixel " + std::to_string(x) +
                                           "," + std::to_string(y) + " is no ink");
                }
                index = found.value();
            }
            indexed.setPixel(x, y, static_cast<uint>(index));
        }
    }
    return indexed;
}

} // namespace

QImage drawtile(char code) {
    const auto slot = tiles::slotof(code);
    if (!slot || tiles::catalogue[*slot].picture.empty()) {
        throw std::invalid_argument(std::string("no picture for tile code '") + code + "'");
    }
    const std::string_view name = tiles::catalogue[*slot].picture;
    switch (code) {
    case tiles::code::wall:
        return paint(wall, name);
    case tiles::code::cannonup:
        return paint([](const canvas& c) { cannon(c, aim::up); }, name);
    case tiles::code::cannonright:
        return paint([](const canvas& c) { cannon(c, aim::right); }, name);
    case tiles::code::cannondown:
        return paint([](const canvas& c) { cannon(c, aim::down); }, name);
    case tiles::code::cannonleft:
        return paint([](const canvas& c) { cannon(c, aim::left); }, name);
    case tiles::code::exit:
        return paint(exitshut, name);
    case tiles::code::exitopen:
        return paint(exitopen, name);
    case tiles::code::onepass:
        return paint(onepass, name);
    case tiles::code::twohitwall:
        return paint(twohitwall, name);
    case tiles::code::onehitwall:
        return paint(onehitwall, name);
    case tiles::code::lumirror:
        return paint([](const canvas& c) { mirror(c, face::upperleft); }, name);
    case tiles::code::rdmirror:
        return paint([](const canvas& c) { mirror(c, face::lowerright); }, name);
    case tiles::code::rumirror:
        return paint([](const canvas& c) { mirror(c, face::upperright); }, name);
    case tiles::code::ldmirror:
        return paint([](const canvas& c) { mirror(c, face::lowerleft); }, name);
    case tiles::code::vpath:
        return paint(path, name);
    case tiles::code::hpath:
        return paint([](const canvas& c) { path(c.across()); }, name);
    case tiles::code::hrail:
        return paint(rails, name);
    case tiles::code::vrail:
        return paint([](const canvas& c) { rails(c.across()); }, name);
    case tiles::code::cannonrailu:
        return paint([](const canvas& c) { railcannon(c, false, aim::up); }, name);
    case tiles::code::cannonraild:
        return paint([](const canvas& c) { railcannon(c, false, aim::down); }, name);
    case tiles::code::cannonrailr:
        return paint([](const canvas& c) { railcannon(c, true, aim::right); }, name);
    case tiles::code::cannonraill:
        return paint([](const canvas& c) { railcannon(c, true, aim::left); }, name);
    case tiles::code::box:
        return paint(box, name);
    case tiles::code::slime:
        return paint(slime, name);
    default:
        break;
    }
    throw std::invalid_argument(std::string("no drawing for tile '") + std::string(name) + "'");
}

QImage drawshot() {
    return paint(shotball, tiles::shotpicture);
}

std::vector<picturefile> allpictures() {
    std::vector<picturefile> files;
    for (const tiles::tile& t : tiles::catalogue) {
        if (!t.picture.empty()) {
            files.push_back({t.picture, drawtile(t.code)});
        }
    }
    files.push_back({tiles::shotpicture, drawshot()});
    return files;
}

} // namespace pictures
