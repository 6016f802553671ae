#include "gates.h"

#include "avoid.h"
#include "interior.h"
#include "nearcopy.h"
#include "rulebook.h"
#include "tiles.h"
#include "wingates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace quality {

namespace {

namespace c = tiles::code;

std::string cellsof(std::span<const std::int16_t> cells) {
    std::string text;
    for (const std::int16_t cell : cells) {
        text += (text.empty() ? "" : " ") + std::to_string(cell);
    }
    return text.empty() ? "none" : text;
}

std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string replaced(std::string_view level, char code, char by) {
    std::string changed(level.substr(0, tiles::cellcount));
    std::replace(changed.begin(), changed.end(), code, by);
    return changed;
}

std::vector<double> ranks(std::span<const double> values) {
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j < order.size() && values[order[j]] == values[order[i]]) {
            ++j;
        }
        // Ranks i + 1 to j, shared by the tie.
        const double mean = double(i + 1 + j) / 2;
        for (std::size_t k = i; k < j; ++k) {
            rank[order[k]] = mean;
        }
        i = j;
    }
    return rank;
}

class checker {
public:
    checker(std::span<const gatelevel> levels, analyser& analysis, const gateoptions& opts)
        : levels(levels), analysis(analysis), opts(opts) {}

    std::vector<failure> run() {
        seen.resize(levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            onelevel(int(i));
        }
        if (opts.set && !levels.empty()) {
            theset();
        }
        return failed;
    }

private:
    void fail(int level, std::string gate, std::string why) {
        failed.push_back({level, std::move(gate), std::move(why)});
    }

    const figures& figuresof(int i) {
        const gatelevel& l = levels[std::size_t(i)];
        const bool follows = l.row.kind == levelkind::tutorial && !l.row.wrong.empty();
        if (l.known && !follows) {
            seen[std::size_t(i)] = *l.known;
        } else {
            options o;
            o.maxboards = opts.maxboards;
            seen[std::size_t(i)] = analysis.analyse(l.level, o);
        }
        return seen[std::size_t(i)];
    }

    void onelevel(int i) {
        const gatelevel& l = levels[std::size_t(i)];
        if (l.level.size() < std::size_t(tiles::cellcount) ||
            !std::all_of(l.level.begin(), l.level.begin() + tiles::cellcount, tiles::istilecode)) {
            fail(i, "tile codes", "the level does not hold 400 tile codes");
            return;
        }
        const figures& f = figuresof(i);
        if (!f.complete) {
            fail(i, "complete",
                 "the whole graph was not seen within " + std::to_string(opts.maxboards) +
                     " boards");
        }
        if (!f.par) {
            fail(i, "par", "no win found, not one in " + std::to_string(l.row.par));
        } else if (*f.par != l.row.par) {
            fail(i, "par",
                 "won in " + std::to_string(*f.par) + ", not " + std::to_string(l.row.par));
        }
        if (f.complete && f.par && f.families != 1) {
            fail(i, "one family",
                 std::to_string(f.families) + (f.familiescapped ? " or more" : "") +
                     " families of wins");
        }
        const auto decoys = parsecells(l.row.decoys);
        if (!decoys) {
            fail(i, "decoys", "\"" + std::string(l.row.decoys) + "\" are not cells");
        } else if (f.complete && f.deadwood) {
            std::vector<std::int16_t> stray;
            for (const std::int16_t cell : *f.deadwood) {
                if (std::find(decoys->begin(), decoys->end(), cell) == decoys->end()) {
                    stray.push_back(cell);
                }
            }
            if (!stray.empty()) {
                fail(i, "dead wood", "dead wood that is no decoy: " + cellsof(stray));
            }
        }
        nearcopy(i, f);
        if (opts.roomandwin) {
            for (const verdict& v : roomandwingates(l.row.kind, f)) {
                fail(i, v.gate, v.why);
            }
        }
        switch (l.row.kind) {
        case levelkind::tutorial:
            tutorial(i, f);
            break;
        case levelkind::showpiece:
            showpiece(i, f);
            [[fallthrough]];
        case levelkind::puzzle:
            puzzle(i, f);
            break;
        }
    }

    void nearcopy(int i, const figures& f) {
        const std::string_view mine = levels[std::size_t(i)].level;
        for (int k = 0; k < i; ++k) {
            const std::string_view earlier = levels[std::size_t(k)].level;
            if (earlier.size() < std::size_t(tiles::cellcount)) {
                continue;
            }
            const overlay o = bestshift(mine, earlier);
            const figures& g = seen[std::size_t(k)];
            const std::string name(levels[std::size_t(k)].row.file);
            if (nearcopies(o)) {
                fail(i, "near-copy",
                     "shares " + std::to_string(o.shared) + " of " + std::to_string(o.smaller) +
                         " pieces with " + name + ", shifted " + std::to_string(o.rows) +
                         " rows and " + std::to_string(o.columns) + " columns");
            } else if (f.par && g.par && f.win == g.win) {
                fail(i, "near-copy", "the same win as " + name);
            }
        }
    }

