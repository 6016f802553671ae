// screenshots OUTDIR [LEVEL]
//     Renders the game and the editor offscreen and writes OUTDIR/game.png and
//     OUTDIR/editor.png for the README. Run it from the repository root, where the windows
//     find pictures/ and levels/: `build/tools/screenshots docs`. LEVEL is the file in levels/
//     both windows show, LEVEL1.dat unless given. The game is shown with a shot in flight:
//     the first fixed cannon of the level is clicked and the shot stepped a few cells by hand.
//     OUTDIR/levels.png is the level chooser after the first levels were won, with a progress
//     file of its own in a scratch data home: the player's own is never read or written.

#include "editform.h"
#include "levelchooser.h"
#include "levelfile.h"
#include "levelset.h"
#include "mainform.h"
#include "messenger.h"
#include "progressfile.h"
#include "rulebook.h"
#include "storepixform.h"
#include "tiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Any message box would mean the shot is not what it should show: say what it was and fail.
class failingmessenger final : public messenger {
public:
    failingmessenger() : messenger(QStringLiteral("ZARPO")) {}
    bool failed = false;

protected:
    yesno question(const QString& text, const QString&) override {
        std::fprintf(stderr, "screenshots: asked: %s\n", qPrintable(text));
        failed = true;
        return yesno::no;
    }
    void message(const QString& text, const QString&) override {
        std::fprintf(stderr, "screenshots: told: %s\n", qPrintable(text));
        failed = true;
    }
    void end(int) override { failed = true; }
};

bool save(QWidget& window, const QDir& out, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString file = out.filePath(name);
    if (!window.grab().save(file, "PNG")) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// The first fixed cannon of the level, or -1 if it has none.
int firstcannon(const std::string& level) {
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        const auto code = tiles::codeat(level, cell);
        if (code && rules::isfixedcannon(*code)) {
            return cell;
        }
    }
    return -1;
}

bool gameshot(const storepixform& store, failingmessenger& messages, const QDir& out,
              const QString& levelname) {
    mainform window(store, messages);
    window.filepath = levelname;
    if (!window.loadfile() || messages.failed) {
        return false;
    }
    const int cannon = firstcannon(window.datafile());
    if (cannon >= 0) {
        window.squareclicked(std::int16_t(cannon));
        // Stepped by hand, not by the timer, so that the picture is the same on every run.
        for (int tick = 0; tick < 6 && window.shottimer().isActive(); ++tick) {
            window.shottimer_timer();
        }
    }
    return !messages.failed && save(window, out, QStringLiteral("game.png"));
}

bool editorshot(const storepixform& store, failingmessenger& messages, const QDir& out,
                const QString& levelname) {
    editform window(store, messages);
    window.filepath = levelname;
    if (!window.loadfile() || messages.failed) {
        return false;
    }
    window.toolbar_click(*tiles::slotof(tiles::code::rumirror));
    return !messages.failed && save(window, out, QStringLiteral("editor.png"));
}

// A progress file in which the first nine levels are won: most at par, two above it, and one
// only with a hint.
bool firstlevelswon(const QString& path) {
    const levelset::readresult table = levelset::read();
    if (!table.ok) {
        std::fprintf(stderr, "screenshots: %s\n", table.error.c_str());
        return false;
    }
    progress::book book;
    for (std::size_t i = 0; i < 9 && i < table.levels.size(); ++i) {
        const levelset::level& l = table.levels[i];
        const levelfile::readresult read =
            levelfile::readlevel(std::string(levelfile::folder) + '/' + l.file);
        if (!read.ok) {
            std::fprintf(stderr, "screenshots: %s: %s\n", l.file.c_str(), read.error.c_str());
            return false;
        }
        const int clicks = l.par + (i == 4 || i == 7 ? 2 : 0);
        progress::recordwin(book, progress::levelkey(read.level), QString::fromStdString(l.file),
                            std::vector<std::int16_t>(std::size_t(clicks), 0), i == 6,
                            QDate(2026, 12, 25));
    }
    const QString error = progressfile(path).save(book).error;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "screenshots: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(error));
        return false;
    }
    return true;
}

bool choosershot(const storepixform& store, failingmessenger& messages, const QDir& out) {
    mainform window(store, messages);
    window.filepath = QStringLiteral("LEVEL10.dat");
    if (!window.loadfile() || messages.failed) {
        return false;
    }
    window.showchooser();
    levelchooser* chooser = window.chooser();
    if (!chooser) {
        return false;
    }
    while (chooser->reading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return !messages.failed && save(*chooser, out, QStringLiteral("levels.png"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: screenshots OUTDIR [LEVEL]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The game reads and writes its progress in the data home: a scratch one of its own.
    const QTemporaryDir datahome;
    if (!datahome.isValid() || !qputenv("XDG_DATA_HOME", QFile::encodeName(datahome.path()))) {
        std::fprintf(stderr, "screenshots: cannot make a scratch data home\n");
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString levelname =
        argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("LEVEL1.dat");
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "screenshots: cannot make folder %s\n", qPrintable(out.path()));
        return EXIT_FAILURE;
    }
    failingmessenger messages;
    storepixform store;
    if (!store.addpictures(messages)) {
        return EXIT_FAILURE;
    }
    const bool written = gameshot(store, messages, out, levelname) &&
                         editorshot(store, messages, out, levelname) &&
                         firstlevelswon(datahome.filePath(QStringLiteral("zarpo/progress.json"))) &&
                         choosershot(store, messages, out);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
