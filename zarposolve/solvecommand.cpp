#include "solvecommand.h"

#include "analysis.h"
#include "levelfile.h"
#include "leveltext.h"
#include "numbers.h"
#include "options.h"
#include "play.h"
#include "search.h"
#include "statsprint.h"
#include "terminalline.h"
#include "tiles.h"
#include "written.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

namespace search {

namespace {

constexpr const char* usage =
    "usage: zarposolve [--max-boards B] LEVEL...\n"
    "       zarposolve --stats [--json] [--max-boards B] LEVEL...\n"
    "       zarposolve --play \"C1 C2 ...\" LEVEL\n"
    "       zarposolve --help | --version\n"
    "\n"
    "Finds for each level file a shortest sequence of board clicks that wins it, one line\n"
    "per file:\n"
    "  LEVEL: solvable in N clicks: C1 C2 ... CN   (cells 0 to 399)\n"
    "  LEVEL: unsolvable                           (every board it can reach was seen)\n"
    "  LEVEL: gave up after B boards               (the limit was reached)\n"
    "  LEVEL: gave up after B boards: out of memory\n"
    "\n"
    "  --max-boards B  see at most B boards per level (default 5000000)\n"
    "  --stats         print the figures of each level's whole graph of boards instead, a\n"
    "                  block per level: par, win, boards, complete, dead, wins, families,\n"
    "                  traps, random3, random10, deadwood, runs; over the printed win\n"
    "                  turnshare, turnrun, opening; of the room density, emptyrect,\n"
    "                  centred; walledboards, walledpar\n"
    "  --json          with --stats: one JSON object a line, those keys and file\n"
    "  --play CLICKS   click the cells as the game does (clicks after a win are ignored),\n"
    "                  then print the board, 20 rows of 20 codes, and \"won\" or \"not won\"\n"
    "\n"
    "Exit status: 0 every level solved (with --play: won), 1 a level unsolvable or given up\n"
    "(with --play: not won), 2 a file unreadable or holding a character that is no tile\n"
    "code, a wrong command line, results that cannot be written, or a change the search did\n"
    "not foresee (no answer).\n";

constexpr int solvedstatus = 0;
constexpr int unsolvedstatus = 1;
constexpr int errorstatus = 2;

bool alldigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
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

struct request {
    std::vector<std::string> levels;
    long maxboards = options{}.maxboards;
    std::optional<std::string> play;
    bool stats = false;
    bool json = false;
    commandline::asked ask = commandline::asked::run;
    std::string wrong; // what is wrong with the command line; empty when nothing is
    std::string note;  // what the user should know of a line that is not wrong
};

// The number of --max-boards, at most the search's own bound; what is wrong with it, or
// nothing.
std::string takemaxboards(const std::string& value, request& line) {
    if (value.empty()) {
        return "--max-boards needs a number of boards";
    }
    const auto n = commandline::parsenumber<long>(value);
    if (alldigits(value) && (!n || *n > mostboards)) {
        line.maxboards = mostboards;
        line.note = "--max-boards: " + value + " is more than a search keeps; capped at " +
                    std::to_string(mostboards);
        return {};
    }
    if (!n || *n < 1) {
        return "--max-boards: " + value + " is not a positive whole number";
    }
    line.maxboards = *n;
    return {};
}

// The options: --max-boards and --play each followed by its value, the others alone.
constexpr commandline::option solveoptions[] = {
    commandline::help,
    commandline::shorthelp,
    commandline::version,
    {"--max-boards", "a number of boards"},
    {"--play", "the clicks to play"},
    {"--stats"},
    {"--json"},
};

std::string take(std::string_view option, const std::string& value, request& line) {
    if (option == commandline::help.name || option == commandline::shorthelp.name) {
        line.ask = commandline::asked::help;
    } else if (option == commandline::version.name) {
        line.ask = line.ask == commandline::asked::run ? commandline::asked::version : line.ask;
    } else if (option == "--max-boards") {
        return takemaxboards(value, line);
    } else if (option == "--play") {
        if (line.play) {
            return "--play is given twice: it plays one line of clicks";
        }
        line.play = value;
    } else if (option == "--stats") {
        line.stats = true;
    } else if (option == "--json") {
        line.json = true;
    }
    return {};
}

request parse(const std::vector<std::string>& args) {
    request line;
    const commandline::grammar g{solveoptions,
                                 [](const std::string& a) { return "unknown option " + a; }, true};
    line.wrong = commandline::parse(
        args, g,
        [&](std::string_view option, const std::string& value) {
            return take(option, value, line);
        },
        [&](const std::string& level) { line.levels.push_back(level); });
    if (!line.wrong.empty() || line.ask != commandline::asked::run) {
        return line;
    }
    if (line.levels.empty()) {
        line.wrong = "no level file given";
    } else if (line.play && line.levels.size() != 1) {
        line.wrong = "--play plays one level file, not " + std::to_string(line.levels.size());
    } else if (line.stats && line.play) {
        line.wrong = "--stats and --play do not go together";
    } else if (line.json && !line.stats) {
        line.wrong = "--json goes with --stats";
    }
    return line;
}

bool written(std::string_view text, std::ostream& out, std::ostream& err) {
    return commandline::written("zarposolve", text, out, err);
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
        : level(level), line(err, terminal, std::chrono::seconds(1)) {}

    void operator()(const progress& p) {
        if (line.due()) {
            line.show(level + ": " + std::to_string(p.boards) + " boards seen, depth " +
                      std::to_string(p.depth));
        }
    }

private:
    const std::string& level;
    commandline::terminalline line;
};

// A search that could not go on: the level may still be solvable.
int gaveup(const std::string& name, long boards, const std::string& why, std::ostream& out) {
    out << name << ": gave up after " << boards << " boards: " << why << "\n";
    return unsolvedstatus;
}

} // namespace

int report(const std::string& name, const result& res, std::ostream& out, std::ostream& err) {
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
                << " is missing: the file holds " << res.badcell << " cells, not "
                << tiles::cellcount << "\n";
        }
        return errorstatus;
    case result::kind::unforeseen:
        err << "zarposolve: " << name << ": a click changed cell " << res.unforeseencell << " to "
            << shown(res.unforeseencode)
            << ", which the search did not foresee there; it gives no answer rather than a"
               " wrong one\n";
        return errorstatus;
    }
    return errorstatus;
}

