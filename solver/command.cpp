#include "command.h"

#include "levelfile.h"
#include "move.h"
#include "search.h"
#include "tiles.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>

namespace search {

namespace {

constexpr const char* usage =
    "usage: zarposolve [--max-boards B] LEVEL...\n"
    "       zarposolve --play \"C1 C2 ...\" LEVEL\n"
    "       zarposolve --help\n"
    "\n"
    "Finds for each level file a shortest sequence of board clicks that wins it, one line\n"
    "per file:\n"
    "  LEVEL: solvable in N clicks: C1 C2 ... CN   (cells 0 to 399)\n"
    "  LEVEL: unsolvable                           (every board it can reach was seen)\n"
    "  LEVEL: gave up after B boards               (the limit was reached)\n"
    "\n"
    "  --max-boards B  see at most B boards per level (default 5000000)\n"
    "  --play CLICKS   click the cells as the game does (clicks after a win are ignored),\n"
    "                  then print the board, 20 rows of 20 codes, and \"won\" or \"not won\"\n"
    "\n"
    "Exit status: 0 every level solved (with --play: won), 1 a level unsolvable or given up\n"
    "(with --play: not won), 2 a file unreadable or holding a character that is no tile\n"
    "code, or a wrong command line.\n";

constexpr int solvedstatus = 0;
constexpr int unsolvedstatus = 1;
constexpr int errorstatus = 2;

template <typename number> std::optional<number> parsenumber(std::string_view text) {
    number n{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

// A character for a message: itself when it prints, its byte value otherwise.
std::string shown(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x21 && byte < 0x7f) {
        return std::string("'") + ch + "'";
    }
    std::ostringstream hex;
    hex << "byte 0x" << std::hex << (byte < 16 ? "0" : "") << unsigned(byte);
    return hex.str();
}

struct commandline {
    std::vector<std::string> levels;
    long maxboards = options{}.maxboards;
    std::optional<std::string> play;
    bool help = false;
};

std::optional<commandline> parse(const std::vector<std::string>& args) {
    commandline line;
    bool optionsend = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsend || a.size() < 2 || a[0] != '-') {
            line.levels.push_back(a);
        } else if (a == "--") {
            optionsend = true;
        } else if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--max-boards" || a.starts_with("--max-boards=")) {
            std::string value;
            if (a.size() > 12) {
                value = a.substr(13);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return std::nullopt;
            }
            const auto n = parsenumber<long>(value);
            if (!n || *n < 1) {
                return std::nullopt;
            }
            line.maxboards = *n;
        } else if (a == "--play" && i + 1 < args.size()) {
            line.play = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (line.help) {
        return line;
    }
    if (line.levels.empty() || (line.play && line.levels.size() != 1)) {
        return std::nullopt;
    }
    return line;
}

// Reads a level file; on failure tells err why and gives nothing.
std::optional<std::string> read(const std::string& name, std::ostream& err) {
    levelfile::readresult file = levelfile::readlevel(name);
    if (!file.ok) {
        err << "zarposolve: " << name << " cannot be read: " << file.error << "\n";
        return std::nullopt;
    }
    return std::move(file.level);
}

// Shows how far a search has gone, on one line it keeps rewriting, once it has run a second.
class progressline {
public:
    progressline(const std::string& level, std::ostream& err, bool terminal)
        : level(level), err(err), terminal(terminal) {}
    ~progressline() {
        if (shownonce) {
            err << "\r\033[K" << std::flush;
        }
    }
    progressline(const progressline&) = delete;
    progressline& operator=(const progressline&) = delete;

