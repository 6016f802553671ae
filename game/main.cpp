// zarpo: the game.
#include "mainform.h"
#include "messenger.h"
#include "storepixform.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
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
