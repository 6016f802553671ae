#include "saveform.h"

#include "levelfile.h"
#include "levelwriter.h"
#include "messenger.h"
#include "plainbutton.h"
#include "savename.h"

#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

saveform::saveform(const std::string& datafile, messenger& messages, QWidget* ownerwindow)
    // A plain window of the dialog kind, not a QDialog: Escape closes nothing here.
    : QWidget(ownerwindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      datafile(datafile), messages(messages) {
    setWindowTitle(QStringLiteral("Enter Save Name"));
    setFixedSize(clientsize);

    input = new QLineEdit(this);
    input->setGeometry(8, 8, 145, 25);
    // Enter saves from the text box only: no button is the default.
    cancelbutton = plainbutton(QStringLiteral("&Cancel"), QRect(8, 40, 65, 25), this);
    savebutton = plainbutton(QStringLiteral("&Save"), QRect(80, 40, 73, 25), this);
    setTabOrder(input, cancelbutton);
    setTabOrder(cancelbutton, savebutton);

    connect(input, &QLineEdit::returnPressed, this, &saveform::save);
    connect(savebutton, &QPushButton::clicked, this, &saveform::save);
    connect(cancelbutton, &QPushButton::clicked, this, &saveform::cancel);
}

void saveform::open() {
    input->clear();
    if (!isVisible()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen()->availableGeometry()));
    }
    show();
    raise();
    activateWindow();
    input->setFocus();
}

void saveform::save() {
    const QString name = input->text();
    if (name.isEmpty()) {
        return;
    }
    emit saving();
    if (const QString why = whyrefused(name); !why.isEmpty()) {
        messages.tell(why);
        return;
    }
    const QString path = savepath(name);
    // Only a regular file is replaced: a link would have the save write wherever it points,
    // and a pipe, a device or a folder is no level to replace.
    const levelfile::entry there = levelfile::entryat(QFile::encodeName(path).toStdString());
    if (there.kind != levelfile::filekind::none && there.kind != levelfile::filekind::regular) {
        messages.tell(QStringLiteral("The level file %1 cannot be saved: it is %2, and a save "
                                     "replaces only a regular file. Nothing was written.")
                          .arg(path, QString::fromLatin1(levelfile::described(there.kind))));
        return;
    }
    if (there.kind == levelfile::filekind::regular &&
        messages.ask(QStringLiteral("File already exists. Overwrite?"),
                     QStringLiteral("Confirm")) == yesno::no) {
        return;
    }
    const auto written = levelfile::writelevel(QFile::encodeName(path).toStdString(), datafile);
    if (!written.ok) {
        // The dialog stays open with the name, so the user can try again.
        messages.tell(QStringLiteral("The level file %1 cannot be saved: %2.")
                          .arg(path, QString::fromLocal8Bit(written.error)));
        return;
    }
    hide();
    messages.tell(QStringLiteral("File saved"));
}

void saveform::cancel() {
    hide();
}
