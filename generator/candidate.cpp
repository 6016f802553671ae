#include "candidate.h"

#include "rulebook.h"
#include "tiles.h"

#include <algorithm>

namespace generator {

namespace c = tiles::code;

namespace {

// More pieces than this make a room too busy to read, and a small room fills up sooner.
int mostpieces(const candidate& x) {
    return std::min(14, x.shape.area() / 3);
}
int mostwalls(const candidate& x) {
    return x.shape.area() / 4;
}

using tiles::neighbours;

std::vector<std::int16_t> floorcells(const candidate& x) {
    std::vector<std::int16_t> cells;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        if (x.shape.inside[std::size_t(cell)] && x.board[std::size_t(cell)] == c::floor) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// A rail cannon on a straight run of rail through floor, three to seven cells long.
bool putrail(candidate& x, char cannon, rng& r) {
    const rules::rail& along = *rules::ridden(cannon);
    const std::vector<std::int16_t> free = floorcells(x);
    if (free.empty()) {
        return false;
    }
    for (int tries = 0; tries < 20; ++tries) {
        const std::int16_t first = r.pick(free);
        const int length = r.between(3, 7);
        std::vector<std::int16_t> run;
        for (std::int16_t cell = first; cell >= 0 && int(run.size()) < length;
             cell = neighbours[std::size_t(cell)][along.forward]) {
            if (!x.shape.inside[std::size_t(cell)] || x.board[std::size_t(cell)] != c::floor) {
                break;
            }
            run.push_back(cell);
        }
        if (run.size() < 3) {
            continue;
        }
        for (const std::int16_t cell : run) {
            x.board[std::size_t(cell)] = along.code;
        }
        x.board[std::size_t(r.pick(run))] = cannon;
        return true;
    }
    return false;
}

bool put(candidate& x, char code, rng& r) {
    if (rules::israilcannon(code)) {
        return putrail(x, code, r);
    }
    const std::vector<std::int16_t> free = floorcells(x);
    if (free.empty()) {
        return false;
    }
    x.board[std::size_t(r.pick(free))] = code;
    return true;
}

void clear(candidate& x, std::int16_t cell) {
    if (rules::railwith(x.board[std::size_t(cell)])) {
        for (const std::int16_t at : railgroup(x.board, cell)) {
            x.board[std::size_t(at)] = c::floor;
        }
    } else {
        x.board[std::size_t(cell)] = c::floor;
    }
}

void addpiece(candidate& x, rng& r) {
    if (int(pieces(x).size()) < mostpieces(x)) {
        const std::string& palette = x.about.palette();
        put(x, palette[std::size_t(r.below(int(palette.size())))], r);
    }
}

void removepiece(candidate& x, rng& r) {
    const std::vector<std::int16_t> at = pieces(x);
    if (!at.empty()) {
        clear(x, r.pick(at));
    }
}

void movepiece(candidate& x, rng& r) {
    const std::vector<std::int16_t> at = pieces(x);
    if (at.empty()) {
        return;
    }
    const std::int16_t from = r.pick(at);
    const char code = x.board[std::size_t(from)];
    if (rules::israilcannon(code)) {
        // Along its rail, or onto a new rail elsewhere.
        const std::vector<std::int16_t> group = railgroup(x.board, from);
        if (r.permille(500)) {
            const std::int16_t to = r.pick(group);
            std::swap(x.board[std::size_t(from)], x.board[std::size_t(to)]);
        } else {
            clear(x, from);
            putrail(x, code, r);
        }
        return;
    }
    // A step to a cell beside it, or anywhere in the room.
    std::vector<std::int16_t> to;
    if (r.permille(500)) {
        for (const std::int16_t cell : neighbours[std::size_t(from)]) {
            if (cell >= 0 && x.shape.inside[std::size_t(cell)] &&
                x.board[std::size_t(cell)] == c::floor) {
                to.push_back(cell);
            }
        }
    }
    if (to.empty()) {
        to = floorcells(x);
    }
    if (!to.empty()) {
        x.board[std::size_t(r.pick(to))] = code;
        x.board[std::size_t(from)] = c::floor;
    }
}

void changepiece(candidate& x, rng& r) {
    const std::vector<std::int16_t> at = pieces(x);
    if (at.empty()) {
        return;
    }
    const std::int16_t cell = r.pick(at);
    const char was = x.board[std::size_t(cell)];
    std::vector<char> choices;
    for (const char code : x.about.palette()) {
        // A rail cannon turns into the other one of its rail; other pieces into anything
        // that needs no rail.
        const bool fits = rules::israilcannon(was) ? rules::railwith(code) == rules::railwith(was)
                                                   : !rules::israilcannon(code);
        if (code != was && fits) {
            choices.push_back(code);
        }
    }
    if (!choices.empty()) {
        x.board[std::size_t(cell)] = r.pick(choices);
    }
}

int innerwalls(const candidate& x) {
    int n = 0;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        n += x.shape.inside[std::size_t(cell)] && x.board[std::size_t(cell)] == c::wall ? 1 : 0;
    }
    return n;
}

void addwall(candidate& x, rng& r) {
    const std::vector<std::int16_t> free = floorcells(x);
    if (!free.empty() && innerwalls(x) < mostwalls(x)) {
        x.board[std::size_t(r.pick(free))] = c::wall;
    }
}

void removewall(candidate& x, rng& r) {
    std::vector<std::int16_t> walls;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        if (x.shape.inside[std::size_t(cell)] && x.board[std::size_t(cell)] == c::wall) {
            walls.push_back(cell);
        }
    }
    if (!walls.empty()) {
        x.board[std::size_t(r.pick(walls))] = c::floor;
    }
}

// A new room; what stood inside the old one stays where the new one has room for it.
void reshape(candidate& x, rng& r) {
    const room shape = makeroom(r);
    const char exitcode = x.board[std::size_t(x.shape.exit)];
    std::string board = shape.drawn(exitcode);
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        if (shape.inside[std::size_t(cell)] && x.shape.inside[std::size_t(cell)]) {
            board[std::size_t(cell)] = x.board[std::size_t(cell)];
        }
    }
    // A rail cut by the new wall keeps its cannon only if the cannon is still inside.
    x.shape = shape;
    x.board = board;
}