namespace {

int solveone(const std::string& name, long maxboards, std::ostream& out, std::ostream& err,
             bool terminal) {
    std::optional<std::string> level;
    try {
        level = read(name, err);
    } catch (const std::bad_alloc&) {
        return gaveup(name, 0, "out of memory", out);
    }
    if (!level) {
        return errorstatus;
    }
    result res;
    long seen = 0; // boards seen, as far as the search has told
    try {
        progressline line(name, err, terminal);
        options opts;
        opts.maxboards = maxboards;
        opts.onprogress = [&line, &seen](const progress& p) {
            seen = p.boards;
            line(p);
        };
        res = solve(*level, opts);
    } catch (const std::bad_alloc&) {
        return gaveup(name, seen, "out of memory", out);
    } catch (const std::system_error& e) {
        // A thread that cannot start for want of memory says EAGAIN.
        const bool memory = e.code() == std::errc::resource_unavailable_try_again ||
                            e.code() == std::errc::not_enough_memory;
        return gaveup(name, seen, memory ? "out of memory" : e.code().message(), out);
    }
    return report(name, res, out, err);
}

// The figures of a level's whole graph, read or written for a program.
int statsone(const std::string& name, const request& line, quality::analyser& analysis,
             std::ostream& out, std::ostream& err, bool terminal) {
    const auto level = read(name, err);
    if (!level) {
        return errorstatus;
    }
    quality::figures figures;
    long seen = 0; // boards seen, as far as the analysis has told
    try {
        progressline progress(name, err, terminal);
        quality::options opts;
        opts.maxboards = line.maxboards;
        opts.onprogress = [&progress, &seen](const search::progress& p) {
            seen = p.boards;
            progress(p);
        };
        figures = analysis.analyse(*level, opts);
    } catch (const std::bad_alloc&) {
        return gaveup(name, seen, "out of memory", out);
    }
    if (figures.what == result::kind::badcode || figures.what == result::kind::unforeseen) {
        return report(name, quality::answer(figures), out, err); // why there are no figures
    }
    if (line.json) {
        quality::printjson(out, name, figures);
    } else {
        quality::printblock(out, name, figures);
    }
    return figures.par ? solvedstatus : unsolvedstatus;
}

int playone(const std::string& clicktext, const std::string& name, std::ostream& out,
            std::ostream& err) {
    std::vector<std::int16_t> clicks;
    std::istringstream words(clicktext);
    for (std::string word; words >> word;) {
        const auto cell = commandline::parsenumber<int>(word);
        if (!cell || *cell < 0 || *cell >= tiles::cellcount) {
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
        const rules::playresult move = rules::play(board, cell, shot, changed);
        if (move.what == rules::playresult::kind::badcode) {
            const auto code = tiles::codeat(board, move.shotpos);
            err << "zarposolve: " << name << ": the shot from cell " << cell << " entered cell "
                << move.shotpos << ", which "
                << (code ? "holds " + shown(*code) + ", no tile code" : std::string("is missing"))
                << "\n";
            return errorstatus;
        }
        won = move.what == rules::playresult::kind::won;
    }
    // One character a cell, whatever the file held, as the windows copy a board.
    out << leveltext::boardlines(board);
    out << (won ? "won\n" : "not won\n");
    return won ? solvedstatus : unsolvedstatus;
}

} // namespace

int solvecommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 bool terminal) {
    const request line = parse(args);
    if (!line.wrong.empty()) {
        err << "zarposolve: " << line.wrong << "\n" << usage;
        return errorstatus;
    }
    if (!line.note.empty()) {
        err << "zarposolve: " << line.note << "\n";
    }
    if (line.ask != commandline::asked::run) {
        return commandline::answer(line.ask, "zarposolve", usage, out, err);
    }
    if (line.play) {
        std::ostringstream board;
        const int status = playone(*line.play, line.levels.front(), board, err);
        return written(board.str(), out, err) ? status : errorstatus;
    }
    int status = solvedstatus;
    quality::analyser analysis; // its memory serves level after level
    for (const std::string& name : line.levels) {
        std::ostringstream said;
        status = std::max(status, line.stats ? statsone(name, line, analysis, said, err, terminal)
                                             : solveone(name, line.maxboards, said, err, terminal));
        // Each line as soon as its search ends; no more searches once one cannot be told.
        if (!written(said.str(), out, err)) {
            return errorstatus;
        }
    }
    return status;
}

} // namespace search
