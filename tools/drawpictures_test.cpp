#include "gifout.h"
#include "tiledraw.h"
#include "tiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <cmath>
#include <optional>
#include <stdexcept>

using pictures::ink;

namespace {

QImage readgif(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning() << "GIF not readable:" << reader.errorString();
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The mean position of the pixels drawn in any of the given inks, relative to the middle of the
// vital 24 x 24, or nothing if there are none.
std::optional<QPointF> centroid(const QImage& picture, std::initializer_list<ink> inks) {
    double sx = 0;
    double sy = 0;
    int n = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            for (ink i : inks) {
                if (picture.pixelIndex(x, y) == static_cast<int>(i)) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
    }
    if (n == 0) {
        return std::nullopt;
    }
    const double middle = (pictures::pitch - 1) / 2.0;
    return QPointF(sx / n - middle, sy / n - middle);
}

QList<int> column(const QImage& image, int x) {
    QList<int> c;
    for (int y = 0; y < image.height(); ++y) {
        c.append(image.pixelIndex(x, y));
    }
    return c;
}

QList<int> row(const QImage& image, int y) {
    QList<int> r;
    for (int x = 0; x < image.width(); ++x) {
        r.append(image.pixelIndex(x, y));
    }
    return r;
}

} // namespace

class picturestest : public QObject {
    Q_OBJECT

private slots:
    void everypicturefileisdrawnonce() {
        const auto all = pictures::allpictures();
        QCOMPARE(all.size(), std::size_t{25});
        QSet<QString> names;
        QSet<QByteArray> drawings;
        for (const auto& p : all) {
            names.insert(QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())));
            drawings.insert(QByteArray(reinterpret_cast<const char*>(p.image.constBits()),
                                       p.image.sizeInBytes()));
        }
        QCOMPARE(names.size(), 25);
        for (int k = 1; k < tiles::count; ++k) {
            QVERIFY(names.contains(QString::fromUtf8(tiles::catalogue[k].picture.data())));
        }
        QVERIFY(names.contains(QString::fromUtf8(tiles::shotpicture.data())));
        // No two tiles may look alike.
        QCOMPARE(drawings.size(), 25);
    }

    void picturesfitthecell_data() {
        QTest::addColumn<QImage>("picture");
        for (const auto& p : pictures::allpictures()) {
            QTest::newRow(p.name.data()) << p.image;
        }
    }

    void picturesfitthecell() {
        QFETCH(QImage, picture);
        QCOMPARE(picture.size(), QSize(25, 25));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QCOMPARE(picture.colorTable(), pictures::colourtable());
        // The last row and column lie under the neighbouring cells and stay clear.
        for (int k = 0; k < 25; ++k) {
            QCOMPARE(picture.pixelIndex(24, k), 0);
            QCOMPARE(picture.pixelIndex(k, 24), 0);
        }
        int drawn = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                drawn += picture.pixelIndex(x, y) != 0 ? 1 : 0;
            }
        }
        QVERIFY2(drawn >= 50, "hardly anything drawn");
    }

    void gifreadsbackasdrawn_data() { picturesfitthecell_data(); }

    void gifreadsbackasdrawn() {
        QFETCH(QImage, picture);
        const QByteArray gif = pictures::encodegif(picture);
        QVERIFY(gif.startsWith("GIF89a"));
        const QImage read = readgif(gif);
        QCOMPARE(read.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const int index = picture.pixelIndex(x, y);
                const QRgb got = read.pixel(x, y);
                if (index == 0) {
                    QCOMPARE(qAlpha(got), 0);
                } else {
                    QCOMPARE(got, pictures::colourof(static_cast<ink>(index)));
                }
            }
        }
    }

    void encodingisrepeatable() {
        const auto first = pictures::allpictures();
        const auto second = pictures::allpictures();
        for (std::size_t k = 0; k < first.size(); ++k) {
            QCOMPARE(pictures::encodegif(first[k].image), pictures::encodegif(second[k].image));
        }
    }

    // The encoder on its own, with colour tables unlike the pictures' one.
    void encoderkeepscoloursandtransparency_data() {
        QTest::addColumn<QList<QRgb>>("table");
        QTest::addColumn<QList<int>>("pixels");
        const QRgb red = qRgb(0xff, 0, 0);
        const QRgb green = qRgb(0, 0xff, 0);
        const QRgb see = qRgba(0, 0, 0xff, 0);
        QTest::newRow("transparent last, table padded")
            << QList<QRgb>{red, green, see} << QList<int>{0, 1, 2, 1, 0, 2};
        QTest::newRow("nothing transparent") << QList<QRgb>{red, green} << QList<int>{1, 0, 0, 1};
        QTest::newRow("one colour") << QList<QRgb>{green} << QList<int>{0, 0, 0, 0, 0, 0};
    }

    void encoderkeepscoloursandtransparency() {
        QFETCH(QList<QRgb>, table);
        QFETCH(QList<int>, pixels);
        QImage image(static_cast<int>(pixels.size()) / 2, 2, QImage::Format_Indexed8);
        image.setColorTable(table);
        for (qsizetype k = 0; k < pixels.size(); ++k) {
            image.setPixel(static_cast<int>(k) % image.width(), static_cast<int>(k) / image.width(),
                           static_cast<uint>(pixels[k]));
        }
        const QImage read = readgif(pictures::encodegif(image));
        QCOMPARE(read.size(), image.size());
        for (qsizetype k = 0; k < pixels.size(); ++k) {
            const QRgb want = table[pixels[k]];
            const QRgb got = read.pixel(static_cast<int>(k) % image.width(),
                                        static_cast<int>(k) / image.width());
            if (qAlpha(want) == 0) {
                QCOMPARE(qAlpha(got), 0);
            } else {
                QCOMPARE(got, want);
            }
        }
    }

    void encoderrefusesunindexedimages() {
        QImage rgb(4, 4, QImage::Format_ARGB32);
        rgb.fill(Qt::red);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::encodegif(rgb));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::encodegif(QImage()));
    }

    void onlytileswithpictures() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::drawtile(tiles::code::floor));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::drawtile('A'));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pictures::drawtile('\0'));
    }

    // The gun-metal parts are the barrel, its round hub and the wheels; the hub and wheels sit
    // symmetrically, so their mean lies towards the side the barrel fires to.
    void barrelspointwheretheyfire_data() {
        QTest::addColumn<char>("code");
        QTest::addColumn<QPoint>("aim");
        QTest::newRow("cannonup") << tiles::code::cannonup << QPoint(0, -1);
        QTest::newRow("cannonright") << tiles::code::cannonright << QPoint(1, 0);
        QTest::newRow("cannondown") << tiles::code::cannondown << QPoint(0, 1);
        QTest::newRow("cannonleft") << tiles::code::cannonleft << QPoint(-1, 0);
        QTest::newRow("cannonrailu") << tiles::code::cannonrailu << QPoint(0, -1);
        QTest::newRow("cannonraild") << tiles::code::cannonraild << QPoint(0, 1);
        QTest::newRow("cannonrailr") << tiles::code::cannonrailr << QPoint(1, 0);
        QTest::newRow("cannonraill") << tiles::code::cannonraill << QPoint(-1, 0);
    }

    void barrelspointwheretheyfire() {
        QFETCH(char, code);
        QFETCH(QPoint, aim);
        const auto barrel = centroid(pictures::drawtile(code), {ink::gun, ink::gunlight});
        QVERIFY(barrel.has_value());
        const double along = barrel->x() * aim.x() + barrel->y() * aim.y();
        const double across = barrel->x() * aim.y() - barrel->y() * aim.x();
        QVERIFY2(along > 2.0, qPrintable(QString("barrel lies %1 towards its aim").arg(along)));
        QVERIFY2(std::abs(across) < 1.0, qPrintable(QString("barrel off by %1").arg(across)));
    }

    void mirrorsshineonthenamedside_data() {
        QTest::addColumn<char>("code");
        QTest::addColumn<QPoint>("shiny");
        QTest::newRow("lumirror") << tiles::code::lumirror << QPoint(-1, -1);
        QTest::newRow("rdmirror") << tiles::code::rdmirror << QPoint(1, 1);
        QTest::newRow("rumirror") << tiles::code::rumirror << QPoint(1, -1);
        QTest::newRow("ldmirror") << tiles::code::ldmirror << QPoint(-1, 1);
    }

    void mirrorsshineonthenamedside() {
        QFETCH(char, code);
        QFETCH(QPoint, shiny);
        const QImage picture = pictures::drawtile(code);
        const auto glass = centroid(picture, {ink::glass, ink::glassdark, ink::white});
        const auto back = centroid(picture, {ink::backing, ink::hatch});
        QVERIFY(glass.has_value());
        QVERIFY(back.has_value());
        QVERIFY(glass->x() * shiny.x() + glass->y() * shiny.y() > 2.0);
        QVERIFY(back->x() * shiny.x() + back->y() * shiny.y() < -2.0);
        // Both lie on the mirror's diagonal, not beside it.
        QVERIFY(std::abs(glass->x() * shiny.y() - glass->y() * shiny.x()) < 1.0);
        QVERIFY(std::abs(back->x() * shiny.y() - back->y() * shiny.x()) < 1.0);
    }

    // A rail cannon's rails run out of the cell exactly like the plain rails, so the two join.
    void railcannonssitontheirrails_data() {
        QTest::addColumn<char>("code");
        QTest::addColumn<char>("rail");
        QTest::newRow("cannonrailu") << tiles::code::cannonrailu << tiles::code::hrail;
        QTest::newRow("cannonraild") << tiles::code::cannonraild << tiles::code::hrail;
        QTest::newRow("cannonrailr") << tiles::code::cannonrailr << tiles::code::vrail;
        QTest::newRow("cannonraill") << tiles::code::cannonraill << tiles::code::vrail;
    }

    void railcannonssitontheirrails() {
        QFETCH(char, code);
        QFETCH(char, rail);
        const QImage cannon = pictures::drawtile(code);
        const QImage rails = pictures::drawtile(rail);
        for (int edge : {0, 23}) {
            if (rail == tiles::code::hrail) {
                QCOMPARE(column(cannon, edge), column(rails, edge));
            } else {
                QCOMPARE(row(cannon, edge), row(rails, edge));
            }
        }
        // And the plain rails carry on into their neighbours.
        if (rail == tiles::code::hrail) {
            QVERIFY(column(rails, 0).count(static_cast<int>(ink::rail)) == 2);
        } else {
            QVERIFY(row(rails, 0).count(static_cast<int>(ink::rail)) == 2);
        }
    }
};

QTEST_GUILESS_MAIN(picturestest)
#include "drawpictures_test.moc"
