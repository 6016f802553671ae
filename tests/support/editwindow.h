// An editor window over a filled picture store and a recording message seam, in a folder of
// its own, with ways to paint on it and to look at its board.
#pragma once

#include "boardview.h"
#include "editform.h"
#include "picturecell.h"
#include "saveform.h"
#include "testwindow.h"
#include "tiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

struct editwindow : testwindow<editform> {
    editwindow() : testwindow(QStringLiteral("zarpoedit")) {}

    void choose(char code) {
        picturecell& cell = window->toolbar(*tiles::slotof(code));
        QTest::mouseClick(&cell, Qt::LeftButton, {}, cell.rect().center());
    }

    QPoint centre(int cell) const { return window->board().cellcentre(std::int16_t(cell)); }
    void click(int cell) { QTest::mouseClick(&window->board(), Qt::LeftButton, {}, centre(cell)); }

    bool showslevel() const { return testwindow::showslevel(window->datafile); }

    // The save dialog, shown by Save; null, having said why, when it does not show.
    saveform* opensave() {
        window->savecommand()->trigger();
        saveform* dialog = window->savedialog();
        if (!dialog || !dialog->isVisible()) {
            qWarning("Save shows no dialog");
            return nullptr;
        }
        return dialog;
    }

    // Types the name into the save dialog, which must show, and saves with the button, or
    // with Enter in the text box.
    [[nodiscard]] bool typeandsave(const QString& name, bool enter = false) {
        saveform* dialog = window->savedialog();
        if (!dialog || !dialog->isVisible()) {
            qWarning("no save dialog shows");
            return false;
        }
        dialog->inputtxt()->setText(name);
        if (!enter) {
            dialog->savefile()->click();
            return true;
        }
        // Typed keys go to the active window, as the dialog is once it shows (the window
        // system makes it so a moment later); while the editor is still active, its Return
        // clicks the board.
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            qWarning("the save dialog never became the active window");
            return false;
        }
        QTest::keyClick(dialog->inputtxt(), Qt::Key_Return);
        return true;
    }

    // "Save as": Save, then the name typed and saved with the button.
    [[nodiscard]] bool saveas(const QString& name) { return opensave() && typeandsave(name); }
};
