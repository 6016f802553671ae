// zarpoedit: the level editor.
#include "editform.h"
#include "messenger.h"
#include "storepixform.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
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
