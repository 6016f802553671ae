// The levels we ship, in playing order: the fewest clicks that win each one, what it is
// meant to be, and the one thought the player must have to win it. A change of the rules that
// changes a par, or a level file edited without its row here, fails tst_levels. The gates of
// the analysis hold the rest of a row against the level's figures.
//
// A row: file, par, kind, idea, teaches (a tutorial's new tile codes), wrong (the clicks of
// the wrong way its idea warns against), decoys (cells of deliberate decoys). The file comes
// first, as a quoted name, wherever a row begins: the install reads the names from here.
#pragma once

#include "gates.h"

#include <array>

using levelpar = quality::design;

using quality::levelkind;

inline constexpr std::array levelpars{
    levelpar{"LEVEL1.dat", 3, levelkind::tutorial,
             "a cannon hit by a shot turns: aim one cannon with the other", "1236", "", ""},
    levelpar{"LEVEL2.dat", 4, levelkind::tutorial,
             "mirrors bend the shot round the corners to the cannon and the exit", "5df", "", ""},
    levelpar{"LEVEL3.dat", 3, levelkind::tutorial,
             "the exit is open already; turn the cannon twice, not once", "7e", "", ""},
    levelpar{"LEVEL4.dat", 4, levelkind::tutorial, "a 1-hit wall breaks quicker than a 2-hit wall",
             "ab", "163", ""},
    levelpar{"LEVEL5.dat", 5, levelkind::tutorial,
             "push the box exactly twice, then out of the line", "4o", "183 183 183", ""},
    levelpar{"LEVEL6.dat", 4, levelkind::puzzle, "break the wall first to make room for the box",
             "", "", ""},
    levelpar{"LEVEL7.dat", 5, levelkind::tutorial,
             "a path passed along flips: flip each back, and fire the top cannon last", "gh", "128",
             ""},
    levelpar{"LEVEL8.dat", 3, levelkind::tutorial,
             "a one-pass cell lets one shot through, then it is a wall", "8", "254", ""},
    levelpar{"LEVEL9.dat", 5, levelkind::tutorial,
             "pull the rail cannon under the cannon it must turn", "ikl", "250 250 250 250", ""},
    levelpar{"LEVEL10.dat", 5, levelkind::tutorial,
             "clear the box with one rail cannon, shoot with the other", "jmn", "203 203", ""},
    levelpar{"LEVEL11.dat", 5, levelkind::tutorial,
             "a mirror hit on its back is pushed: walk it into the line, not past it", "",
             "203 203", ""},
    levelpar{"LEVEL12.dat", 5, levelkind::tutorial,
             "push a mirror onto its partner and the two become a box", "c", "132", ""},
    levelpar{"LEVEL13.dat", 6, levelkind::tutorial,
             "slime wipes out what it is pushed into: bring it to the wall in the way", "s",
             "143 143 143", ""},
    levelpar{"LEVEL14.dat", 7, levelkind::puzzle,
             "a shot that comes round the mirrors turns its own cannon; clear the box first", "",
             "", ""},
    levelpar{"LEVEL15.dat", 6, levelkind::puzzle,
             "a shot across the paths flips all it passes; the rail cannon flips one", "", "", ""},
    levelpar{"LEVEL16.dat", 8, levelkind::puzzle,
             "park the rail cannon in the way beyond the cut before slime cuts the rail", "", "",
             ""},
    levelpar{"LEVEL17.dat", 8, levelkind::puzzle,
             "four cannons turn each other round; the one-pass allows one turn", "", "", ""},
    levelpar{"LEVEL18.dat", 8, levelkind::puzzle,
             "each way into the exit spends a one-pass: clear it first, top box first", "", "", ""},
    levelpar{"LEVEL19.dat", 8, levelkind::puzzle,
             "two mirrors in the way: join each to its partner from the one side that works", "",
             "", ""},
    levelpar{"LEVEL20.dat", 11, levelkind::puzzle,
             "flip the paths open, but clear the slime off the exit's column first", "", "", ""},
    levelpar{"LEVEL21.dat", 12, levelkind::showpiece,
             "a mirror that moves only up and left: take it round the walls", "", "", ""},
};
