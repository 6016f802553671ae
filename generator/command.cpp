#include "command.h"

#include "generate.h"
#include "numbers.h"
#include "options.h"
#include "output.h"
#include "terminalline.h"
#include "written.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>

namespace generator {

namespace {

constexpr const char* usage =
    "usage: zarpogen [--theme CODES] [--par MIN-MAX] [--candidates N] [--seconds S]\n"
    "                [--seed N] [--out DIR] [--threads T] [--max-boards B]\n"
    "       zarpogen --help | --version\n"
    "\n"
    "Makes candidate levels in rooms with an outer wall and an exit until its time is up,\n"
    "keeps the best of each theme, par and room size, cuts every piece they do without, and\n"
    "writes those that pass the puzzle gates as level files, with a line of figures for each\n"
    "on stdout; a run that writes none says which gates stopped its best candidates.\n"
    "\n"
    "  --theme CODES   tile codes every level holds beside fixed cannons, e.g. sc for slime\n"
    "                  with a mirror; i and j stand for their rail cannons, 7 opens the exit\n"
    "                  (default: any, each new room draws its own)\n"
    "  --par MIN-MAX   the fewest clicks that win, within MIN to MAX (default 6-16)\n"
    "  --candidates N  stop after N candidates, though time is left (default: no cap)\n"
    "  --seconds S     the time the run makes candidates for (default 60; inf for no limit)\n"
    "  --seed N        the same seed and --candidates N give the same levels on any number\n"
    "                  of threads (default 1)\n"
    "  --out DIR       the folder for the level files (default: the current folder)\n"
    "  --threads T     threads to use (default: one per processor it may run on)\n"
    "  --max-boards B  a candidate that reaches more boards is not judged (default 50000)\n"
    "\n"
    "Ctrl+C stops the run and writes what it found. Exit status: 0 levels written, 1 none\n"
    "found, 2 a file or the lines of figures that could not be written, or a wrong command\n"
    "line.\n";

constexpr int foundstatus = 0;
constexpr int nonestatus = 1;
constexpr int errorstatus = 2;

// The options: --help, -h and --version alone, the others each followed by its value.
constexpr commandline::option options[] = {
    commandline::help,        commandline::shorthelp,     commandline::version,
    {"--theme", "a value"},   {"--par", "a value"},       {"--candidates", "a value"},
    {"--seconds", "a value"}, {"--seed", "a value"},      {"--out", "a value"},
    {"--threads", "a value"}, {"--max-boards", "a value"}};

struct request {
    settings s;
    std::string out = ".";
    commandline::asked ask = commandline::asked::run;
};

// What is wrong with the value of an option, or nothing.
std::string take(request& line, std::string_view option, const std::string& value) {
    using commandline::parsenumber;
    const auto bad = [&](const char* what) {
        return std::string(option) + " takes " + what + ", not '" + value + "'";
    };
    if (option == commandline::help.name || option == commandline::shorthelp.name) {
        line.ask = commandline::asked::help;
    } else if (option == commandline::version.name) {
        line.ask = line.ask == commandline::asked::run ? commandline::asked::version : line.ask;
    } else if (option == "--theme") {
        std::string why;
        const auto t = theme::parse(value, why);
        if (!t) {
            return "--theme: " + why;
        }
        line.s.about = *t;
    } else if (option == "--par") {
        const std::size_t dash = value.find('-');
        const auto low = parsenumber<int>(std::string_view(value).substr(0, dash));
        const auto high = dash == std::string::npos
                              ? low
                              : parsenumber<int>(std::string_view(value).substr(dash + 1));
        if (!low || !high || *low < 1 || *high < *low) {
            return bad("MIN-MAX, 1 <= MIN <= MAX");
        }
        line.s.parmin = *low;
        line.s.parmax = *high;
    } else if (option == "--candidates") {
        const auto n = parsenumber<long>(value);
        if (!n || *n < 1) {
            return bad("a number of 1 or more");
        }
        line.s.candidates = *n;
    } else if (option == "--seconds") {
        const auto n = parsenumber<double>(value);
        if (!n || std::isnan(*n) || *n <= 0) {
            return bad("a number of seconds above 0");
        }
        line.s.seconds = *n;
    } else if (option == "--seed") {
        const auto n = parsenumber<std::uint64_t>(value);
        if (!n) {
            return bad("a whole number of 0 or more");
        }
        line.s.seed = *n;
    } else if (option == "--out") {
        if (value.empty()) {
            return bad("a folder");
        }
        line.out = value;
    } else if (option == "--threads") {
        const auto n = parsenumber<unsigned>(value);
        if (!n || *n < 1 || *n > 1024) {
            return bad("a number of 1 to 1024");
        }
        line.s.threads = *n;
    } else if (option == "--max-boards") {
        const auto n = parsenumber<long>(value);
        if (!n || *n < 1) {
            return bad("a number of 1 or more");
        }
        line.s.maxboards = *n;
    }
    return {};
}

// The command line, or nothing with the reason in error.
std::optional<request> parse(const std::vector<std::string>& args, unsigned threads,
                             std::string& error) {
    request line;
    line.s.threads = threads;
    const commandline::grammar g{options, [](const std::string& a) { return a + " is no option"; }};
    error = commandline::parse(args, g, [&](std::string_view option, const std::string& value) {
        return take(line, option, value);
    });
    if (!error.empty()) {
        return std::nullopt;
    }
    return line;
}

// Candidates made so far, "40", or "40 of 384" against a cap.
std::string counted(long evaluated, const std::optional<long>& cap) {
    return std::to_string(evaluated) + (cap ? " of " + std::to_string(*cap) : std::string());
}

// Gates by how many levels failed them, most first, "turnshare 4, density 1".
std::string mostfailed(const std::map<std::string, long>& failed) {
    std::vector<std::pair<long, std::string>> most;
    for (const auto& [gate, n] : failed) {
        most.emplace_back(-n, gate);
    }
    std::sort(most.begin(), most.end());
    std::string text;
    for (const auto& [n, gate] : most) {
        text += (text.empty() ? "" : ", ") + gate + " " + std::to_string(-n);
    }
    return text.empty() ? "none" : text;
}

// Why a run wrote nothing, in one line: the gates its best candidates, one in each bin, failed.
std::string whynone(const archive& found) {
    if (found.bins().empty()) {
        return "zarpogen: nothing written: no candidate came as far as the gates\n";
    }
    std::map<std::string, long> failed;
    for (const auto& [key, e] : found.bins()) {
        for (const std::string& gate : e.figures.gates.failed) {
            ++failed[gate];
        }
    }
    const std::size_t n = found.bins().size();
    return "zarpogen: nothing written: the best candidate" + std::string(n == 1 ? "" : "s") +
           " of " + std::to_string(n) + (n == 1 ? " bin" : " bins") + " failed the gates " +
           mostfailed(failed) + "\n";
}

// Shows how far the run has gone on one line it keeps rewriting.
class progressline {
public:
    progressline(std::ostream& err, bool terminal) : line(err, terminal) {}

