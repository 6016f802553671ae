#include "levelset.h"

#include "levelfile.h"
#include "utf8.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace levelset {

namespace {

constexpr std::size_t columns = 8;

constexpr std::array kinds{levelkind::tutorial, levelkind::puzzle, levelkind::showpiece};

// The fields of one line, split at every tab.
std::vector<std::string_view> fieldsof(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

std::optional<int> parof(std::string_view text) {
    int value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

std::optional<levelkind> kindof(std::string_view text) {
    for (const levelkind k : kinds) {
        if (kindname(k) == text) {
            return k;
        }
    }
    return std::nullopt;
}

// What is wrong with the fields of a level's line, or nothing; fills in the level.
std::string judged(const std::vector<std::string_view>& fields, level& out) {
    if (fields.size() != columns) {
        return std::to_string(fields.size()) + (fields.size() == 1 ? " column" : " columns") +
               ", not " + std::to_string(columns);
    }
    struct needed {
        std::size_t column;
        const char* name;
    };
    static constexpr std::array<needed, 3> required{{{0, "file"}, {1, "title"}, {4, "idea"}}};
    for (const needed& n : required) {
        if (fields[n.column].empty()) {
            return std::string("no ") + n.name;
        }
    }
    const auto par = parof(fields[2]);
    if (!par) {
        return "the par \"" + std::string(fields[2]) + "\" is no whole number above 0";
    }
    const auto kind = kindof(fields[3]);
    if (!kind) {
        return "the kind \"" + std::string(fields[3]) + "\" is none of tutorial, puzzle, showpiece";
    }
    out = {std::string(fields[0]),
           std::string(fields[1]),
           *par,
           *kind,
           std::string(fields[4]),
           std::string(fields[5]),
           std::string(fields[6]),
           std::string(fields[7])};
    return {};
}

readresult failed(std::size_t line, const std::string& why) {
    readresult result;
    result.error = line == 0 ? why : "line " + std::to_string(line) + ": " + why;
    return result;
}

} // namespace

std::string_view kindname(levelkind kind) {
    switch (kind) {
    case levelkind::tutorial:
        return "tutorial";
    case levelkind::puzzle:
        return "puzzle";
    case levelkind::showpiece:
        return "showpiece";
    }
    return "?";
}

readresult parse(std::string_view text) {
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3); // a byte order mark some editors write
    }
    readresult result;
    std::map<std::string, std::size_t, std::less<>> named; // file name -> its line
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!utf8::wellformed(line)) {
            return failed(number, "not UTF-8 text");
        }
        if (number == 1) {
            if (line != header) {
                return failed(number, "the header is not the column names file, title, par, "
                                      "kind, idea, teaches, wrong, decoys separated by tabs");
            }
            continue;
        }
        level row;
        const std::string why = judged(fieldsof(line), row);
        if (!why.empty()) {
            return failed(number, why);
        }
        if (const auto first = named.find(row.file); first != named.end()) {
            return failed(number, row.file + " is named twice, first on line " +
                                      std::to_string(first->second));
        }
        named.emplace(row.file, number);
        const std::string expected = "LEVEL" + std::to_string(result.levels.size() + 1) + ".dat";
        if (row.file != expected) {
            return failed(number, "the file " + row.file + " where " + expected +
                                      " belongs: the set is LEVEL1.dat, LEVEL2.dat, ... in "
                                      "order, without a gap");
        }
        result.levels.push_back(std::move(row));
    }
    if (number == 0) {
        return failed(1, "no header: the file is empty");
    }
    if (result.levels.empty()) {
        return failed(0, "no level: the table has only its header");
    }
    result.ok = true;
    return result;
}

readresult read(const std::string& path) {
    const levelfile::readresult file = levelfile::readbytes(path);
    if (!file.ok) {
        return failed(0, path + ": " + file.error);
    }
    readresult result = parse(file.level);
    if (!result.ok) {
        result.error = path + ": " + result.error;
    }
    return result;
}

} // namespace levelset
