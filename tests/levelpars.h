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
    levelpar{"LEVEL4.dat", 3, levelkind::tutorial,
             "a one-pass cell lets one shot through, then it is a wall", "", "254", ""},
    levelpar{"LEVEL5.dat", 5, levelkind::tutorial,
             "push the box exactly twice, then out of the line", "4", "183 183 183", ""},
    levelpar{"LEVEL6.dat", 5, levelkind::tutorial,
             "a path lets one shot through along it, then lies crosswise: send that shot down it",
             "", "255", ""},
    levelpar{"LEVEL7.dat", 5, levelkind::tutorial,
             "a mirror hit on its back is pushed: walk it into the line, not past it", "e",
             "203 203", ""},
    levelpar{
        "LEVEL8.dat", 7, levelkind::tutorial,
        "the up rail cannon turns the cannon that shoves the box aside; only then may the down "
        "one fire",
        "ikl", "168 168", ""},
    levelpar{"LEVEL9.dat", 6, levelkind::tutorial,
             "clear the box with one rail cannon, shoot with the other; leave the mirror alone",
             "jmn", "203 203", ""},
    levelpar{"LEVEL10.dat", 6, levelkind::tutorial,
             "push a mirror onto its partner and the two become a box; then push the box away", "",
             "304", ""},
    levelpar{"LEVEL11.dat", 5, levelkind::tutorial,
             "slime wipes out what it is pushed into: set it under the box that blocks the exit",
             "s", "186 186", ""},
    levelpar{"LEVEL12.dat", 7, levelkind::tutorial,
             "crack the 2-hit wall through before the box comes up, or the box blocks the exit", "",
             "228", ""},
    levelpar{"LEVEL13.dat", 6, levelkind::puzzle,
             "turn the low cannons at each other until one fires up the path and lifts the box", "",
             "", ""},
    levelpar{"LEVEL14.dat", 6, levelkind::puzzle,
             "the slime goes up through the one-pass into the wall, not left onto the exit", "", "",
             ""},
    levelpar{"LEVEL15.dat", 6, levelkind::puzzle,
             "push the mirror under the turned cannon: its shot turns and clears the slime", "", "",
             ""},
    levelpar{
        "LEVEL16.dat", 7, levelkind::puzzle,
        "push the top mirror aside, then bounce shots off the low mirror to aim the middle cannon",
        "", "", ""},
    levelpar{"LEVEL17.dat", 7, levelkind::puzzle,
             "break the wall and shoot the slime into the side wall, clear of the exit's column",
             "", "", ""},
    levelpar{"LEVEL18.dat", 7, levelkind::puzzle,
             "the exit is open: get both boxes off the column of the cannon beneath it", "", "",
             ""},
    levelpar{"LEVEL19.dat", 7, levelkind::puzzle,
             "shove the low box aside, then slide the rail cannon under the high box to lift it",
             "", "", ""},
    levelpar{"LEVEL20.dat", 7, levelkind::puzzle,
             "pull the right-firing rail cannon up the rail; the one-pass lets one turn through",
             "", "", ""},
    levelpar{"LEVEL21.dat", 7, levelkind::puzzle,
             "build a periscope: push the left-up mirror beside the right-down one for a shot from "
             "below",
             "", "", ""},
    levelpar{"LEVEL22.dat", 8, levelkind::puzzle,
             "the path must lie across for each sideways shot: flip it upright again in between",
             "", "", ""},
    levelpar{
        "LEVEL23.dat", 8, levelkind::puzzle,
        "the 2-hit wall is a timer: the third shot passes the one-pass and aims the exit cannon",
        "", "", ""},
    levelpar{"LEVEL24.dat", 8, levelkind::puzzle,
             "slime and the wall beside it go first; then the cannons turn each other round", "",
             "", ""},
    levelpar{"LEVEL25.dat", 8, levelkind::puzzle,
             "push the mirror under the top cannon: its shots turn through the 1-hit wall", "", "",
             ""},
    levelpar{"LEVEL26.dat", 8, levelkind::puzzle,
             "shove the first box where the rail cannon can lift it, then clear the second", "", "",
             ""},
    levelpar{"LEVEL27.dat", 8, levelkind::puzzle,
             "join one pair of mirrors into a box and push the other mirror aside", "", "", ""},
    levelpar{
        "LEVEL28.dat", 9, levelkind::puzzle,
        "push the mirror into the top cannon's line: its shots crack the wall and come back round",
        "", "", ""},
    levelpar{"LEVEL29.dat", 9, levelkind::puzzle,
             "set the slime in line, then bounce shots off the mirror to turn the low cannon up",
             "", "", ""},
    levelpar{"LEVEL30.dat", 10, levelkind::puzzle,
             "two slimes, one path: spend each slime on the right tile, in the right order", "", "",
             ""},
    levelpar{"LEVEL31.dat", 10, levelkind::puzzle,
             "bring the slime down off the exit's column, then shoot it through the 2-hit wall", "",
             "", ""},
    levelpar{"LEVEL32.dat", 11, levelkind::puzzle,
             "a ring of turned cannons, once through the one-pass, ends pushing the mirror", "", "",
             ""},
    levelpar{
        "LEVEL33.dat", 11, levelkind::puzzle,
        "two slimes block the long column: lift the low one beside the high one, then clear each",
        "", "", ""},
    levelpar{"LEVEL34.dat", 11, levelkind::puzzle,
             "join two mirrors into a box, lift it, and push it aside with a shot the third mirror "
             "turns",
             "", "", ""},
    levelpar{"LEVEL35.dat", 12, levelkind::puzzle,
             "the path lets one upward shot through at a time: lift one box, flip it back, lift "
             "the other",
             "", "", ""},
    levelpar{"LEVEL36.dat", 13, levelkind::puzzle,
             "two mirrors ride the narrow shaft: each step bends the shots that turn the cannons",
             "", "", ""},
    levelpar{"LEVEL37.dat", 13, levelkind::puzzle,
             "three paths to flip in the right order between the rail cannon and two fixed cannons",
             "", "", ""},
    levelpar{"LEVEL38.dat", 14, levelkind::puzzle,
             "walk the slime down to the wall in the exit's row, then blow the wall away with it",
             "", "", ""},
    levelpar{"LEVEL39.dat", 11, levelkind::puzzle,
             "lift the mirror up the exit's column; one shot through the one-pass turns the cannon "
             "that knocks it aside",
             "", "", ""},
    levelpar{"LEVEL40.dat", 11, levelkind::puzzle,
             "walk the top mirror over the exit's column, then push the low mirror out of it from "
             "above and from the side",
             "", "", ""},
    levelpar{"LEVEL41.dat", 11, levelkind::puzzle,
             "the slime blocks the exit's column: turn the cannons round until one shoots it left "
             "into the wall",
             "", "", ""},
    levelpar{"LEVEL42.dat", 11, levelkind::puzzle,
             "the rail cannon rides down to aim the low cannon and back up to aim the far one; "
             "each shot of theirs lifts a box off a row",
             "", "", ""},
    levelpar{"LEVEL43.dat", 11, levelkind::puzzle,
             "walk the low mirror left under the box: one step it bends the shots that turn the "
             "cannons, the next lifts the box into the side cannon's row",
             "", "", ""},
    levelpar{"LEVEL44.dat", 11, levelkind::puzzle,
             "swap the box for the slime under the rail cannon: shove the box aside, bring the "
             "slime in, and it blasts the wall over the exit",
             "", "", ""},
    levelpar{"LEVEL45.dat", 12, levelkind::puzzle,
             "break the 2-hit wall, and the mirror slid into the gap bends shots both ways between "
             "the two cannons",
             "", "", ""},
    levelpar{"LEVEL46.dat", 12, levelkind::puzzle,
             "push the mirror down into the low cannon's row, then one shot through the one-pass "
             "aims the exit cannon",
             "", "", ""},
    levelpar{"LEVEL47.dat", 13, levelkind::puzzle,
             "drop the slime, shove it into the exit cannon's column, then blow it up into the "
             "wall above",
             "", "", ""},
    levelpar{"LEVEL48.dat", 13, levelkind::puzzle,
             "push the box down the exit's column, then turn the cannons until one shoves it out "
             "sideways",
             "", "", ""},
    levelpar{"LEVEL49.dat", 13, levelkind::puzzle,
             "pass the turn along the row of cannons; the last one fires through the one-pass to "
             "aim the exit cannon",
             "", "", ""},
    levelpar{"LEVEL50.dat", 14, levelkind::puzzle,
             "lift the box off the exit cannon's row; one shot down through the one-pass then aims "
             "that cannon",
             "", "", ""},
    levelpar{"LEVEL51.dat", 14, levelkind::puzzle,
             "the rail cannon never turns: clear both boxes off its column, one down and one aside",
             "", "", ""},
    levelpar{"LEVEL52.dat", 14, levelkind::puzzle,
             "break the 2-hit wall so the low slime drops and erases the wall that keeps the low "
             "cannon from turning; shove the top slime into that cannon's column, and that cannon "
             "blows it out through the roof",
             "", "", ""},
    levelpar{"LEVEL53.dat", 15, levelkind::puzzle,
             "the slime is the eraser: walk it down and across until it wipes the mirror out of "
             "the exit cannon's column",
             "", "", ""},
    levelpar{"LEVEL54.dat", 16, levelkind::puzzle,
             "the path must lie along or across as the far cannon needs: flip it between shots, "
             "then pass the one-pass once",
             "", "", ""},
    levelpar{"LEVEL55.dat", 12, levelkind::showpiece,
             "push one mirror down into the side cannon's row and the other out of that row; then "
             "the side cannon knocks the first out of the exit cannon's column",
             "", "", ""},
    levelpar{"LEVEL56.dat", 12, levelkind::showpiece,
             "clear the exit's column in two moves: lift the slime into the top cannon's row, then "
             "aim that cannon to shove it aside",
             "", "", ""},
    levelpar{"LEVEL57.dat", 12, levelkind::showpiece,
             "pass the turn along: the rail cannon aims the low cannon, the low cannon aims its "
             "neighbour up the column; then the rail cannon rides up to shove the box aside and "
             "the mirror goes last",
             "", "", ""},
    levelpar{"LEVEL58.dat", 13, levelkind::showpiece,
             "the shot that opens the exit through the one-pass seals it behind: aim the cannons "
             "round so the slime wipes that new wall out",
             "", "", ""},
    levelpar{"LEVEL59.dat", 14, levelkind::showpiece,
             "lift the box clear, then walk the mirror up the rail cannon's column: one step it "
             "bends shots to aim the exit cannon, the next clears that cannon's line",
             "", "", ""},
    levelpar{"LEVEL60.dat", 15, levelkind::showpiece,
             "slime erases the wall by the exit cannon, the path is flipped back between the shots "
             "along the exit's row, and the cannons turn each other to do both in order",
             "", "", ""},
};
