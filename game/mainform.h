// The game window: the board under a menu bar of three commands, the play state, and the
// shot's timer. It asks the rules what a click or a tick does and paints what they changed.
#pragma once

#include "boardhistory.h"
#include "celldrawer.h"
#include "flight.h"
#include "gamehint.h"
#include "levelowner.h"
#include "playerprogress.h"

#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class boardview;
class fileform;
class helpwindow;
class levelchooser;
class messenger;
class storepixform;

class mainform : public QMainWindow, public levelowner {
    Q_OBJECT

public:
    static constexpr QSize clientsize{496, 491};
    static constexpr QPoint position{49, 43};
    static constexpr int tickmilliseconds = 50;

    // The store must have been filled; the first level is bound but not read.
    mainform(const storepixform& store, messenger& messages);
    ~mainform() override;

    bool loadfile() override;

    boardview& board() const { return *squares; }
    const std::string& datafile() const { return level; }
    bool gamewon() const { return won; }
    QString levelfile() const { return QFile::decodeName(levelpath); }
    const QTimer& shottimer() const { return timer; }
    // The shot's position and direction. The tests reach in to step a flight by hand.
    rules::flight& shot() { return flying; }
    fileform* picker() const { return filepicker.get(); }

    QAction* restartcommand() const { return restartaction; }
    QAction* opencommand() const { return openaction; }
    QAction* exitcommand() const { return exitaction; }
    const boardhistory& moves() const { return history; }
    const searchtask& hintsearch() const { return hints.search(); }
    // The player's progress, and the moves that a win of the board as it is would count.
    const playerprogress& progress() const { return player; }
    const std::vector<std::int16_t>& clicks() const { return clicked; }
    // Whether a level has been read since start-up: before it the board is empty.
    bool levelread() const { return anyread; }
    levelchooser* chooser() const { return levels.get(); }
    helpwindow* help() const { return helpbox.get(); }

public slots:
    void restart();
    void openfile();
    void exitprog();
    void shottimer_timer();
    void squareclicked(std::int16_t index);

    // By keys alone: take back a move and make it again, and go on to the next or back to
    // the previous level of levels/ in the level list's order.
    void undo();
    void redo();
    void nextlevel();
    void previouslevel();
    // Frames, for a second, the cell whose click begins a shortest win from the board as it
    // is now, or says that no win is left. Searched off the event thread.
    void hint();
    // Copies the board in play to the clipboard as 20 lines of 20 codes; nothing before a
    // level is read.
    void copylevel();
    // The level chooser and the help, each a window of its own.
    void showchooser();
    void showhelp();

signals:
    // The board, its moves or the player's progress changed: what the chooser tells of the
    // level in play.
    void playchanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool readandshow(const QByteArray& path);
    void endshot();
    void win();
    fileform& ensurepicker();
    boardstate now() const { return {level, squares->allpictures(), clicked}; }
    // A move that led from before to the board as it is now: the click that made it counts
    // when it changed the board, and it can be undone.
    void recordmove(boardstate before, std::int16_t cell);
    void goback(const std::optional<boardstate>& state);
    void steplevel(bool forward);
    // Reads a level of levels/ by its name there, as a pick does.
    void gotolevel(const std::string& name);
    // Where the keyboard's frame first shows: on the first cannon, or cell 0 when none; nowhere
    // (-1) on the cleared board of a won level.
    std::int16_t framestart() const;

    messenger& messages;
    boardview* squares;
    celldrawer drawer;
    QAction* restartaction;
    QAction* openaction;
    QAction* exitaction;
    QTimer timer;
    std::unique_ptr<fileform> filepicker;

    std::int16_t drawanswer = 6; // the last answer about a bad code; nothing else reads it
    std::string level;
    bool won = false;
    bool framebeforewin = false; // the keyboard's frame showed when the level was won
    QByteArray levelpath;        // as the folder holds the name, which need not be UTF-8
    rules::flight flying;
    boardhistory history;
    std::optional<boardstate> beforeshot; // the board before the shot in flight
    std::int16_t firedfrom = -1;          // the cannon the shot in flight came from
    gamehint hints;
    const storepixform& tilepictures;
    playerprogress player;
    std::vector<std::int16_t> clicked; // the clicks that led to this board since it was read
    bool anyread = false;
    std::unique_ptr<levelchooser> levels;
    std::unique_ptr<helpwindow> helpbox;
};
