#include "leveltext.h"

#include "tiles.h"

#include <vector>

namespace leveltext {

namespace {

bool prints(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x21 && byte < 0x7f;
}

bool continuationbyte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The character that begins at the start of rest, as the message shows it: in quotes, with
// all the bytes of its UTF-8 sequence; a control character by its number.
std::string shown(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    if (lead < 0x20 || lead == 0x7f) {
        return "the control character " + std::to_string(lead);
    }
    std::size_t length = 1;
    while (length < rest.size() && continuationbyte(rest[length])) {
        ++length;
    }
    return "\"" + std::string(rest.substr(0, length)) + "\"";
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string boardlines(std::string_view level) {
    std::string text;
    text.reserve(tiles::cellcount + tiles::rows);
    for (int cell = 0; cell < tiles::cellcount; ++cell) {
        const auto code = tiles::codeat(level, cell);
        text += code && prints(*code) ? *code : '?';
        if (tiles::columnof(cell) == tiles::columns - 1) {
            text += '\n';
        }
    }
    return text;
}

readresult readboard(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }

    readresult result;
    std::vector<std::size_t> codes; // by line: how many codes it holds
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string_view line = lines[l];
        std::size_t column = 0;
        std::size_t held = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (continuationbyte(line[at])) {
                continue; // the rest of a character that began before
            }
            ++column;
            if (line[at] == '/') {
                continue;
            }
            if (!tiles::istilecode(line[at])) {
                result.error = "line " + std::to_string(l + 1) + ", column " +
                               std::to_string(column) + ": " + shown(line.substr(at)) +
                               " is no tile code";
                return result;
            }
            result.level += line[at];
            ++held;
        }
        codes.push_back(held);
    }

    if (lines.empty()) {
        result.error = "no tile codes at all; a board has 400";
        return result;
    }
    if (lines.size() == 1) {
        if (codes[0] != std::size_t(tiles::cellcount)) {
            result.error = "one line of " + counted(codes[0], "code", "codes") +
                           "; a board in one line has 400";
            return result;
        }
    } else {
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (codes[l] != std::size_t(tiles::columns)) {
                result.error = "line " + std::to_string(l + 1) + " holds " +
                               counted(codes[l], "code", "codes") + "; a row has 20";
                return result;
            }
        }
        if (lines.size() != std::size_t(tiles::rows)) {
            result.error = std::to_string(lines.size()) + " lines of 20 codes; a board has 20";
            return result;
        }
    }
    result.ok = true;
    return result;
}

} // namespace leveltext
