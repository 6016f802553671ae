#include "messenger.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

answer messageboxes::question(const QString& text, const QString& boxtitle) {
    QMessageBox box(QMessageBox::NoIcon, boxtitle, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? answer::yes : answer::no;
}

void messageboxes::message(const QString& text, const QString& boxtitle) {
    QMessageBox box(QMessageBox::NoIcon, boxtitle, text, QMessageBox::Ok);
    box.exec();
}

void messageboxes::end(int status) {
    std::fflush(nullptr);
    std::exit(status);
}
