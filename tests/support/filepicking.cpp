#include "filepicking.h"

#include "fileform.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QListWidgetItem* listed(fileform& picker, const QString& name) {
    const auto found = picker.pickfile()->findItems(name, Qt::MatchExactly);
    if (found.size() != 1) {
        qWarning("%s is listed %d times in the picker, not once", qPrintable(name),
                 int(found.size()));
        return nullptr;
    }
    return found.first();
}

} // namespace

bool select(fileform& picker, const QString& name) {
    QListWidgetItem* item = listed(picker, name);
    if (!item) {
        return false;
    }
    picker.pickfile()->setCurrentItem(item);
    return true;
}

bool pick(fileform& picker, const QString& name) {
    if (!select(picker, name)) {
        return false;
    }
    picker.pickbutton()->click();
    return true;
}

bool doubleclick(fileform& picker, const QString& name) {
    QListWidgetItem* item = listed(picker, name);
    if (!item) {
        return false;
    }
    QListWidget* list = picker.pickfile();
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    return true;
}
