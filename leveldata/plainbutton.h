// A command button of the programs' dialogs. None of them is a default button: Enter does
// what a dialog's own controls say, never a button's.
#pragma once

#include <QPushButton>
#include <QRect>

inline QPushButton* plainbutton(const QString& caption, const QRect& place, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