    void tutorial(int i, const figures& f) {
        const gatelevel& l = levels[std::size_t(i)];
        for (const char code : l.row.teaches) {
            teaches(i, f, code);
        }
        if (l.row.wrong.empty()) {
            if (i >= 3) {
                fail(i, "wrong", "no wrong way given");
            }
            return;
        }
        const auto wrong = parsecells(l.row.wrong);
        if (!wrong) {
            fail(i, "wrong", "\"" + std::string(l.row.wrong) + "\" are not cells");
            return;
        }
        const auto led = analysis.follow(*wrong);
        if (!led) {
            fail(i, "wrong", "where the wrong way leads is not known: the graph is not complete");
        } else if (*led == leadsto::win) {
            fail(i, "wrong", "the wrong way wins");
        } else if (*led == leadsto::liveboard) {
            fail(i, "wrong", "a win can still be reached after the wrong way");
        }
    }

    // A code it teaches holds when every cell of it made floor raises the par or leaves no
    // win, or when every win in par clicks has a shot that enters a cell holding it.
    void teaches(int i, const figures& f, char code) {
        const gatelevel& l = levels[std::size_t(i)];
        const std::string what = std::string("'") + code + "' made floor";
        if (!f.par) {
            fail(i, "teaches", what + ": the level has no win to compare with");
            return;
        }
        const probe found =
            analysis.fewestclicks(replaced(l.level, code, c::floor), *f.par, opts.maxboards);
        if (found.what == probe::kind::nowin) {
            return;
        }
        if (found.what == probe::kind::unforeseen) {
            fail(i, "teaches", what + ": a click made a change the board layout has no room for");
            return;
        }
        if (found.what != probe::kind::won) {
            fail(i, "teaches", what + ": the search gave up");
            return;
        }
        switch (winavoiding(l.level, code, *f.par, opts.maxboards)) {
        case avoiding::never:
            return;
        case avoiding::possible:
            fail(i, "teaches",
                 what + " still wins in " + std::to_string(found.par) + " clicks, and a win in " +
                     std::to_string(*f.par) + " never meets it");
            return;
        case avoiding::gaveup:
            fail(i, "teaches",
                 std::string("'") + code + "': too many boards to tell whether a win keeps off it");
            return;
        }
    }

    void atleast(int i, const char* gate, double value, double least) {
        if (!(value >= least)) {
            fail(i, gate, number(value) + ", not at least " + number(least));
        }
    }
    void atmost(int i, const char* gate, double value, double most) {
        if (!(value <= most)) {
            fail(i, gate, number(value) + ", not at most " + number(most));
        }
    }

    void puzzle(int i, const figures& f) {
        if (!f.complete) {
            fail(i, "puzzle", "no figures: the graph is not complete");
            return;
        }
        atleast(i, "traps", f.traps, 2);
        atleast(i, "dead", f.dead, 0.20);
        atmost(i, "random3", f.random3, 0.05);
        atmost(i, "random10", f.random10, 0.20);
    }

    void showpiece(int i, const figures& f) {
        const int par = f.par.value_or(levels[std::size_t(i)].row.par);
        if (par < 10 || par > 16) {
            fail(i, "showpiece par", std::to_string(par) + ", not 10 to 16");
        }
        if (!f.complete) {
            return; // the puzzle's gates say so
        }
        atleast(i, "runs", f.runs, 6);
        if (!opts.roomandwin) {
            atleast(i, "boards", double(f.boards), 10'000); // else walledboards
        }
        atleast(i, "showpiece dead", f.dead, 0.50);
        atleast(i, "showpiece traps", f.traps, 4);
        atmost(i, "showpiece random10", f.random10, 0.01);
    }

    void theset() {
        const std::size_t n = levels.size();
        std::vector<double> numbers, pars, random10;
        bool allrandom = true;
        for (std::size_t i = 0; i < n; ++i) {
            numbers.push_back(double(i + 1));
            pars.push_back(double(levels[i].row.par));
            allrandom = allrandom && seen[i].complete;
            random10.push_back(seen[i].random10);
        }
        const auto bypar = spearman(numbers, pars);
        if (!bypar || *bypar < 0.8) {
            fail(-1, "rising par",
                 "rank correlation of level number and par " +
                     (bypar ? number(*bypar) : std::string("undefined")) + ", not at least 0.8");
        }
        const auto byrandom = spearman(numbers, random10);
        if (!allrandom) {
            fail(-1, "falling random10", "random10 is not known for every level");
        } else if (!byrandom || *byrandom > -0.8) {
            fail(-1, "falling random10",
                 "rank correlation of level number and random10 " +
                     (byrandom ? number(*byrandom) : std::string("undefined")) +
                     ", not at most -0.8");
        }
        codes();
        boxes();
        if (opts.roomandwin) {
            openings();
        }
    }

    void openings() {
        std::vector<levelkind> kinds;
        std::vector<const figures*> found;
        std::vector<std::string_view> names;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            kinds.push_back(levels[i].row.kind);
            found.push_back(&seen[i]);
            names.push_back(levels[i].row.file);
        }
        for (const auto& [i, v] : sharedopenings(kinds, found, names)) {
            fail(int(i), v.gate, v.why);
        }
    }

