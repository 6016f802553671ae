// The editor window: the board, the palette of the 25 tiles and the preview of the tile
// being painted, under one File menu. Every painted cell changes its picture and its code
// in the level string together, so the string always says what the board shows.
#pragma once

#include "boardhistory.h"
#include "celldrawer.h"
#include "levelowner.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class boardview;
class fileform;
class helpwindow;
class levelcheck;
class leveltry;
class messenger;
class picturecell;
class saveform;
class storepixform;

class editform : public QMainWindow, public levelowner {
    Q_OBJECT

public:
    static constexpr QSize clientsize{558, 491};

    // The store must have been filled; the editor starts on a board of walls.
    editform(const storepixform& store, messenger& messages);
    ~editform() override;

    // The level string of the board: what Save writes.
    std::string datafile;
    // The palette index of the tile being painted, 0 to 24; 0 (the floor) at start-up.
    std::int16_t painttype = 0;
    // The answer to the last Yes/No question, 6 Yes or 7 No: New's, or the question about a
    // bad code while a level was drawn.
    std::int16_t answer = 6;

    bool loadfile() override;

    boardview& board() const { return *levelpix; }
    picturecell& toolbar(int k) const { return *palette[static_cast<std::size_t>(k)]; }
    picturecell& paintblock() const { return *preview; }
    fileform* picker() const { return filepicker.get(); }
    saveform* savedialog() const { return savebox.get(); }
    levelcheck& checker() const { return *check; }
    leveltry& trial() const { return *tryout; }
    helpwindow* help() const { return helpbox.get(); }

    QAction* newcommand() const { return newaction; }
    QAction* opencommand() const { return openaction; }
    QAction* savecommand() const { return saveaction; }
    QAction* exitcommand() const { return exitaction; }
    const boardhistory& changes() const { return history; }

public slots:
    void toolbar_click(int k);
    void levelpix_paint(std::int16_t cell);
    void newlevel();
    void openlevel();
    void savelevel();
    void exitprog();

    // By keys alone: take back the last stroke, New or Open, and make it again; check
    // whether the board can be won; choose the tile before or after the chosen one in the
    // palette, staying at its ends. (The arrows, Space and Return are the board's frame.)
    void undo();
    void redo();
    void checklevel();
    void previoustile();
    void nexttile();
    // Try the board as painted, and end the try (F6 does both, Escape only ends it); frame a
    // hint while trying. Every command that reads or changes the board ends a try first.
    void trylevel();
    void endtry();
    void hint();
    // The board as 20 lines of 20 codes to the clipboard, and a level from the clipboard's
    // text onto the board, after a question, as one step that undo takes back.
    void copylevel();
    void pastelevel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void clearlevel();
    boardstate now() const;
    void endstroke();
    void goback(const std::optional<boardstate>& state);
    void stopcheck();

    const storepixform& store;
    messenger& messages;
    boardview* levelpix;
    std::array<picturecell*, 25> palette{};
    picturecell* preview = nullptr;
    celldrawer drawer;
    QAction* newaction;
    QAction* openaction;
    QAction* saveaction;
    QAction* exitaction;
    std::unique_ptr<fileform> filepicker;
    std::unique_ptr<saveform> savebox;
    std::unique_ptr<levelcheck> check;
    std::unique_ptr<leveltry> tryout;
    std::unique_ptr<helpwindow> helpbox; // F1, made on its first showing
    boardhistory history;
    std::optional<boardstate> stroke; // the board before the stroke being painted
};