    void operator()(const progress& p) {
        if (line.due()) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "candidates %s, %d bins filled, %d pass the gates, %.1f s",
                          counted(p.evaluated, p.candidates).c_str(), p.bins, p.gated, p.seconds);
            line.show(text);
        }
    }

private:
    commandline::terminalline line;
};

// Whether the folder exists and takes new files, checked before a run rather than after it.
std::optional<std::string> unwritable(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return std::string(std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode)) {
        return std::string(std::strerror(ENOTDIR));
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

} // namespace

int gencommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool terminal, unsigned threads, const std::atomic<bool>* interrupt) {
    std::string error;
    const auto line = parse(args, threads, error);
    if (!line) {
        err << "zarpogen: " << error << "\n" << usage;
        return errorstatus;
    }
    if (line->ask != commandline::asked::run) {
        return commandline::answer(line->ask, "zarpogen", usage, out, err);
    }
    if (const auto why = unwritable(line->out)) {
        err << "zarpogen: cannot write level files into " << line->out << ": " << *why << "\n";
        return errorstatus;
    }
    const settings& s = line->s;
    runresult run;
    const auto began = std::chrono::steady_clock::now();
    {
        progressline shown(err, terminal);
        run = generate(s, interrupt, [&shown](const progress& p) { shown(p); });
    }
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    int status = nonestatus;
    int written = 0;
    std::string lines; // a line of figures for each file written
    limits lim;
    lim.maxboards = s.maxboards;
    for (const elite* e : run.found.chosen(lim)) {
        const std::string name = filename(*e, s.seed);
        const placed w = writefree(line->out, name, e->level.board);
        if (!w.result.ok) {
            err << "zarpogen: " << line->out << "/" << w.name
                << " cannot be written: " << w.result.error << "\n";
            status = errorstatus;
            continue;
        }
        lines += figuresline(w.name, *e);
        if (w.name != name) {
            lines += "; " + name + " was there already and is kept";
        }
        lines += "\n";
        ++written;
        if (status == nonestatus) {
            status = foundstatus;
        }
    }
    if (!commandline::written("zarpogen", lines, out, err)) {
        status = errorstatus;
    }

    char summary[320];
    std::snprintf(summary, sizeof summary,
                  "zarpogen: %ld candidates in %.1f s on %u thread%s: %ld without a win in %d "
                  "clicks, %ld won in fewer than %d, %ld beyond %ld boards, %ld judged; %d bins "
                  "filled, %d level%s written\n",
                  run.evaluated, took, s.threads, s.threads == 1 ? "" : "s", run.counts.nowin,
                  s.parmax, run.counts.parlow, s.parmin, run.counts.toolarge, s.maxboards,
                  run.counts.judged, int(run.found.bins().size()), written,
                  written == 1 ? "" : "s");
    switch (run.how) {
    case runresult::end::finished:
        break;
    case runresult::end::timeup:
        // Without a cap, the time is the run's measure of work, and its end says nothing.
        if (s.candidates) {
            err << "zarpogen: the " << s.seconds << " s ran out after "
                << counted(run.evaluated, s.candidates) << " candidates\n";
        }
        break;
    case runresult::end::interrupted:
        err << "zarpogen: interrupted after " << counted(run.evaluated, s.candidates)
            << " candidates; what was found is written\n";
        break;
    }
    err << summary;
    if (run.counts.unforeseen > 0) {
        err << "zarpogen: " << run.counts.unforeseen
            << (run.counts.unforeseen == 1 ? " candidate" : " candidates")
            << " dropped: a click made a change the solver's board layout has no room for\n";
    }
    if (run.counts.judged > 0) {
        err << "zarpogen: of those judged, " << run.counts.gated
            << " passed the gates, of which only the best of each theme, par and room size is "
               "written (no near-copy of a better one); gates failed: "
            << mostfailed(run.counts.failed) << "\n";
    }
    if (written == 0 && status == nonestatus) {
        err << whynone(run.found);
    }
    return status;
}

} // namespace generator
