// Makes the fuzzers' seed corpus from the levels of a folder: fuzz_seeds LEVELS OUT writes
// OUT/fuzz_levelfile/ (each file as it is), OUT/fuzz_rules/ (each level with clicks on its
// cannons and rails, and with shots from all over the board, as bytes and as tile codes) and
// OUT/fuzz_levellist/ (the names of the folder, a few to a seed) and OUT/fuzz_leveltext/
// (each level written out as 20 lines, and as one run).
#include "clickscript.h"
#include "levelfile.h"
#include "leveltext.h"
#include "rulebook.h"
#include "tiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

// A name as the list fuzzer cuts it: a backslash doubled, then a backslash and any other
// character to end it.
std::string listed(const std::string& name) {
    std::string cut;
    for (const char c : name) {
        cut += c;
        if (c == '\\') {
            cut += c;
        }
    }
    return cut + "\\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds LEVELS OUT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const fs::path out = argv[2];
    const levelfile::listresult names = levelfile::listlevels(folder);
    if (!names.ok) {
        std::fprintf(stderr, "fuzz_seeds: %s cannot be read: %s\n", argv[1], names.error.c_str());
        return 2;
    }
    for (const char* target :
         {"fuzz_levelfile", "fuzz_rules", "fuzz_levellist", "fuzz_leveltext"}) {
        fs::create_directories(out / target);
    }
    bool ok = true;
    std::string allnames;
    for (const std::string& name : names.names) {
        std::ifstream in(fs::path(folder) / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ok = ok && write(out / "fuzz_levelfile" / name, bytes);

        clickscript::script clicks;
        clicks.board = levelfile::readlevel(folder + "/" + name).level;
        for (int round = 0; round < 2; ++round) {
            for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
                const auto code = tiles::codeat(clicks.board, cell);
                if (code && rules::takesclick(*code)) {
                    clicks.moves.push_back({clickscript::move::kind::click, cell, 0});
                }
            }
        }
        ok = ok && write(out / "fuzz_rules" / (name + ".clicks"), clickscript::encode(clicks));

        clickscript::script shots;
        shots.board = clicks.board;
        for (std::int16_t cell = 0; cell < tiles::cellcount; cell += 13) {
            shots.moves.push_back({clickscript::move::kind::shot, cell, std::uint8_t(cell % 4)});
        }
        ok = ok && write(out / "fuzz_rules" / (name + ".shots"), clickscript::encode(shots));
        shots.tilecodes = true;
        ok = ok && write(out / "fuzz_rules" / (name + ".shots.tiles"), clickscript::encode(shots));

        ok = ok &&
             write(out / "fuzz_leveltext" / (name + ".lines"), leveltext::boardlines(clicks.board));
        ok = ok && write(out / "fuzz_leveltext" / name, clicks.board);

        ok = ok && write(out / "fuzz_levellist" / name, listed(name) + listed(name + "0") + "2");
        allnames += listed(name);
    }
    ok = ok && write(out / "fuzz_levellist" / "all", allnames);
    if (!ok) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds in %s\n", argv[2]);
        return 2;
    }
    return 0;
}
