// The player's progress at start-up: the game started and shown with a progress file of
// 10,000 levels, against the same with none. Each start-up is a process of its own, timed
// from its start until the window is shown and painted, as the player waits for it; the file
// is read off the event thread after that.
#include "benchfolder.h"
#include "figures.h"
#include "mainform.h"
#include "progressfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int levels = 10000;
constexpr int runs = 30;

// One start-up, in the working folder and data home the parent made; prints its time.
int startup(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    quietmessenger messages;
    storepixform store;
    if (!store.addpictures(messages)) {
        return EXIT_FAILURE;
    }
    mainform window(store, messages);
    window.show();
    QApplication::processEvents();
    std::printf("%.6f\n", double(clock.nsecsElapsed()) / 1e6);
    return EXIT_SUCCESS;
}

std::vector<double> startups() {
    std::vector<double> ms;
    const std::string command =
        "'" + QCoreApplication::applicationFilePath().toStdString() + "' --startup";
    for (int i = 0; i < runs; ++i) {
        FILE* child = ::popen(command.c_str(), "r");
        double took = 0;
        if (!child || std::fscanf(child, "%lf", &took) != 1 || ::pclose(child) != 0) {
            benchfolder::fail("a start-up failed");
        }
        ms.push_back(took);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], "--startup") == 0) {
        return startup(argc, argv);
    }
    QApplication app(argc, argv);
    benchfolder place(QStringLiteral("LEVEL1.dat"), fulllevel());

    startups(); // once, so that both are timed from a warm disk cache
    const std::vector<double> without = startups();

    progress::book book;
    for (int i = 0; i < levels; ++i) {
        std::string level(400, '1');
        level.replace(0, 6, std::to_string(1000000 + i)); // a board of its own for each
        const QString key = progress::levelkey(level);
        progress::recordwin(book, key, QStringLiteral("LEVEL%1.dat").arg(i),
                            {40, 100, 40, 184, 192}, i % 3 == 0, QDate(2026, 12, 25));
        book[key].seconds = 300 + i;
        book[key].tries = 1 + i % 7;
    }
    progressfile file(place.folder.progressfile());
    if (!file.save(book).error.isEmpty()) {
        benchfolder::fail("cannot write the progress file");
    }
    const qint64 bytes = QFile(place.folder.progressfile()).size();
    const std::vector<double> with = startups();

    timefigure("start-up without a progress file", without, atmost(1000));
    timefigure("start-up with a progress file of 10,000 levels", with, atmost(1000));
    figure("start-up with 10,000 levels over start-up without",
           100 * (median(with) / median(without) - 1), "%", atmost(10),
           "the file holds " + std::to_string(bytes / 1024) + " KiB", 1);

    QElapsedTimer clock;
    clock.start();
    const std::size_t read = file.load().levels.size();
    figure("the file of " + std::to_string(read) + " levels read, off the event thread",
           double(clock.nsecsElapsed()) / 1e6, "ms", atmost(1000), {}, 1);
    return 0;
}
