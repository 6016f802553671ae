#include "flight.h"

namespace rules {

void flight::start(std::int16_t pos, std::uint8_t dir) {
    shotpos = pos;
    shotdir = dir;
    entered.reset();
}

flight::tick flight::move() {
    tick t;
    // The edge test comes first; a direction that is none has no edge, so the guard catches it.
    if (shotdir > left) {
        t.what = tick::kind::baddirection;
        return t;
    }
    const std::int16_t next = neighbours[std::size_t(shotpos)][shotdir];
    if (next < 0) {
        t.what = tick::kind::atedge;
        return t;
    }
    t.left = shotpos;
    shotpos = next;
    const std::size_t key = static_cast<std::size_t>(shotpos) * 4 + shotdir;
    if (entered[key]) {
        t.what = tick::kind::looped;
        return t;
    }
    entered[key] = true;
    t.what = tick::kind::entered;
    return t;
}

hitresult flight::hit(std::string& datafile) {
    const hitresult result = hittile(datafile, shotpos, shotdir);
    shotdir = result.shotdir;
    if (!result.changed.empty()) {
        entered.reset();
    }
    return result;
}

flightend fly(std::string& datafile, std::int16_t pos, std::uint8_t dir) {
    flight f;
    f.start(pos, dir);
    flightend end;
    for (;;) {
        end.how = f.move().what;
        if (end.how != flight::tick::kind::entered) {
            break;
        }
        ++end.steps;
        end.last = f.hit(datafile).result;
        if (end.last != outcome::goeson) {
            break;
        }
    }
    end.shotpos = f.shotpos;
    return end;
}

} // namespace rules
