// zarpo: the game.
#include "mainform.h"
#include "messenger.h"
#include "storepixform.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    messageboxes messages(QStringLiteral("ZARPO"));
    storepixform store;
    if (!store.addpictures(messages)) {
        return EXIT_FAILURE;
    }
    mainform window(store, messages);
    window.show();
    return app.exec();
}
