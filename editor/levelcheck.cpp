#include "levelcheck.h"

#include "celltexts.h"
#include "messenger.h"

#include <QLocale>
#include <QProgressDialog>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace {

const QString checktitle = QStringLiteral("Check");

} // namespace

levelcheck::levelcheck(QWidget& editor, messenger& messages) : editor(editor), messages(messages) {
    quiet.setSingleShot(true);
    quiet.setInterval(quietmilliseconds);
    connect(&quiet, &QTimer::timeout, this, &levelcheck::showprogress);
    connect(&task, &searchtask::analysed, this, &levelcheck::finished);
    connect(&task, &searchtask::ranout, this, &levelcheck::ranout);
    const auto update = [this] {
        if (progress) {
            progress->setLabelText(progresstext());
        }
    };
    connect(&task, &searchtask::progressed, this, [this, update](long seen, int) {
        boards = seen;
        update();
    });
    connect(&task, &searchtask::foundwin, this, [this, update](const search::result& won) {
        answer = answertext(won);
        update();
    });
    connect(&task, &searchtask::entered, this, [this, update](quality::analysisphase now) {
        phase = now;
        update();
    });
}

QString levelcheck::progresstext() const {
    using p = quality::analysisphase;
    QString doing;
    switch (phase.value_or(p::boards)) {
    case p::boards:
        doing = QStringLiteral("Checking the level: %1 boards seen").arg(boards);
        break;
    case p::moves:
        doing = QStringLiteral("Checking the level: the moves of %1 boards found").arg(boards);
        break;
    case p::deadboards:
        doing = QStringLiteral("Checking the level: finding the boards that can no longer be won");
        break;
    case p::wins:
        doing = QStringLiteral("Checking the level: counting the wins");
        break;
    case p::randomwins:
        doing = QStringLiteral("Checking the level: the chances of a random player");
        break;
    case p::walled:
        doing = QStringLiteral("Checking the level: the room walled to what the win uses");
        break;
    case p::deadwood:
        doing = QStringLiteral("Checking the level: looking for dead wood");
        break;
    }
    return answer.isEmpty() ? doing : answer + QStringLiteral("\n\n") + doing;
}

levelcheck::~levelcheck() = default;

QString levelcheck::answertext(const search::result& result) {
    using kind = search::result::kind;
    switch (result.what) {
    case kind::solved: {
        QStringList cells;
        for (const std::int16_t cell : result.clicks) {
            cells << cellname(cell);
        }
        const auto n = result.clicks.size();
        return QStringLiteral("Solvable in %1 %2: ")
                   .arg(n)
                   .arg(n == 1 ? QStringLiteral("click") : QStringLiteral("clicks")) +
               cells.join(QStringLiteral("; "));
    }
    case kind::unsolvable:
        return QStringLiteral("Unsolvable");
    case kind::gaveup:
        return QStringLiteral("Gave up after %1 boards").arg(result.boards);
    case kind::badcode:
        return badcellmessage(result.badcell, result.badchar);
    case kind::unforeseen:
        return unforeseenmessage(result.unforeseencell, result.unforeseencode);
    case kind::cancelled:
        break;
    }
    return {};
}

