#include "output.h"

#include <cerrno>
#include <cstdio>

namespace generator {

namespace {

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

} // namespace

std::string filename(const elite& e, std::uint64_t seed) {
    const binkey key = binof(e);
    char par[8];
    std::snprintf(par, sizeof par, "%02d", key.par);
    return "gen" + std::to_string(seed) + "-" + (key.theme.empty() ? "cannons" : key.theme) +
           "-par" + par + "-" + sizename(key.size) + ".dat";
}

std::string figuresline(std::string_view name, const elite& e) {
    const judgement& j = e.figures;
    const quality::figures& f = j.f;
    char score[16];
    std::snprintf(score, sizeof score, "%.1f", j.score);
    std::string line(name);
    line += ": par " + std::to_string(f.par.value_or(0));
    line += ", boards " + std::to_string(f.boards);
    line += ", dead " + percent(f.dead);
    line += ", traps " + std::to_string(f.traps);
    line += ", runs " + std::to_string(f.runs);
    line += ", families " + std::to_string(f.families) + (f.familiescapped ? "+" : "");
    line += ", random3 " + percent(f.random3);
    line += ", random10 " + percent(f.random10);
    line += ", pieces " + std::to_string(j.pieces);
    line += ", kinds " + std::to_string(j.play.kinds);
    line += ", score " + std::string(score);
    line += ", win";
    for (const std::int16_t cell : f.win) {
        line += ' ' + std::to_string(cell);
    }
    return line;
}

placed writefree(const std::string& folder, const std::string& name, std::string_view level) {
    const std::size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot), extension = name.substr(dot);
    placed at{name, {}};
    for (int k = 2;; ++k) {
        at.result = levelfile::writelevel(folder + "/" + at.name, level, levelfile::existing::keep);
        if (at.result.ok || at.result.code != EEXIST || k > mostnumbered) {
            return at;
        }
        at.name = stem + "-" + std::to_string(k) + extension;
    }
}

} // namespace generator
