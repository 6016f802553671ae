#include "boardclick.h"

#include "boardpacking.h"
#include "play.h"
#include "rulebook.h"

#include <algorithm>

namespace quality {

struct boardclick::rulesstate {
    std::optional<search::boardpacking> lay;
    rules::flight shot;
    std::vector<std::uint64_t> key; // of the loaded board
};

boardclick::boardclick() : rules(std::make_unique<rulesstate>()) {}
boardclick::~boardclick() = default;

void boardclick::setlevel(std::string_view level) {
    rules->lay.emplace(level);
    const search::boardpacking& lay = *rules->lay;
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

std::optional<std::uint64_t> boardclick::encode(std::string_view b, std::uint64_t* key) const {
    if (!rules->lay->encode(b, key)) {
        return std::nullopt;
    }
    return rules->lay->hash(b);
}

void boardclick::load(const std::uint64_t* key) {
    const search::boardpacking& lay = *rules->lay;
    std::copy(key, key + lay.words(), rules->key.begin());
    lay.decode(key, before);
    board = before;
    hash = lay.hash(before);
}

boardclick::outcome boardclick::click(std::int16_t cell, std::uint64_t* child) {
    outcome result;
    const std::size_t at = std::size_t(cell);
    if (!rules::takesclick(board[at])) {
        return result;
    }
    const search::boardpacking& lay = *rules->lay;
    const bool rail = rules::israil(board[at]);
    changed.clear();
    const rules::playresult move = rules::play(board, cell, rules->shot, changed);
    const bool won = move.what == rules::playresult::kind::won;
    result.piece = cell;
    std::uint64_t childhash = hash;
    bool moved = false;
    if (!won) {
        std::copy(rules->key.begin(), rules->key.end(), child);
    }
    for (const std::int16_t c : changed) {
        const std::size_t p = std::size_t(c);
        if (board[p] == before[p]) {
            continue;
        }
        if (rail && c != cell && rules::israilcannon(before[p])) {
            result.piece = c; // the rail cannon left this cell for the clicked one
        }
        // The layout should hold every change any click can make. One it has no room for
        // would make a wrong board: the analysis must stop instead.
        if (!won && !lay.set(child, c, board[p])) {
            result.what = outcome::kind::unforeseen;
            result.cell = c;
            result.code = board[p];
            board = before;
            return result;
        }
        if (!won) {
            childhash ^= lay.zobrist(c, before[p]) ^ lay.zobrist(c, board[p]);
            moved = true;
        }
        board[p] = before[p];
    }
    // The level holds tile codes only and the rules write no others, so no shot meets a bad
    // code: a click either wins, changes the board or does nothing.
    if (won) {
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
        if (rules::play(board, cell, shot, changed).what == rules::playresult::kind::won) {
            result.won = true;
            break;
        }
    }
    return result;
}

} // namespace quality
