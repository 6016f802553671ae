#include "flight.h"

namespace rules {

void flight::start(std::int16_t pos, std::uint8_t dir) {
    shotpos = pos;
    shotdir = dir;
    entered.reset();
}

flight::tick flight::move() {
    tick t;
    if (offboard(shotpos, shotdir)) {
        t.what = tick::kind::atedge;
        return t;
    }
    if (shotdir > left) {
        t.what = tick::kind::baddirection;
        return t;
    }
    t.left = shotpos;
    shotpos = static_cast<std::int16_t>(shotpos + stepof(shotdir));
    const std::size_t key = static_cast<std::size_t>(shotpos) * 4 + shotdir;
    if (entered.test(key)) {
        t.what = tick::kind::looped;
        return t;
    }
    entered.set(key);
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
        const flight::tick t = f.move();
        end.how = t.what;
        end.shotpos = f.shotpos;
        if (t.what != flight::tick::kind::entered) {
            return end;
        }
        ++end.steps;
        end.last = f.hit(datafile).result;
        if (end.last != outcome::goeson) {
            return end;
        }
    }
}

} // namespace rules
