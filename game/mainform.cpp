#include "mainform.h"

#include "boardview.h"
#include "fileform.h"
#include "levelfile.h"
#include "levelloader.h"
#include "messenger.h"
#include "storepixform.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include <cstdlib>

mainform::mainform(const storepixform& store, messenger& messages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      messages(messages), squares(new boardview(boardview::gamelayout)),
      drawer(*squares, store, messages, drawanswer) {
    setWindowTitle(QString());

    // Three commands straight on the menu bar, no drop-down menus.
    QMenuBar* bar = menuBar();
    restartaction = bar->addAction(QStringLiteral("&Restart"), this, &mainform::restart);
    openaction = bar->addAction(QStringLiteral("&Open"), this, &mainform::openfile);
    exitaction = bar->addAction(QStringLiteral("E&xit"), this, &mainform::exitprog);

    squares->setFixedSize(clientsize);
    setCentralWidget(squares);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // The position is the board's: the menu bar sits above it.
    setGeometry(QRect(position - squares->pos(), size()));

    connect(squares, &boardview::cellclicked, this, &mainform::squareclicked);
    timer.setInterval(tickmilliseconds);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &mainform::shottimer_timer);

    // Bound, not read: the board stays empty until Restart or a pick.
    levelpath = QString::fromLatin1(levelfile::firstlevel);
}

mainform::~mainform() = default;

bool mainform::readandshow(const QString& path) {
    return readlevelfile(path, messages, [&](std::string&& read) {
        won = false;
        levelpath = path;
        level = std::move(read);
        drawer.drawall(level);
    });
}

void mainform::restart() {
    readandshow(levelpath);
}

bool mainform::loadfile() {
    // The picker stays usable while a shot flies: end the flight before the board changes
    // under it.
    if (timer.isActive()) {
        endshot();
    }
    return readandshow(QString::fromLatin1(levelfile::folder) + u'/' + filepath);
}

fileform& mainform::ensurepicker() {
    if (!filepicker) {
        filepicker = std::make_unique<fileform>(*this, messages, fileform::placement::system);
    }
    return *filepicker;
}

void mainform::openfile() {
    ensurepicker().open();
}

void mainform::exitprog() {
    messages.endprogram(EXIT_SUCCESS);
}

void mainform::closeEvent(QCloseEvent* event) {
    event->accept();
    ensurepicker().endprog();
}

void mainform::squareclicked(std::int16_t index) {
    if (won) {
        return;
    }
    const rules::clickresult click = rules::click(level, index);
    flying.shotpos = click.shotpos;
    switch (click.action) {
    case rules::clickresult::kind::fire:
        flying.start(index, click.shotdir);
        timer.start();
        setEnabled(false);
        return;
    case rules::clickresult::kind::railpull:
        for (const std::int16_t cell : click.redrawn) {
            if (!drawer.drawcell(level, cell)) {
                return;
            }
        }
        return;
    case rules::clickresult::kind::nothing:
        return;
    }
}

bool mainform::drawshot() {
    // The shot's picture is read from its file each time it is drawn.
    const QString path = picturepath(tiles::shotpicture);
    QString error;
    const QPixmap picture = loadpicture(path, error);
    if (picture.isNull()) {
        messages.tell(QStringLiteral("The picture %1 cannot be loaded: %2.").arg(path, error));
        return false;
    }
    squares->showpicture(flying.shotpos, picture);
    return true;
}

void mainform::endshot() {
    timer.stop();
    setEnabled(true);
    drawer.drawcell(level, flying.shotpos);
}

void mainform::win() {
    timer.stop();
    setEnabled(true);
    messages.tell(QStringLiteral("You Won"));
    won = true;
    squares->clearall();
}

void mainform::shottimer_timer() {
    using kind = rules::flight::tick::kind;
    const rules::flight::tick tick = flying.move();
    switch (tick.what) {
    case kind::atedge:
        endshot();
        return;
    case kind::baddirection:
        timer.stop();
        messages.tell(QStringLiteral("error in shottimer_timer 1"));
        messages.endprogram(EXIT_FAILURE);
        return;
    case kind::looped:
    case kind::entered:
        break;
    }
    squares->clearcell(tick.left);
    if (!drawer.drawcell(level, tick.left)) {
        return;
    }
    // A shot that cannot be shown, or that would only go round again, stops where it is.
    if (!drawshot() || tick.what == kind::looped) {
        endshot();
        return;
    }
    const rules::hitresult hit = flying.hit(level);
    for (const std::int16_t cell : hit.redrawn) {
        if (!drawer.drawcell(level, cell)) {
            return;
        }
    }
    switch (hit.result) {
    case rules::outcome::goeson:
        return;
    case rules::outcome::stops:
        endshot();
        return;
    case rules::outcome::won:
        win();
        return;
    case rules::outcome::badcode:
        timer.stop();
        messages.tell(QStringLiteral("error in shottimer_timer 2"));
        messages.endprogram(EXIT_FAILURE);
        return;
    }
}
