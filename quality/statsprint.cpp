#include "statsprint.h"

#include "utf8.h"
#include "winprint.h"

#include <charconv>
#include <ostream>
#include <sstream>

namespace quality {

namespace {

// A share as a percentage, to four significant digits.
std::string percent(double share) {
    std::ostringstream text;
    text.precision(4);
    text << share * 100 << '%';
    return text.str();
}

std::string cells(const std::vector<std::int16_t>& list, const char* separator) {
    std::string text;
    for (const std::int16_t cell : list) {
        text += (text.empty() ? "" : separator) + std::to_string(cell);
    }
    return text;
}

} // namespace

std::string jsonnumber(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string jsonstring(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8::charlength(text.substr(i));
        if (n == 0) {
            out += "\xef\xbf\xbd"; // U+FFFD
            ++i;
            continue;
        }
        const char ch = text[i];
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[static_cast<unsigned char>(ch) >> 4];
            out += hex[static_cast<unsigned char>(ch) & 15];
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out + "\"";
}

void printblock(std::ostream& out, std::string_view file, const figures& f) {
    out << file << ":\n";
    if (f.par) {
        out << "  par: " << *f.par << "\n  win: " << cells(f.win, " ") << "\n";
    } else {
        out << "  par: none, "
            << (f.complete ? "no board can be won" : "no win within the board limit") << "\n";
    }
    out << "  boards: " << f.boards << "\n";
    if (!f.complete) {
        out << "  complete: no, the board limit came first; the other figures need the whole "
               "graph\n";
        printwinfigures(out, f);
        return;
    }
    out << "  complete: yes\n";
    out << "  dead: " << percent(f.dead) << " of the boards can no longer be won\n";
    const int par = f.par.value_or(0);
    out << "  wins: " << f.wins << (f.wins == 1 ? " way" : " ways") << " to win in " << par
        << (par == 1 ? " click" : " clicks") << "\n";
    out << "  families: " << f.families
        << (f.familiescapped ? " or more (counting stops there)" : "") << "\n";
    out << "  traps: " << f.traps << "\n";
    if (f.par) {
        out << "  random3: " << percent(f.random3) << " win within " << 3 * *f.par
            << " clicks, each move alike\n";
        out << "  random10: " << percent(f.random10) << " win within " << 10 * *f.par
            << " clicks, picking a piece first\n";
    } else {
        out << "  random3: 0%\n  random10: 0%\n";
    }
    if (f.deadwood) {
        out << "  deadwood: " << (f.deadwood->empty() ? "none" : cells(*f.deadwood, " ")) << "\n";
    }
    out << "  runs: " << f.runs << "\n";
    printwinfigures(out, f);
}

void printjson(std::ostream& out, std::string_view file, const figures& f) {
    out << "{\"file\":" << jsonstring(file);
    out << ",\"par\":" << (f.par ? std::to_string(*f.par) : "null");
    out << ",\"win\":[" << cells(f.win, ",") << "]";
    out << ",\"boards\":" << f.boards;
    out << ",\"complete\":" << (f.complete ? "true" : "false");
    if (f.complete) {
        out << ",\"dead\":" << jsonnumber(f.dead) << ",\"wins\":" << f.wins
            << ",\"families\":" << f.families << ",\"traps\":" << f.traps
            << ",\"random3\":" << jsonnumber(f.random3)
            << ",\"random10\":" << jsonnumber(f.random10)
            << ",\"deadwood\":" << (f.deadwood ? "[" + cells(*f.deadwood, ",") + "]" : "null")
            << ",\"runs\":" << f.runs;
    } else {
        out << ",\"dead\":null,\"wins\":null,\"families\":null,\"traps\":null,\"random3\":null,"
               "\"random10\":null,\"deadwood\":null,\"runs\":null";
    }
    out << winfiguresjson(f) << "}\n";
}

} // namespace quality
