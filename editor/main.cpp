// zarpoedit: the level editor.
#include "editform.h"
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
    "usage: zarpoedit [--help | --version]\n"
    "\n"
    "Edits Zarpo's levels in a window: they are saved in levels/ and the pictures read from\n"
    "pictures/ of the folder it is started in. Any other argument is ignored.\n"
    "\n"
    "  --help     print this and end\n"
    "  --version  print the version and end\n";

} // namespace

int main(int argc, char* argv[]) {
    // Asked before any window is made, so that it needs no display.
    if (const auto ask = commandline::standardask(std::vector<std::string>(argv + 1, argv + argc));
        ask != commandline::asked::run) {
        return commandline::answer(ask, "zarpoedit", usage, std::cout, std::cerr);
    }
    QApplication app(argc, argv);
    messageboxes messages(QStringLiteral("zarpoedit"));
    storepixform store;
    if (!store.addpictures(messages)) {
        return EXIT_FAILURE;
    }
    editform window(store, messages);
    window.show();
    return app.exec();
}
