// Reading a level file of any bytes: the read must succeed and give every byte but '/', in
// order, whatever the file holds.
#include "levelfile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One file for the whole run, in the temporary folder, removed when the run ends.
struct scratchfile {
    std::string path;
    scratchfile() {
        const char* tmp = std::getenv("TMPDIR");
        path = std::string(tmp && *tmp ? tmp : "/tmp") + "/zarpo-fuzz-level-" +
               std::to_string(getpid()) + ".dat";
    }
    ~scratchfile() { std::remove(path.c_str()); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const scratchfile file;
    std::FILE* out = std::fopen(file.path.c_str(), "wb");
    if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) {
        std::perror("level file fuzzer: cannot write its scratch file");
        std::abort();
    }
    const levelfile::readresult read = levelfile::readlevel(file.path);
    std::string expected(reinterpret_cast<const char*>(data), size);
    std::erase(expected, '/');
    if (!read.ok || !read.error.empty() || read.level != expected) {
        std::fprintf(stderr, "level file fuzzer: %zu bytes read as %s (%zu bytes, %s)\n", size,
                     read.ok ? "a level" : "a failure", read.level.size(), read.error.c_str());
        std::abort();
    }
    return 0;
}
