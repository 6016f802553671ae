// Left-button presses and releases on a widget as the window system delivers them, each at a
// time of its own, so that Qt itself decides which second press is a double-click (QTest's
// widget clicks skip that decision). Counts the double-clicks Qt delivered to the widget, so a
// test can tell that it really made one.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

class windowpresses : public QObject {
public:
    explicit windowpresses(QWidget& target)
        : target(target), start(QTest::lastMouseTimestamp + 10'000) {
        target.installEventFilter(this);
    }
    ~windowpresses() override {
        // Whatever QTest sends next comes well after these, as no double-click.
        QTest::lastMouseTimestamp = last + 10'000;
    }
    windowpresses(const windowpresses&) = delete;
    windowpresses& operator=(const windowpresses&) = delete;

    // at is in the widget's coordinates, ms the time since the first event of this object.
    void press(QPoint at, int ms) { send(at, ms, QEvent::MouseButtonPress, Qt::LeftButton); }
    void release(QPoint at, int ms) { send(at, ms, QEvent::MouseButtonRelease, Qt::NoButton); }

    int doubleclicks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &target && event->type() == QEvent::MouseButtonDblClick) {
            ++doubleclicks;
        }
        return false;
    }

private:
    void send(QPoint at, int ms, QEvent::Type type, Qt::MouseButtons held) {
        QWindow* window = target.window()->windowHandle();
        QVERIFY(window);
        const QPoint global = target.mapToGlobal(at);
        last = start + ms;
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global, held, Qt::LeftButton,
                            type, Qt::NoModifier, last);
        QCoreApplication::processEvents();
    }

    QWidget& target;
    int start;
    int last = start;
};
