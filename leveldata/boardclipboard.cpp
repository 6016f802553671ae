#include "boardclipboard.h"

#include "leveltext.h"

#include <QClipboard>
#include <QGuiApplication>

void copyboard(const std::string& level) {
    // Only printing ASCII is written: every other character shows as '?'.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(leveltext::boardlines(level)));
}

std::string clipboardtext() {
    return QGuiApplication::clipboard()->text().toStdString();
}
