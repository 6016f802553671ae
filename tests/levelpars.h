// The levels we ship, in playing order: the fewest clicks that win each one, and the one
// thought the player must have to win it. A change of the rules that changes a par, or a
// level file edited without its row here, fails tst_levels.
#pragma once

#include <array>
#include <string_view>

struct levelpar {
    std::string_view file;
    int par;
    std::string_view idea;
};

inline constexpr std::array levelpars{
    levelpar{"LEVEL1.dat", 3, "a cannon hit by a shot turns: aim one cannon with the other"},
    levelpar{"LEVEL2.dat", 4, "mirrors bend the shot round the corners to the cannon and the exit"},
    levelpar{"LEVEL3.dat", 3, "the exit is open already; turn the cannon twice, not once"},
    levelpar{"LEVEL4.dat", 4, "a 1-hit wall breaks quicker than a 2-hit wall"},
    levelpar{"LEVEL5.dat", 5, "push the box exactly twice, then out of the line"},
    levelpar{"LEVEL6.dat", 4, "break the wall first to make room for the box"},
    levelpar{"LEVEL7.dat", 5,
             "a path passed along flips: flip each back, and fire the top cannon last"},
    levelpar{"LEVEL8.dat", 3, "a one-pass cell lets one shot through, then it is a wall"},
    levelpar{"LEVEL9.dat", 5, "pull the rail cannon under the cannon it must turn"},
    levelpar{"LEVEL10.dat", 5, "clear the box with one rail cannon, shoot with the other"},
    levelpar{"LEVEL11.dat", 5,
             "a mirror hit on its back is pushed: walk it into the line, not past it"},
    levelpar{"LEVEL12.dat", 5, "push a mirror onto its partner and the two become a box"},
    levelpar{"LEVEL13.dat", 6,
             "slime wipes out what it is pushed into: bring it to the wall in the way"},
    levelpar{"LEVEL14.dat", 7,
             "a shot that comes round the mirrors turns its own cannon; clear the box first"},
    levelpar{"LEVEL15.dat", 6,
             "a shot across the paths flips all it passes; the rail cannon flips one"},
    levelpar{"LEVEL16.dat", 8,
             "park the rail cannon in the way beyond the cut before slime cuts the rail"},
    levelpar{"LEVEL17.dat", 8, "four cannons turn each other round; the one-pass allows one turn"},
    levelpar{"LEVEL18.dat", 8,
             "each way into the exit spends a one-pass: clear it first, top box first"},
    levelpar{"LEVEL19.dat", 8,
             "two mirrors in the way: join each to its partner from the one side that works"},
    levelpar{"LEVEL20.dat", 11,
             "flip the paths open, but clear the slime off the exit's column first"},
    levelpar{"LEVEL21.dat", 12, "a mirror that moves only up and left: take it round the walls"},
};
