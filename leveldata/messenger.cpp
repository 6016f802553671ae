#include "messenger.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

// A question is answered by its Yes or No button only. Escape and the close box leave it
// open: dismissing "Bad datafile." out of habit must not be taken for No, which would end
// the program.
class yesnobox final : public QMessageBox {
public:
    yesnobox(const QString& text, const QString& boxtitle)
        : QMessageBox(QMessageBox::NoIcon, boxtitle, text, QMessageBox::Yes | QMessageBox::No) {
        setDefaultButton(QMessageBox::Yes);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

yesno messageboxes::question(const QString& text, const QString& boxtitle) {
    yesnobox box(text, boxtitle);
    return box.exec() == QMessageBox::Yes ? yesno::yes : yesno::no;
}

void messageboxes::message(const QString& text, const QString& boxtitle) {
    QMessageBox box(QMessageBox::NoIcon, boxtitle, text, QMessageBox::Ok);
    box.exec();
}

void messageboxes::end(int status) {
    std::fflush(nullptr);
    std::exit(status);
}
