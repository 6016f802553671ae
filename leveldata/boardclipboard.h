// The board on the clipboard as text, 20 lines of 20 codes: both programs copy this way, and
// the editor reads a level back from the clipboard's text.
#pragma once

#include <QString>

#include <string>

void copyboard(const std::string& level);

// The clipboard's text as UTF-8 bytes, for the level core to read.
std::string clipboardtext();
