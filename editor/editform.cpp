#include "editform.h"

#include "boardclipboard.h"
#include "boardstyle.h"
#include "boardview.h"
#include "busypointer.h"
#include "celltexts.h"
#include "fileform.h"
#include "framekeys.h"
#include "helpwindow.h"
#include "keycommand.h"
#include "levelcheck.h"
#include "levelfile.h"
#include "levelloader.h"
#include "leveltext.h"
#include "leveltry.h"
#include "messenger.h"
#include "picturecell.h"
#include "saveform.h"
#include "storepixform.h"
#include "tiles.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace {

// Palette entry k: 13 down the left column, 12 down the right one, a cell pitch apart.
QRect paletteplace(int k) {
    using boardstyle::cellsize;
    using boardstyle::pitch;
    return k < 13 ? QRect(8, pitch * k, cellsize, cellsize)
                  : QRect(8 + pitch, pitch * (k - 13), cellsize, cellsize);
}

} // namespace

editform::editform(const storepixform& store, messenger& messages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      store(store), messages(messages), levelpix(new boardview(boardview::editorgrid)),
      drawer(*levelpix, store, messages, answer),
      check(std::make_unique<levelcheck>(*this, messages)) {
    setWindowTitle(QStringLiteral("Zarpo Level Editor"));

    QMenu* filemenu = menuBar()->addMenu(QStringLiteral("File"));
    newaction = filemenu->addAction(QStringLiteral("New"), this, &editform::newlevel);
    openaction = filemenu->addAction(QStringLiteral("Open"), this, &editform::openlevel);
    saveaction = filemenu->addAction(QStringLiteral("Save"), this, &editform::savelevel);
    exitaction = filemenu->addAction(QStringLiteral("Exit"), this, &editform::exitprog);

    auto* client = new QWidget;
    client->setFixedSize(clientsize);
    levelpix->setParent(client);
    levelpix->setGeometry(QRect(QPoint(0, 0), clientsize));
    for (int k = 0; k < tiles::count; ++k) {
        auto* cell = new picturecell(picturecell::fit::ownsize, paletteplace(k), client);
        cell->setToolTip(tilename(k));
        connect(cell, &picturecell::clicked, this, [this, k] { toolbar_click(k); });
        palette[static_cast<std::size_t>(k)] = cell;
    }
    preview = new picturecell(picturecell::fit::stretched, QRect(8, 336, 49, 49), client);
    QList<QWidget*> painting(palette.begin(), palette.end());
    painting << preview;
    tryout = std::make_unique<leveltry>(*levelpix, store, messages, painting);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));

    // A click's press has painted its cell already: the click itself would only repaint it.
    connect(levelpix, &boardview::cellpressedover, this, &editform::levelpix_paint);
    connect(levelpix, &boardview::strokeended, this, &editform::endstroke);
    addkeycommand(this, {QKeySequence::Undo}, &editform::undo);
    addkeycommand(this, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &editform::redo);
    addkeycommand(this, {Qt::Key_F5}, &editform::checklevel);
    addkeycommand(this, {Qt::Key_PageUp}, &editform::previoustile);
    addkeycommand(this, {Qt::Key_PageDown}, &editform::nexttile);
    addkeycommand(this, {Qt::Key_F6}, &editform::trylevel);
    addkeycommand(this, {Qt::Key_Escape}, &editform::endtry);
    addkeycommand(this, {Qt::Key_H}, &editform::hint);
    addkeycommand(this, {QKeySequence::Copy}, &editform::copylevel);
    addkeycommand(this, {QKeySequence::Paste}, &editform::pastelevel);
    addkeycommand(this, {Qt::Key_F1}, [this] {
        if (!helpbox) {
            helpbox = std::make_unique<helpwindow>(this->store, helpwindow::program::editor);
        }
        helpbox->open();
    });
    addframekeys(this, *levelpix, [] { return std::int16_t(0); });

    // Palette entry 0 stays empty: it stands for the floor.
    for (int k = 1; k < tiles::count; ++k) {
        palette[static_cast<std::size_t>(k)]->setpicture(store.pix(k));
    }
    answer = 6;
    clearlevel();
}

editform::~editform() = default;

void editform::toolbar_click(int k) {
    // The store's picture, not the palette cell's: for the floor, the store's empty one.
    preview->setpicture(store.pix(k));
    painttype = std::int16_t(k);
}

void editform::previoustile() {
    endtry();
    toolbar_click(std::clamp(painttype - 1, 0, tiles::count - 1));
}

void editform::nexttile() {
    endtry();
    toolbar_click(std::clamp(painttype + 1, 0, tiles::count - 1));
}

