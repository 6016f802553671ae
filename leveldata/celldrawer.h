// Turns the code of a cell into the picture the player sees: the drawcell of both
// programs, over their own board, picture store and message seam.
#pragma once

#include <cstdint>
#include <string_view>

class boardview;
class messenger;
class storepixform;

class celldrawer {
public:
    // The answer to the question about a bad code is kept in the window's answer field.
    celldrawer(boardview& board, const storepixform& store, messenger& messages,
               std::int16_t& answerfield)
        : board(board), store(store), messages(messages), answerfield(answerfield) {}

    // Draws cell index from the level string. A character that is no tile code, or no
    // character at all past the end of a short string, asks whether to go on: Yes leaves
    // the cell's old picture, No ends the program. Returns false once the program ended.
    bool drawcell(std::string_view datafile, std::int16_t index);

    // Draws cell index when it holds a tile code, and says whether it does; any other cell
    // keeps the picture it shows, and nothing is asked.
    bool drawknown(std::string_view datafile, std::int16_t index);

    // Cells 0 to 399 in order; stops at once when the program ended.
    bool drawall(std::string_view datafile);

private:
    boardview& board;
    const storepixform& store;
    messenger& messages;
    std::int16_t& answerfield;
};
