// Reading a level file onto a window's board, the same way in the game and in the editor.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class messenger;

// Reads the level file at path under the busy pointer and hands the level string to show,
// which draws it while the pointer is still busy. A file that cannot be read is reported
// with its path and the system's reason, show is not called, and false is returned: the
// window keeps the board and level it had.
bool readlevelfile(const QString& path, messenger& messages,
                   const std::function<void(std::string&& level)>& show);

// The names in levels/, in the level list's order. A folder that cannot be read is reported
// with the system's reason, and gives nothing.
std::optional<std::vector<std::string>> levelnames(messenger& messages);
