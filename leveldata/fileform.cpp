#include "fileform.h"

#include "levelloader.h"
#include "levelowner.h"
#include "messenger.h"
#include "plainbutton.h"

#include <QCloseEvent>
#include <QFile>
#include <QListWidget>
#include <QStyle>

#include <cstdlib>

namespace {

// A name as the list shows it: one line, whatever it holds. A control character (a line end,
// a tab) is drawn as its visible picture from the Control Pictures block, so that a name
// holding a line end stays one entry; the file is still picked by its bytes.
QString shownname(const QByteArray& bytes) {
    QString name = QFile::decodeName(bytes);
    for (QChar& c : name) {
        if (c.unicode() < 0x20) {
            c = QChar(char16_t(0x2400 + c.unicode()));
        } else if (c.unicode() == 0x7f) {
            c = QChar(char16_t(0x2421));
        }
    }
    return name;
}

} // namespace

fileform::fileform(levelowner& owner, messenger& messages, placement where, QWidget* ownerwindow)
    : QWidget(where == placement::centredonowner ? ownerwindow : nullptr,
              (where == placement::centredonowner ? Qt::Dialog : Qt::Window) |
                  Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      owner(owner), messages(messages), where(where), ownerwindow(ownerwindow) {
    setWindowTitle(QStringLiteral("Pick a file"));
    setFixedSize(231, 175);

    list = new QListWidget(this);
    list->setGeometry(8, 8, 129, 162);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    pickcom = plainbutton(QStringLiteral("&Pick file"), QRect(144, 8, 81, 49), this);
    cancelcom = plainbutton(QStringLiteral("&Cancel"), QRect(144, 64, 81, 49), this);
    setTabOrder(list, pickcom);
    setTabOrder(pickcom, cancelcom);

    connect(pickcom, &QPushButton::clicked, this, &fileform::pick);
    connect(list, &QListWidget::itemDoubleClicked, this, &fileform::pick);
    connect(cancelcom, &QPushButton::clicked, this, &fileform::cancel);
}

void fileform::load() {
    list->clear();
    loaded = true;
    const auto names = levelnames(messages);
    if (!names) {
        return;
    }
    for (const std::string& name : *names) {
        // Shown as text, with replacement characters where the name is not UTF-8; picked by
        // its bytes, so that every listed file opens.
        const QByteArray bytes = QByteArray::fromStdString(name);
        auto* item = new QListWidgetItem(shownname(bytes), list);
        item->setData(Qt::UserRole, bytes);
    }
    // No entry is current until the user chooses one: the list would otherwise make its first
    // entry current when it takes the focus, and the first Down would select the second.
    list->setCurrentIndex(QModelIndex());
}

void fileform::open() {
    if (!loaded) {
        load();
        if (where == placement::centredonowner && ownerwindow) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            ownerwindow->geometry()));
        }
    }
    show();
    raise();
    activateWindow();
    list->setFocus();
}

void fileform::pick() {
    const auto selected = list->selectedItems();
    if (selected.isEmpty()) {
        return; // nothing to read: the dialog stays as it is
    }
    owner.filename = selected.first()->data(Qt::UserRole).toByteArray();
    owner.filepath = QFile::decodeName(owner.filename);
    if (owner.loadfile()) {
        hide();
    }
}

void fileform::cancel() {
    hide();
}

void fileform::endprog() {
    messages.endprogram(EXIT_SUCCESS);
}

void fileform::closeEvent(QCloseEvent* event) {
    // The close box discards what the dialog showed: the next showing reads the folder anew.
    list->clear();
    loaded = false;
    event->accept();
}
