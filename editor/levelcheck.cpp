#include "levelcheck.h"

#include "messenger.h"

#include <QLocale>
#include <QProgressDialog>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace {

const QString checktitle = QStringLiteral("Check");

QString progresstext(long boards) {
    return QStringLiteral("Checking the level: %1 boards seen").arg(boards);
}

} // namespace

levelcheck::levelcheck(QWidget& editor, messenger& messages) : editor(editor), messages(messages) {
    quiet.setSingleShot(true);
    quiet.setInterval(quietmilliseconds);
    connect(&quiet, &QTimer::timeout, this, &levelcheck::showprogress);
    connect(&search, &searchtask::finished, this, &levelcheck::finished);
    connect(&search, &searchtask::progressed, this, [this](long seen, int) {
        boards = seen;
        if (progress) {
            progress->setLabelText(progresstext(boards));
        }
    });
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
        return badcellmessage(result);
    case kind::unforeseen:
        return unforeseenmessage(result);
    case kind::cancelled:
        break;
    }
    return {};
}

void levelcheck::run(const std::string& level) {
    if (running()) {
        return;
    }
    // The board cannot change under the search: the window, its menu and its dialogs wait.
    editor.setEnabled(false);
    boards = 0;
    quiet.start();
    search.start(level);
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
    progress->setLabelText(progresstext(boards));
    progress->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              progress->sizeHint(), editor.geometry()));
    progress->show();
}

void levelcheck::cancel() {
    search.cancel();
    end();
}

void levelcheck::end() {
    quiet.stop();
    if (progress) {
        progress->hide();
    }
    editor.setEnabled(true);
}

void levelcheck::finished(const search::result& result) {
    end();
    messages.tell(answertext(result), checktitle);
}
