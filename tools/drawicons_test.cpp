#include "icondraw.h"

#include <QTest>

using pictures::icon;

Q_DECLARE_METATYPE(pictures::icon)

namespace {

// The share of pixels that differ clearly between two pictures of one size.
double differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                    std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha()) >
                48) {
                ++n;
            }
        }
    }
    return double(n) / (a.width() * a.height());
}

} // namespace

class drawicons_test : public QObject {
    Q_OBJECT

private slots:
    void standsclearonanybackground_data() {
        QTest::addColumn<icon>("which");
        QTest::addColumn<int>("size");
        for (const int size : pictures::iconsizes) {
            QTest::addRow("game %d", size) << icon::game << size;
            QTest::addRow("editor %d", size) << icon::editor << size;
        }
    }
    // Square at its size, transparent in the corners outside the rounded tile, and opaque
    // across the tile's middle and along its edges, so that no size shows a box around it or
    // a hole through it.
    void standsclearonanybackground() {
        QFETCH(icon, which);
        QFETCH(int, size);
        const QImage image = pictures::drawicon(which, size);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
        for (const QPointF at : {QPointF(0.5, 0.5), QPointF(0.1, 0.5), QPointF(0.9, 0.5),
                                 QPointF(0.5, 0.1), QPointF(0.5, 0.9), QPointF(0.3, 0.7)}) {
            const QPoint p(int(at.x() * size), int(at.y() * size));
            QVERIFY2(qAlpha(image.pixel(p)) == 255,
                     qPrintable(QStringLiteral("see-through at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // The game and the editor are told apart by their icons at every size.
    void gameandeditordiffer() {
        for (const int size : pictures::iconsizes) {
            const double share = differing(pictures::drawicon(icon::game, size),
                                           pictures::drawicon(icon::editor, size));
            QVERIFY2(
                share > 0.1,
                qPrintable(
                    QStringLiteral("only %1 of the pixels differ at %2").arg(share).arg(size)));
        }
    }

    // Each size is drawn for itself, not an empty or shrunken picture: the large icon shrunk to
    // a smaller size looks like the smaller one.
    void everysizeshowsthesamepicture() {
        for (const icon which : {icon::game, icon::editor}) {
            const QImage large = pictures::drawicon(which, pictures::iconsizes.back());
            for (const int size : pictures::iconsizes) {
                const QImage shrunk = large.scaledToWidth(size, Qt::SmoothTransformation);
                const double share = differing(shrunk, pictures::drawicon(which, size));
                QVERIFY2(share < 0.1,
                         qPrintable(
                             QStringLiteral("%1 of the pixels differ at %2").arg(share).arg(size)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(drawicons_test)
#include "drawicons_test.moc"
