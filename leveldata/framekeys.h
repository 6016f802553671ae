// The keyboard's way over a board, the same in the game and the editor: the arrow keys move
// the board's frame a cell at a time, stopping at the edges; the first of them only shows it,
// on the cell that first gives (none while it gives -1). Space and Return then click the framed
// cell as the mouse would; before the first arrow key they do nothing. While the menu bar has the
// keyboard (after Alt alone), these keys stay its own.
#pragma once

#include <cstdint>
#include <functional>

class QMainWindow;
class boardview;

void addframekeys(QMainWindow* window, boardview& board, std::function<std::int16_t()> first);
