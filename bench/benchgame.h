// A game window for a benchmark, in a folder of its own holding the game's pictures and the
// given first level, read and shown as Restart does.
#pragma once

#include "benchfolder.h"
#include "mainform.h"

#include <memory>

struct benchgame : benchfolder {
    std::unique_ptr<mainform> window;

    explicit benchgame(const std::string& firstlevel)
        : benchfolder(QStringLiteral("LEVEL1.dat"), firstlevel) {
        window = std::make_unique<mainform>(store, messages);
        window->show();
        window->restart();
    }
};
