// Reading a level file onto a window's board, the same way in the game and in the editor.
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class messenger;

// Reads the level file at path (its bytes, as the folder holds the name) under the busy
// pointer and hands the level string to show, which draws it while the pointer is still
// busy. A file that cannot be read is reported with its path and the system's reason, show
// is not called, and false is returned: the window keeps the board and level it had.
bool readlevelfile(const QByteArray& path, messenger& messages,
                   const std::function<void(std::string&& level)>& show);

// levels/ + a bare name.
QByteArray inlevels(const QByteArray& name);

// The names in levels/, in the level list's order. A folder that cannot be read is reported
// with the system's reason, and gives nothing.
std::optional<std::vector<std::string>> levelnames(messenger& messages);
