// zarpo: the game.
#include "mainform.h"
#include "messenger.h"
#include "options.h"
#include "storepixform.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: zarpo [--help | --version]\n"
    "\n"
    "Plays Zarpo, a tile puzzle game on a board of 20 by 20 cells, in a window: the levels\n"
    "are in levels/ and the pictures in pictures/ of the folder it is started in. Any other\n"
    "argument is ignored.\n"
    "\n"
    "  --help     print this and end\n"
    "  --version  print the version and end\n";

} // namespace

int main(int argc, char* argv[]) {
    // Asked before any window is made, so that it needs no display.
    if (const auto ask = commandline::standardask(std::vector<std::string>(argv + 1, argv + argc));
        ask != commandline::asked::run) {
        return commandline::answer(ask, "zarpo", usage, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    // The game window has no title. Left alone, Qt would show the program's name in its
    // title bar; an empty (not a missing) display name keeps the bar really empty, and
    // leaves the titles of message boxes as they are.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
    messageboxes messages(QStringLiteral("ZARPO"));
    storepixform store;
    if (!store.addpictures(messages)) {
        return EXIT_FAILURE;
    }
    mainform window(store, messages);
    window.show();
    return app.exec();
}