QString levelcheck::figurestext(const quality::figures& f) {
    using kind = search::result::kind;
    if (f.what == kind::badcode || f.what == kind::unforeseen || f.what == kind::cancelled) {
        return {};
    }
    QStringList lines;
    if (!f.complete && !f.par) {
        return {}; // the answer says the search gave up
    }
    if (!f.complete) {
        lines << QStringLiteral("Boards: %1 seen before the limit; the other figures need every "
                                "board the level can reach")
                     .arg(f.boards);
        return lines.join(u'\n');
    }
    const auto percent = [](double share) { return QString::number(share * 100, 'g', 4) + u'%'; };
    lines << QStringLiteral("Boards: %1, every one the level can reach").arg(f.boards);
    lines
        << QStringLiteral("Dead share: %1 of the boards can no longer be won").arg(percent(f.dead));
    if (f.par) {
        const int par = *f.par;
        lines << QStringLiteral("Wins in %1 %2: %3, in %4 %5%6")
                     .arg(par)
                     .arg(par == 1 ? QStringLiteral("click") : QStringLiteral("clicks"))
                     .arg(f.wins)
                     .arg(f.families)
                     .arg(f.families == 1 ? QStringLiteral("family") : QStringLiteral("families"))
                     .arg(f.familiescapped ? QStringLiteral(" or more") : QString());
        lines << QStringLiteral("Traps along the win: %1").arg(f.traps);
        lines << QStringLiteral("Random wins: %1 within %2 clicks, each move alike; %3 within "
                                "%4 clicks, a piece picked first")
                     .arg(percent(f.random3))
                     .arg(3 * par)
                     .arg(percent(f.random10))
                     .arg(10 * par);
        lines << QStringLiteral("Runs of one click in the win: %1").arg(f.runs);
    }
    if (f.deadwood) {
        QStringList cells;
        for (const std::int16_t cell : *f.deadwood) {
            cells << cellname(cell);
        }
        lines << QStringLiteral("Dead wood: %1")
                     .arg(cells.isEmpty() ? QStringLiteral("none")
                                          : cells.join(QStringLiteral("; ")));
    }
    if (f.onwin) {
        lines << QStringLiteral("Turn-only clicks: %1 of %2 (%3), at most %4 in a row; "
                                "opening %5")
                     .arg(f.onwin->turnonly)
                     .arg(f.win.size())
                     .arg(f.onwin->turnshare, 0, 'g', 4)
                     .arg(f.onwin->turnrun)
                     .arg(QString::fromStdString(f.onwin->opening));
    }
    lines << QStringLiteral("Interior: %1 cells, %2 pieces (density %3); largest empty "
                            "rectangle: %4 %5; %6")
                 .arg(f.room.interior)
                 .arg(f.room.pieces)
                 .arg(f.room.density, 0, 'g', 4)
                 .arg(f.room.emptyrect)
                 .arg(f.room.emptyrect == 1 ? QStringLiteral("cell") : QStringLiteral("cells"))
                 .arg(f.room.centred ? QStringLiteral("centred") : QStringLiteral("not centred"));
    if (f.walled && f.walled->complete) {
        lines << QStringLiteral("Walled boards: %1, %2 unused floor cells walled, %3")
                     .arg(f.walled->boards)
                     .arg(f.walled->cells)
                     .arg(!f.walled->par ? QStringLiteral("no win left")
                          : f.walled->par == f.par
                              ? QStringLiteral("par %1 as before").arg(*f.walled->par)
                              : QStringLiteral("par %1, not %2")
                                    .arg(*f.walled->par)
                                    .arg(f.par.value_or(0)));
    }
    return lines.join(u'\n');
}

QString levelcheck::checktext(const quality::figures& f) {
    const QString figures = figurestext(f);
    return answertext(quality::answer(f)) +
           (figures.isEmpty() ? QString() : QStringLiteral("\n\n") + figures);
}

void levelcheck::run(const std::string& level) {
    if (running()) {
        return;
    }
    // The board cannot change under the search: the window, its menu and its dialogs wait.
    editor.setEnabled(false);
    boards = 0;
    answer.clear();
    phase.reset();
    quiet.start();
    task.analyse(level);
}

void levelcheck::showprogress() {
    if (!progress) {
        // A window of its own: the disabled editor would disable it too.
        progress = std::make_unique<QProgressDialog>();
        progress->setWindowTitle(checktitle);
        progress->setRange(0, 0);
        progress->setMinimumDuration(0);
        progress->setAutoReset(false);
        progress->setAutoClose(false);
        connect(progress.get(), &QProgressDialog::canceled, this, &levelcheck::cancel);
    }
    progress->setLabelText(progresstext());
    progress->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              progress->sizeHint(), editor.geometry()));
    progress->show();
}

void levelcheck::cancel() {
    task.cancel();
    end();
}

void levelcheck::end() {
    quiet.stop();
    if (progress) {
        progress->hide();
    }
    editor.setEnabled(true);
}

void levelcheck::ranout(long seen) {
    end();
    const QString gaveup = QStringLiteral("The check ran out of memory after %1 boards.").arg(seen);
    messages.tell(answer.isEmpty() ? gaveup : answer + QStringLiteral("\n\n") + gaveup, checktitle);
}

void levelcheck::finished(const quality::figures& figures) {
    end();
    messages.tell(checktext(figures), checktitle);
}
