#include "terminalline.h"

namespace commandline {

terminalline::~terminalline() {
    if (shownonce) {
        err << "\r\033[K" << std::flush;
    }
}

bool terminalline::due(std::chrono::steady_clock::time_point now) {
    using namespace std::chrono_literals;
    if (!terminal || now - began < quiet || now - shown < 100ms) {
        return false;
    }
    shown = now;
    return true;
}

void terminalline::show(std::string_view text) {
    err << '\r' << text << "\033[K" << std::flush;
    shownonce = true;
}

} // namespace commandline
