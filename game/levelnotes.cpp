#include "levelnotes.h"

#include "levelset.h"

levelnotes levelnotes::read() {
    levelnotes read;
    const levelset::readresult table = levelset::read();
    if (table.ok) {
        for (const levelset::level& l : table.levels) {
            read.notes[l.file] = {QString::fromStdString(l.title), l.par};
        }
    }
    return read;
}

std::optional<levelnote> levelnotes::of(std::string_view filename) const {
    const auto found = notes.find(filename);
    if (found == notes.end()) {
        return std::nullopt;
    }
    return found->second;
}
