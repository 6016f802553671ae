// "Enter Save Name": the editor's small modeless dialog that saves the board's level string
// as levels/ + the typed name + .dat.
#pragma once

#include <QWidget>

#include <string>

class QLineEdit;
class QPushButton;
class messenger;

class saveform : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize clientsize{159, 70};

    // Saves the level string datafile as it is at the moment of the save.
    saveform(const std::string& datafile, messenger& messages, QWidget* ownerwindow);

    // The editor's Save: empties the name and shows the dialog, centred when it was hidden.
    void open();

    QLineEdit* inputtxt() const { return input; }
    QPushButton* cancelsave() const { return cancelbutton; }
    QPushButton* savefile() const { return savebutton; }

public slots:
    void save();
    void cancel();

signals:
    // A name was given to save under: the owner makes its level string the board's own
    // before it is read.
    void saving();

private:
    const std::string& datafile;
    messenger& messages;
    QLineEdit* input;
    QPushButton* cancelbutton;
    QPushButton* savebutton;
};