    void operator()(const progress& p) {
        using namespace std::chrono_literals;
        const auto now = std::chrono::steady_clock::now();
        if (!terminal || now - began < 1s || now - shown < 100ms) {
            return;
        }
        shown = now;
        err << "\r" << level << ": " << p.boards << " boards seen, depth " << p.depth << std::flush;
        shownonce = true;
    }

private:
    const std::string& level;
    std::ostream& err;
    bool terminal;
    bool shownonce = false;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown; // when the line was last written
};

int solveone(const std::string& name, long maxboards, std::ostream& out, std::ostream& err,
             bool terminal) {
    const auto level = read(name, err);
    if (!level) {
        return errorstatus;
    }
    result res;
    {
        progressline line(name, err, terminal);
        options opts;
        opts.maxboards = maxboards;
        opts.onprogress = [&line](const progress& p) { line(p); };
        res = solve(*level, opts);
    }
    switch (res.what) {
    case result::kind::solved:
        out << name << ": solvable in " << res.clicks.size()
            << (res.clicks.size() == 1 ? " click:" : " clicks:");
        for (const std::int16_t c : res.clicks) {
            out << ' ' << c;
        }
        out << "\n";
        return solvedstatus;
    case result::kind::unsolvable:
        out << name << ": unsolvable\n";
        return unsolvedstatus;
    case result::kind::gaveup:
    case result::kind::cancelled:
        out << name << ": gave up after " << res.boards << " boards\n";
        return unsolvedstatus;
    case result::kind::badcode:
        if (res.badchar) {
            err << "zarposolve: " << name << ": cell " << res.badcell << " holds "
                << shown(*res.badchar) << ", which is no tile code\n";
        } else {
            err << "zarposolve: " << name << ": cell " << res.badcell
                << " is missing: the file holds " << res.badcell << " cells, not " << tiles::cells
                << "\n";
        }
        return errorstatus;
    }
    return errorstatus;
}

int playone(const std::string& clicktext, const std::string& name, std::ostream& out,
            std::ostream& err) {
    std::vector<std::int16_t> clicks;
    std::istringstream words(clicktext);
    for (std::string word; words >> word;) {
        const auto cell = parsenumber<int>(word);
        if (!cell || *cell < 0 || *cell >= tiles::cells) {
            err << "zarposolve: " << word << " is no cell: clicks are cells 0 to 399\n";
            return errorstatus;
        }
        clicks.push_back(std::int16_t(*cell));
    }
    auto level = read(name, err);
    if (!level) {
        return errorstatus;
    }
    std::string& board = *level;
    rules::flight shot;
    std::vector<std::int16_t> changed;
    bool won = false;
    for (const std::int16_t cell : clicks) {
        if (won) {
            break; // the game takes no clicks once a level is won
        }
        const moveresult move = play(board, cell, shot, changed);
        if (move.what == moveresult::kind::badcode) {
            const auto code = tiles::codeat(board, move.shotpos);
            err << "zarposolve: " << name << ": the shot from cell " << cell << " entered cell "
                << move.shotpos << ", which "
                << (code ? "holds " + shown(*code) + ", no tile code" : std::string("is missing"))
                << "\n";
            return errorstatus;
        }
        won = move.what == moveresult::kind::won;
    }
    for (int row = 0; row < tiles::rows; ++row) {
        for (int column = 0; column < tiles::columns; ++column) {
            const auto code = tiles::codeat(board, row * tiles::columns + column);
            // One character a cell, whatever the file held: a cell that is missing or holds
            // a character that does not print shows as '?'.
            const bool prints = code && static_cast<unsigned char>(*code) >= 0x21 &&
                                static_cast<unsigned char>(*code) < 0x7f;
            out << (prints ? *code : '?');
        }
        out << "\n";
    }
    out << (won ? "won\n" : "not won\n");
    return won ? solvedstatus : unsolvedstatus;
}

} // namespace

int solvecommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool terminal) {
    const auto line = parse(args);
    if (!line) {
        err << usage;
        return errorstatus;
    }
    if (line->help) {
        out << usage;
        return solvedstatus;
    }
    if (line->play) {
        return playone(*line->play, line->levels.front(), out, err);
    }
    int status = solvedstatus;
    for (const std::string& name : line->levels) {
        status = std::max(status, solveone(name, line->maxboards, out, err, terminal));
        out.flush();
    }
    return status;
}

} // namespace search