    // Every code but floor starts on two levels or more, and somewhere it is no dead wood.
    void codes() {
        std::string rare, onlydead;
        for (const tiles::tile& tile : tiles::catalogue) {
            if (tile.code == c::floor) {
                continue;
            }
            int on = 0;
            // Dead wood is looked for among some pieces only: the rest count as used.
            bool useful = !rules::ispiecebutrailorexit(tile.code);
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const std::string_view level = levels[i].level;
                if (level.size() < std::size_t(tiles::cellcount)) {
                    continue;
                }
                bool holds = false;
                for (std::int16_t p = 0; p < tiles::cellcount; ++p) {
                    if (level[std::size_t(p)] != tile.code) {
                        continue;
                    }
                    holds = true;
                    const auto& dead = seen[i].deadwood;
                    useful = useful || (seen[i].complete && dead &&
                                        std::find(dead->begin(), dead->end(), p) == dead->end());
                }
                on += holds ? 1 : 0;
            }
            if (on < 2) {
                rare += tile.code;
            } else if (!useful) {
                onlydead += tile.code;
            }
        }
        if (!rare.empty()) {
            fail(-1, "codes", "on the start of fewer than two levels: " + rare);
        }
        if (!onlydead.empty()) {
            fail(-1, "codes", "dead wood wherever they stand: " + onlydead);
        }
    }

    void boxes() {
        std::map<std::tuple<int, int, int, int>, std::size_t> count;
        for (const gatelevel& l : levels) {
            if (l.level.size() >= std::size_t(tiles::cellcount)) {
                if (const rectangle box = boundingbox(l.level); box.bottom >= 0) {
                    ++count[{box.top, box.left, box.bottom, box.right}];
                }
            }
        }
        for (const auto& [box, k] : count) {
            if (2 * k > levels.size()) {
                const auto [top, left, bottom, right] = box;
                fail(-1, "bounding box",
                     std::to_string(k) + " of " + std::to_string(levels.size()) +
                         " levels fill rows " + std::to_string(top) + " to " +
                         std::to_string(bottom) + ", columns " + std::to_string(left) + " to " +
                         std::to_string(right));
            }
        }
    }

    std::span<const gatelevel> levels;
    analyser& analysis;
    const gateoptions& opts;
    std::vector<figures> seen;
    std::vector<failure> failed;
};

} // namespace

std::optional<double> spearman(std::span<const double> x, std::span<const double> y) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2) {
        return std::nullopt;
    }
    const std::vector<double> rx = ranks(x.first(n));
    const std::vector<double> ry = ranks(y.first(n));
    const double mean = double(n + 1) / 2;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sxy += (rx[i] - mean) * (ry[i] - mean);
        sxx += (rx[i] - mean) * (rx[i] - mean);
        syy += (ry[i] - mean) * (ry[i] - mean);
    }
    if (sxx == 0 || syy == 0) {
        return std::nullopt;
    }
    return sxy / std::sqrt(sxx * syy);
}

std::optional<std::vector<std::int16_t>> parsecells(std::string_view text) {
    std::vector<std::int16_t> cells;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        int cell = -1;
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), cell);
        const std::size_t next = std::size_t(end - text.data());
        if (ec != std::errc() || cell < 0 || cell >= tiles::cellcount ||
            (next < text.size() && text[next] != ' ')) {
            return std::nullopt;
        }
        cells.push_back(std::int16_t(cell));
        at = next;
    }
    return cells;
}

std::vector<failure> gates(std::span<const gatelevel> levels, analyser& analysis,
                           const gateoptions& opts) {
    return checker(levels, analysis, opts).run();
}

} // namespace quality
