// The editor's two whole-board operations: New (clearing 400 cells to walls) and Open of a
// full level (read the file, then draw all 400 cells).
#include "benchfolder.h"
#include "editform.h"
#include "figures.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchfolder folder(QStringLiteral("full.dat"), fulllevel());
    editform window(folder.store, folder.messages);
    window.show();
    QCoreApplication::processEvents(); // exposed, so that a repaint really paints
    window.filepath = QStringLiteral("full.dat");

    // New is answered Yes by the quiet message seam, so every run clears the whole board.
    timefigure("editor New (clear 400 cells)",
               timedruns(300, [&] { window.newcommand()->trigger(); }), atmost(2));
    timefigure("editor Open of a full level", timedruns(300, [&] { window.loadfile(); }),
               atmost(2));
    // The same, with the window painted at once rather than at the next turn of the loop.
    const auto painted = [&] {
        window.loadfile();
        window.repaint();
    };
    timefigure("editor Open of a full level, painted", timedruns(300, painted), atmost(2));
    return 0;
}
