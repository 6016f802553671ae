// "Pick a file": the small modeless dialog that lists the files in levels/ and hands the
// picked name to its owner. One class for the game and the editor.
#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class levelowner;
class messenger;

class fileform : public QWidget {
    Q_OBJECT

public:
    enum class placement {
        system,        // placed by the window system, with a task-bar entry of its own
        centredonowner // centred on the owner's window, no task-bar entry
    };

    fileform(levelowner& owner, messenger& messages, placement where,
             QWidget* ownerwindow = nullptr);

    // The owner's Open: reads the folder on the first showing, and on the first showing
    // after the close box; otherwise shows the list and selection as they were left.
    void open();

    // Ends the program at once (the game calls it when its window closes).
    void endprog();

    QListWidget* pickfile() const { return list; }
    QPushButton* pickbutton() const { return pickcom; }
    QPushButton* cancelbutton() const { return cancelcom; }

public slots:
    void pick();
    void cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    levelowner& owner;
    messenger& messages;
    placement where;
    QWidget* ownerwindow;
    QListWidget* list;
    QPushButton* pickcom;
    QPushButton* cancelcom;
    bool loaded = false;
};
