#include "boardclick.h"

#include "layout.h"
#include "move.h"
#include "tiles.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>

namespace quality {

namespace {

constexpr auto codeset = [](std::initializer_list<char> codes) {
    std::array<bool, 256> in{};
    for (const char code : codes) {
        in[static_cast<unsigned char>(code)] = true;
    }
    return in;
};

namespace c = tiles::code;
const std::array<bool, 256> takesclicks =
    codeset({c::cannonup, c::cannonright, c::cannondown, c::cannonleft, c::cannonrailu,
             c::cannonraild, c::cannonrailr, c::cannonraill, c::hrail, c::vrail});
const std::array<bool, 256> rails = codeset({c::hrail, c::vrail});
const std::array<bool, 256> railcannons =
    codeset({c::cannonrailu, c::cannonraild, c::cannonrailr, c::cannonraill});

bool in(const std::array<bool, 256>& set, char code) {
    return set[static_cast<unsigned char>(code)];
}

} // namespace

struct boardclick::rulesstate {
    std::optional<search::layout> lay;
    rules::flight shot;
    std::vector<std::uint64_t> key; // of the loaded board
};

boardclick::boardclick() : rules(std::make_unique<rulesstate>()) {}
boardclick::~boardclick() = default;

void boardclick::setlevel(std::string_view level) {
    rules->lay.emplace(level);
    const search::layout& lay = *rules->lay;
    rules->key.assign(lay.words(), 0);
    before = lay.start();
    board = before;
    lay.encode(before, rules->key.data());
    hash = lay.hash(before);
}

unsigned boardclick::words() const {
    return rules->lay->words();
}

std::span<const std::int16_t> boardclick::cells() const {
    return rules->lay->clickable();
}

const std::string& boardclick::start() const {
    return rules->lay->start();
}

std::uint64_t boardclick::encode(std::string_view b, std::uint64_t* key) const {
    rules->lay->encode(b, key);
    return rules->lay->hash(b);
}

void boardclick::load(const std::uint64_t* key) {
    const search::layout& lay = *rules->lay;
    std::copy(key, key + lay.words(), rules->key.begin());
    lay.decode(key, before);
    board = before;
    hash = lay.hash(before);
}

boardclick::outcome boardclick::click(std::int16_t cell, std::uint64_t* child) {
    outcome result;
    const std::size_t at = std::size_t(cell);
    if (!in(takesclicks, board[at])) {
        return result;
    }
    const search::layout& lay = *rules->lay;
    const bool rail = in(rails, board[at]);
    changed.clear();
    const search::moveresult move = search::play(board, cell, rules->shot, changed);
    result.piece = cell;
    std::uint64_t childhash = hash;
    bool moved = false;
    if (move.what != search::moveresult::kind::won) {
        std::copy(rules->key.begin(), rules->key.end(), child);
    }
    for (const std::int16_t c : changed) {
        const std::size_t p = std::size_t(c);
        if (board[p] == before[p]) {
            continue;
        }
        if (rail && c != cell && in(railcannons, before[p])) {
            result.piece = c; // the rail cannon left this cell for the clicked one
        }
        // The layout holds every cell any click can change; were it to miss one, the key
        // has no room for it, and must not be written past.
        assert(lay.changes(c));
        if (move.what != search::moveresult::kind::won && lay.changes(c)) {
            childhash ^= lay.zobrist(c, before[p]) ^ lay.zobrist(c, board[p]);
            lay.set(child, c, board[p]);
            moved = true;
        }
        board[p] = before[p];
    }
    // The level holds tile codes only and the rules write no others, so no shot meets a bad
    // code: a click either wins, changes the board or does nothing.
    if (move.what == search::moveresult::kind::won) {
        result.what = outcome::kind::won;
        result.railpull = false;
        return result;
    }
    if (moved) {
        result.what = outcome::kind::moved;
        result.railpull = rail;
        result.hash = childhash;
    }
    return result;
}

playresult playclicks(std::string& board, std::span<const std::int16_t> clicks) {
    playresult result;
    rules::flight shot;
    std::vector<std::int16_t> changed;
    for (const std::int16_t cell : clicks) {
        ++result.played;
        if (search::play(board, cell, shot, changed).what == search::moveresult::kind::won) {
            result.won = true;
            break;
        }
    }
    return result;
}

} // namespace quality
