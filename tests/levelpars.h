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
             "IDEA o1", "36", "", ""},
    levelpar{"LEVEL2.dat", 4, levelkind::tutorial,
             "IDEA o2", "df", "", ""},
    levelpar{"LEVEL3.dat", 3, levelkind::tutorial,
             "IDEA o3", "7e", "", ""},
    levelpar{"LEVEL4.dat", 3, levelkind::tutorial,
             "IDEA o8", "", "254", ""},
    levelpar{"LEVEL5.dat", 5, levelkind::tutorial,
             "IDEA o5", "4", "183 183 183", ""},
    levelpar{"LEVEL6.dat", 5, levelkind::tutorial,
             "IDEA tpath", "", "255", ""},
    levelpar{"LEVEL7.dat", 5, levelkind::tutorial,
             "IDEA o11", "", "203 203", ""},
    levelpar{"LEVEL8.dat", 6, levelkind::tutorial,
             "IDEA trail", "ik", "168", ""},
    levelpar{"LEVEL9.dat", 6, levelkind::tutorial,
             "IDEA o10w", "jmn", "203 203", ""},
    levelpar{"LEVEL10.dat", 6, levelkind::tutorial,
             "IDEA tjoin", "", "304", ""},
    levelpar{"LEVEL11.dat", 6, levelkind::tutorial,
             "IDEA tslime", "", "148", ""},
    levelpar{"LEVEL12.dat", 7, levelkind::tutorial,
             "IDEA twall", "", "228", ""},
    levelpar{"LEVEL13.dat", 6, levelkind::puzzle,
             "IDEA shr/gen7-go-par06-small.dat", "", "", ""},
    levelpar{"LEVEL14.dat", 6, levelkind::puzzle,
             "IDEA shr/gen7-8s-par06-small.dat", "", "", ""},
    levelpar{"LEVEL15.dat", 6, levelkind::puzzle,
             "IDEA shr/gen7-cs-par06-medium.dat", "", "", ""},
    levelpar{"LEVEL16.dat", 7, levelkind::puzzle,
             "IDEA shr/gen7-ef-par07-small.dat", "", "", ""},
    levelpar{"LEVEL17.dat", 7, levelkind::puzzle,
             "IDEA shr/gen5-bs-par07-small.dat", "", "", ""},
    levelpar{"LEVEL18.dat", 7, levelkind::puzzle,
             "IDEA shr/gen5-7o-par07-small.dat", "", "", ""},
    levelpar{"LEVEL19.dat", 7, levelkind::puzzle,
             "IDEA shr/gen7-ko-par07-small.dat", "", "", ""},
    levelpar{"LEVEL20.dat", 7, levelkind::puzzle,
             "IDEA shr/gen7-8mn-par07-medium.dat", "", "", ""},
    levelpar{"LEVEL21.dat", 7, levelkind::puzzle,
             "IDEA shr/gen7-cd-par07-medium.dat", "", "", ""},
    levelpar{"LEVEL22.dat", 8, levelkind::puzzle,
             "IDEA shr/gen7-gkl-par08-small.dat", "", "", ""},
    levelpar{"LEVEL23.dat", 8, levelkind::puzzle,
             "IDEA shr/gen7-8a-par08-small.dat", "", "", ""},
    levelpar{"LEVEL24.dat", 8, levelkind::puzzle,
             "IDEA shr/gen5-hs-par08-medium.dat", "", "", ""},
    levelpar{"LEVEL25.dat", 8, levelkind::puzzle,
             "IDEA shr/gen9-be-par08-small.dat", "", "", ""},
    levelpar{"LEVEL26.dat", 8, levelkind::puzzle,
             "IDEA shr/gen7-klo-par08-medium.dat", "", "", ""},
    levelpar{"LEVEL27.dat", 8, levelkind::puzzle,
             "IDEA shr/gen7-cd-par08-small.dat", "", "", ""},
    levelpar{"LEVEL28.dat", 9, levelkind::puzzle,
             "IDEA shr/gen7-ae-par09-small.dat", "", "", ""},
    levelpar{"LEVEL29.dat", 9, levelkind::puzzle,
             "IDEA shr/gen7-cs-par09-small.dat", "", "", ""},
    levelpar{"LEVEL30.dat", 10, levelkind::puzzle,
             "IDEA shr/gen5-hs-par10-small.dat", "", "", ""},
    levelpar{"LEVEL31.dat", 10, levelkind::puzzle,
             "IDEA shr/gen7-as-par10-medium.dat", "", "", ""},
    levelpar{"LEVEL32.dat", 11, levelkind::puzzle,
             "IDEA shr/gen7-8c-par11-small.dat", "", "", ""},
    levelpar{"LEVEL33.dat", 11, levelkind::puzzle,
             "IDEA shr/gen7-8s-par11-large.dat", "", "", ""},
    levelpar{"LEVEL34.dat", 11, levelkind::puzzle,
             "IDEA shr/gen7-cd-par11-medium.dat", "", "", ""},
    levelpar{"LEVEL35.dat", 12, levelkind::puzzle,
             "IDEA shr/gen7-go-par12-small.dat", "", "", ""},
    levelpar{"LEVEL36.dat", 13, levelkind::puzzle,
             "IDEA shr/gen7-ef-par13-medium.dat", "", "", ""},
    levelpar{"LEVEL37.dat", 13, levelkind::puzzle,
             "IDEA shr/gen7-gk-par13-small.dat", "", "", ""},
    levelpar{"LEVEL38.dat", 14, levelkind::puzzle,
             "IDEA shr/gen7-8s-par14-medium.dat", "", "", ""},
};
