// The real message boxes behind the message seam: a question is answered by Yes or No only.
#include "messenger.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs act on the modal box as soon as it shows, from inside its own event loop.
void whenshown(const std::function<void(QMessageBox&)>& act) {
    QTimer::singleShot(0, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            act(*box);
        } else {
            whenshown(act);
        }
    });
}

} // namespace

class tst_messenger : public QObject {
    Q_OBJECT

private slots:
    void escapeandtheclosebox_donotansweraquestion_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<yesno>("expected");
        QTest::newRow("then Yes") << QStringLiteral("&Yes") << yesno::yes;
        QTest::newRow("then No") << QStringLiteral("&No") << yesno::no;
    }
    void escapeandtheclosebox_donotansweraquestion() {
        QFETCH(QString, press);
        QFETCH(yesno, expected);
        messageboxes messages(QStringLiteral("ZARPO"));
        bool stayedopen = false;
        QString title;
        whenshown([&](QMessageBox& box) {
            title = box.windowTitle();
            QTest::keyClick(&box, Qt::Key_Escape);
            box.close();
            stayedopen = box.isVisible();
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == press) {
                    button->click();
                }
            }
        });
        QCOMPARE(messages.ask(QStringLiteral("Continue?"), QStringLiteral("Error")), expected);
        QVERIFY(stayedopen);
        QCOMPARE(title, QStringLiteral("Error"));
    }

    void yesisthedefaultanswer() {
        messageboxes messages(QStringLiteral("zarpoedit"));
        QString title;
        whenshown([&](QMessageBox& box) {
            title = box.windowTitle();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(messages.ask(QStringLiteral("Overwrite?")), yesno::yes);
        QCOMPARE(title, QStringLiteral("zarpoedit"));
    }
};

QTEST_MAIN(tst_messenger)
#include "tst_messenger.moc"