void moveexit(candidate& x, rng& r) {
    const char exitcode = x.board[std::size_t(x.shape.exit)];
    x.board[std::size_t(x.shape.exit)] = c::wall;
    x.shape.exit = r.pick(x.shape.exitspots());
    x.board[std::size_t(x.shape.exit)] = exitcode;
}

// Room for a piece in a room that has none: a rail of three cells across whatever stood
// there, or one cell cleared.
void clearroomfor(candidate& x, char code, rng& r) {
    if (const rules::rail* along = rules::ridden(code)) {
        // The cells of a run of three from cell, or nothing where it leaves the room.
        const auto run = [&](std::int16_t cell) {
            std::vector<std::int16_t> cells;
            for (; cell >= 0 && x.shape.inside[std::size_t(cell)] && cells.size() < 3;
                 cell = neighbours[std::size_t(cell)][along->forward]) {
                cells.push_back(cell);
            }
            return cells.size() == 3 ? cells : std::vector<std::int16_t>{};
        };
        std::vector<std::int16_t> starts;
        for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
            if (!run(cell).empty()) {
                starts.push_back(cell);
            }
        }
        if (!starts.empty()) {
            for (const std::int16_t cell : run(r.pick(starts))) {
                clear(x, cell);
            }
        }
        return;
    }
    std::vector<std::int16_t> taken;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        if (x.shape.inside[std::size_t(cell)] && x.board[std::size_t(cell)] != c::floor) {
            taken.push_back(cell);
        }
    }
    if (!taken.empty()) {
        clear(x, r.pick(taken));
    }
}

void putsurely(candidate& x, char code, rng& r) {
    if (!put(x, code, r)) {
        clearroomfor(x, code, r);
        put(x, code, r);
    }
}

// Every code of the theme on the board, and something to fire. Making room for one may take
// another away, so it goes round a few times.
void repair(candidate& x, rng& r) {
    for (int round = 0; round < 8; ++round) {
        const std::vector<std::string> missing = x.about.unmet(x.board);
        const bool fires = std::any_of(x.board.begin(), x.board.end(), rules::fires);
        if (missing.empty() && fires) {
            return;
        }
        for (const std::string& choice : missing) {
            if (choice[0] == c::exitopen) {
                x.board[std::size_t(x.shape.exit)] = c::exitopen;
            } else {
                putsurely(x, choice[std::size_t(r.below(int(choice.size())))], r);
            }
        }
        if (!fires) {
            putsurely(x, rules::fixedcannon(std::uint8_t(r.below(4))), r);
        }
    }
}

} // namespace

std::vector<std::int16_t> railgroup(const std::string& board, std::int16_t cell) {
    const rules::rail* along = rules::railwith(board[std::size_t(cell)]);
    std::vector<std::int16_t> group;
    if (!along) {
        return group;
    }
    const auto belongs = [&](std::int16_t at) {
        return at >= 0 && rules::railwith(board[std::size_t(at)]) == along;
    };
    std::int16_t first = cell;
    while (belongs(neighbours[std::size_t(first)][along->backward])) {
        first = neighbours[std::size_t(first)][along->backward];
    }
    for (std::int16_t at = first; belongs(at); at = neighbours[std::size_t(at)][along->forward]) {
        group.push_back(at);
    }
    return group;
}

std::vector<std::int16_t> pieces(const candidate& x) {
    std::vector<std::int16_t> cells;
    for (std::int16_t cell = 0; cell < tiles::cellcount; ++cell) {
        const char code = x.board[std::size_t(cell)];
        if (x.shape.inside[std::size_t(cell)] && rules::ispiecebutrail(code)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

candidate newcandidate(const theme& runtheme, rng& r) {
    candidate x;
    x.about = runtheme.any() ? theme::drawn(r) : runtheme;
    x.shape = makeroom(r);
    x.board = x.shape.drawn(x.about.startsopen() ? c::exitopen : c::exit);
    const int count = r.between(2, 6);
    for (int k = 0; k < count; ++k) {
        addpiece(x, r);
    }
    repair(x, r);
    return x;
}

void mutate(candidate& x, rng& r) {
    const int changes = r.between(1, 3);
    for (int k = 0; k < changes; ++k) {
        // Pieces change most often; the room's shape now and then.
        const int what = r.below(100);
        if (what < 22) {
            addpiece(x, r);
        } else if (what < 40) {
            removepiece(x, r);
        } else if (what < 62) {
            movepiece(x, r);
        } else if (what < 80) {
            changepiece(x, r);
        } else if (what < 87) {
            addwall(x, r);
        } else if (what < 92) {
            removewall(x, r);
        } else if (what < 96) {
            reshape(x, r);
        } else {
            moveexit(x, r);
        }
    }
    repair(x, r);
}

} // namespace generator
