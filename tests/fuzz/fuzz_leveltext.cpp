// Reading any text as a pasted board: a text read as a board gives 400 tile codes that are
// written out and read back as the same board; a refused one says why; and whatever a level
// string holds, it is written out as 20 lines of 20 printing characters.
#include "leveltext.h"
#include "tiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "board text fuzzer: %s (input of %zu bytes)\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const leveltext::readresult read = leveltext::readboard(text);
    if (read.ok) {
        if (read.level.size() != std::size_t(tiles::cellcount) ||
            !std::all_of(read.level.begin(), read.level.end(), tiles::istilecode)) {
            fail("a board read is not 400 tile codes", size);
        }
        const leveltext::readresult again = leveltext::readboard(leveltext::boardlines(read.level));
        if (!again.ok || again.level != read.level) {
            fail("a board read does not read back as written", size);
        }
    } else if (read.error.empty()) {
        fail("a text refused gives no reason", size);
    }
    const std::string lines = leveltext::boardlines(text);
    if (lines.size() != std::size_t(tiles::cellcount + tiles::rows) ||
        std::count(lines.begin(), lines.end(), '\n') != tiles::rows) {
        fail("a level string is not written as 20 lines of 20", size);
    }
    return 0;
}
