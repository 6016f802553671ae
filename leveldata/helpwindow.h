// "Help": a window of its own with the goal of the game, the tile guide with each tile's
// picture, and the program's keys. The guide and the keys are the README's own tables,
// built into the program, so that the help and the README tell the same.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QTextBrowser;
class storepixform;

class helpwindow : public QWidget {
    Q_OBJECT

public:
    enum class program { game, editor };

    helpwindow(const storepixform& store, program which);

    // Shows it, in front; Esc or F1 hides it again.
    void open();

    const QTextBrowser& text() const { return *page; }

    // A table of the README under a heading, as rows of cells with the Markdown marks for
    // bold and code taken out; the header and its rule are left out.
    static std::vector<std::vector<QString>> readmetable(const QString& heading);

private:
    QTextBrowser* page;
};