void editform::levelpix_paint(std::int16_t cell) {
    if (tryout->running()) {
        return; // the board is being played, not painted
    }
    // Everything painted from a press to the release is one stroke, taken back as one.
    if (!stroke) {
        stroke = now();
    }
    if (painttype < 0 || painttype >= tiles::count) {
        messages.tell(QStringLiteral("error in levelpix_dragdrop"));
    } else {
        const auto at = static_cast<std::size_t>(cell);
        if (datafile.size() <= at) {
            // A short level gets floor up to the painted cell, so that a save writes what
            // the board shows.
            for (auto i = datafile.size(); i < at; ++i) {
                levelpix->clearcell(std::int16_t(i));
            }
            datafile.resize(at + 1, tiles::code::floor);
        }
        datafile[at] = tiles::catalogue[static_cast<std::size_t>(painttype)].code;
    }
    levelpix->showpicture(cell, preview->picture());
}

void editform::newlevel() {
    endtry();
    endstroke();
    boardstate before = now();
    answer = std::int16_t(messages.ask(
        QStringLiteral("Are you sure you want to erase your changes?"), QStringLiteral("Confirm")));
    clearlevel();
    history.record(std::move(before), now());
}

void editform::clearlevel() {
    busypointer busy;
    if (answer != std::int16_t(yesno::yes)) {
        return;
    }
    for (std::int16_t i = 0; i < tiles::cellcount; ++i) {
        levelpix->showpicture(i, store.pix(1));
    }
    datafile.assign(tiles::cellcount, tiles::code::wall);
}

bool editform::loadfile() {
    endtry();
    endstroke();
    boardstate before = now();
    if (!readlevelfile(inlevels(pickedname()), messages, [&](std::string&& read) {
            datafile = std::move(read);
            drawer.drawall(datafile);
        })) {
        return false;
    }
    history.record(std::move(before), now());
    return true;
}

boardstate editform::now() const {
    return {datafile, levelpix->allpictures()};
}

void editform::endstroke() {
    if (stroke) {
        history.record(std::move(*stroke), now());
        stroke.reset();
    }
}

void editform::undo() {
    if (tryout->running()) {
        tryout->undo();
        return;
    }
    endstroke();
    goback(history.undo(now()));
}

void editform::redo() {
    if (tryout->running()) {
        tryout->redo();
        return;
    }
    endstroke();
    goback(history.redo(now()));
}

void editform::trylevel() {
    if (tryout->running()) {
        tryout->end();
        return;
    }
    endstroke();
    tryout->begin(datafile);
}

void editform::endtry() {
    tryout->end();
}

void editform::hint() {
    tryout->hint();
}

void editform::copylevel() {
    copyboard(tryout->running() ? tryout->level() : datafile);
}

void editform::pastelevel() {
    endtry();
    endstroke();
    const leveltext::readresult pasted = leveltext::readboard(clipboardtext());
    if (!pasted.ok) {
        messages.tell(QStringLiteral("The clipboard holds no level: %1.")
                          .arg(QString::fromStdString(pasted.error)));
        return;
    }
    if (messages.ask(QStringLiteral("Replace the board with the pasted level?"),
                     QStringLiteral("Confirm")) != yesno::yes) {
        return;
    }
    boardstate before = now();
    datafile = pasted.level;
    drawer.drawall(datafile); // every character is a tile code: nothing is asked
    history.record(std::move(before), now());
}

void editform::checklevel() {
    endtry();
    endstroke();
    check->run(datafile);
}

void editform::goback(const std::optional<boardstate>& state) {
    if (state) {
        datafile = state->level;
        levelpix->showall(state->pictures);
    }
}

void editform::openlevel() {
    endtry();
    if (!filepicker) {
        filepicker =
            std::make_unique<fileform>(*this, messages, fileform::placement::centredonowner, this);
    }
    filepicker->open();
}

void editform::savelevel() {
    endtry();
    if (!savebox) {
        savebox = std::make_unique<saveform>(datafile, messages, this);
        connect(savebox.get(), &saveform::saving, this, &editform::endtry);
    }
    savebox->open();
}

// A Check still running is stopped before the program ends: its thread must not go on using
// what the end of the program tears down.
void editform::exitprog() {
    endtry();
    stopcheck();
    messages.endprogram(EXIT_SUCCESS);
}

void editform::closeEvent(QCloseEvent* event) {
    event->accept();
    endtry();
    stopcheck();
    messages.endprogram(EXIT_SUCCESS);
}

void editform::stopcheck() {
    if (check) {
        check->cancel();
    }
}
