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
             "a cannon hit by a shot turns: aim one cannon with the other", "36", "", ""},
    levelpar{"LEVEL2.dat", 4, levelkind::tutorial,
             "mirrors bend the shot round the corners to the cannon and the exit", "df", "", ""},
    levelpar{"LEVEL3.dat", 3, levelkind::tutorial,
             "the exit is open already; turn the cannon twice, not once", "7e", "", ""},
    levelpar{"LEVEL4.dat", 5, levelkind::tutorial,
             "push the box exactly twice, then out of the line", "4", "183 183 183", ""},
    levelpar{"LEVEL5.dat", 7, levelkind::tutorial,
             "crack the 2-hit wall through before the box comes up, or the box blocks the exit", "", "228", ""},
    levelpar{"LEVEL6.dat", 5, levelkind::tutorial,
             "a path lets one shot through along it, then lies crosswise: send that shot down it", "", "255", ""},
    levelpar{"LEVEL7.dat", 3, levelkind::tutorial,
             "a one-pass cell lets one shot through, then it is a wall", "", "254", ""},
    levelpar{"LEVEL8.dat", 6, levelkind::tutorial,
             "pull the rail cannon under the cannon it must turn; the box goes aside, not down", "ik", "168", ""},
    levelpar{"LEVEL9.dat", 6, levelkind::tutorial,
             "clear the box with one rail cannon, shoot with the other; leave the mirror alone", "jmn", "203 203", ""},
    levelpar{"LEVEL10.dat", 5, levelkind::tutorial,
             "a mirror hit on its back is pushed: walk it into the line, not past it", "", "203 203", ""},
    levelpar{"LEVEL11.dat", 6, levelkind::tutorial,
             "push a mirror onto its partner and the two become a box; then push the box away", "", "304", ""},
    levelpar{"LEVEL12.dat", 6, levelkind::tutorial,
             "slime wipes out what it is pushed into: into the wall, not onto the exit", "", "148", ""},
};
