#include "winprint.h"

#include "statsprint.h"

#include <ostream>
#include <sstream>

namespace quality {

namespace {

std::string decimal(double value) {
    std::ostringstream text;
    text.precision(4);
    text << value;
    return text.str();
}

// The walled level's figures when every board of it was seen.
const walledfigures* walledcounted(const figures& f) {
    return f.walled && f.walled->complete ? &*f.walled : nullptr;
}

} // namespace

void printwinfigures(std::ostream& out, const figures& f) {
    if (f.onwin) {
        const winfigures& w = *f.onwin;
        out << "  turnshare: " << decimal(w.turnshare) << ", " << w.turnonly << " of "
            << f.win.size() << " clicks only turn a cannon\n";
        out << "  turnrun: " << w.turnrun << "\n";
        out << "  opening: " << w.opening << "\n";
    }
    const roomfigures& r = f.room;
    out << "  density: " << decimal(r.density) << ", " << r.pieces << " pieces in " << r.interior
        << " cells of the interior\n";
    out << "  emptyrect: " << r.emptyrect << "\n";
    out << "  centred: " << (r.centred ? "yes" : "no") << "\n";
    if (const walledfigures* w = walledcounted(f)) {
        out << "  walledboards: " << w->boards << ", ";
        if (w->cells == 0) {
            out << "no floor to wall";
        } else {
            out << w->cells << " cells walled in " << w->rectangles
                << (w->rectangles == 1 ? " rectangle" : " rectangles");
        }
        out << ", par ";
        if (!w->par) {
            out << "none\n";
        } else if (w->par == f.par) {
            out << *w->par << " as before\n";
        } else {
            out << *w->par << ", not " << f.par.value_or(0) << "\n";
        }
    } else if (f.walled) {
        out << "  walledboards: none, the board limit came first\n";
    }
}

std::string winfiguresjson(const figures& f) {
    std::string out;
    if (f.onwin) {
        out += ",\"turnshare\":" + jsonnumber(f.onwin->turnshare) +
               ",\"turnrun\":" + std::to_string(f.onwin->turnrun) + ",\"opening\":\"" +
               f.onwin->opening + "\"";
    } else {
        out += ",\"turnshare\":null,\"turnrun\":null,\"opening\":null";
    }
    out += ",\"density\":" + jsonnumber(f.room.density) +
           ",\"emptyrect\":" + std::to_string(f.room.emptyrect) +
           ",\"centred\":" + (f.room.centred ? "true" : "false");
    const walledfigures* w = walledcounted(f);
    out += ",\"walledboards\":" + (w ? std::to_string(w->boards) : std::string("null"));
    out += ",\"walledpar\":" + (w && w->par ? std::to_string(*w->par) : std::string("null"));
    return out;
}

} // namespace quality
