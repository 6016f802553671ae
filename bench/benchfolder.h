// A working folder of its own for a benchmark, holding the game's pictures and one level
// file, with the picture store filled from it.
#pragma once

#include "quietmessenger.h"
#include "storepixform.h"
#include "testfolder.h"
#include "tiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>

struct benchfolder {
    testfolder folder;
    quietmessenger messages;
    storepixform store;

    // Writes level as levels/<name> and fills the store.
    benchfolder(const QString& name, const std::string& level) {
        if (!folder.ready()) {
            fail("cannot make the working folder");
        }
        if (!folder.writelevel(name, level)) {
            fail("cannot write the level");
        }
        if (!store.addpictures(messages)) {
            fail("cannot load the pictures");
        }
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::exit(EXIT_FAILURE);
    }
};

// Every cell shows a picture, and every tile of the store is used.
inline std::string fulllevel() {
    const std::string codes = "12345678abcdefghijklmnos";
    std::string level;
    for (std::size_t i = 0; i < std::size_t(tiles::cellcount); ++i) {
        level += codes[i % codes.size()];
    }
    return level;
}
