// How good a level is, in figures computed over the graph of every board it can reach: how
// many boards are lost, how many ways win in par clicks, the traps along the win, the chance
// that a random player wins, the pieces that change nothing. zarposolve --stats, the editor's
// Check, the gates of the tests and the level generator all take them from here.
//
// A click that neither changes the board nor wins is no move; a winning click is a move and
// ends the game, and a win is no board.
#pragma once

#include "interior.h"
#include "search.h"
#include "winfigures.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quality {

// Families of wins are counted up to this many.
inline constexpr long familycap = 10'000;

// What an analysis is doing, in the order it does it.
enum class analysisphase : std::uint8_t {
    boards,     // finding every board: the search, gone on past its win
    moves,      // finding the moves of every board
    deadboards, // finding the boards from which no win can be reached
    wins,       // counting the wins in par clicks
    randomwins, // the chances of a random player
    walled,     // the level again, the floor its win never uses walled off
    deadwood,   // re-solving the level without each piece
};

struct options {
    long maxboards = search::options{}.maxboards; // boards of the graph, and of each re-solve
    // Dead wood re-solves the level twice for every piece: by far the dearest figure.
    bool deadwood = true;
    // The threads a large graph is shared among, as the search shares its boards; 0: as many
    // as the machine has. A small graph takes one whatever this says.
    unsigned threads = 0;
    // The walled figures analyse the level again with the floor its win never uses walled.
    bool walled = true;
    // Called now and then from the thread that analyses.
    std::function<void(const search::progress&)> onprogress;
    // Set by another thread: the analysis stops as soon as it sees it.
    const std::atomic<bool>* cancel = nullptr;
    // Called from the thread that analyses as each phase begins.
    std::function<void(analysisphase)> onphase;
    // The same, once, as soon as the search has found a shortest win, before the figures.
    std::function<void(const search::result&)> onwin;
};

struct figures {
    // solved: a win was found; unsolvable: every board was seen and none wins; gaveup: no
    // win within the board limit; cancelled; badcode: the level holds a character that is no
    // tile code, or fewer than 400 cells; unforeseen: a click changed a cell in a way the
    // board layout has no room for, and no figure is given rather than a wrong one.
    search::result::kind what = search::result::kind::unsolvable;
    std::int16_t badcell = -1;        // badcode: the first bad cell
    std::optional<char> badchar;      // its character, none when missing
    std::int16_t unforeseencell = -1; // unforeseen: the cell that changed
    char unforeseencode = 0;          // and the code it took there

    std::optional<int> par;        // the fewest clicks that win
    std::vector<std::int16_t> win; // the win zarposolve prints
    long boards = 0;               // boards reachable (the start among them), or seen
    bool complete = false;         // the whole graph was seen within the limit

    // Only when complete:
    double dead = 0;             // share of the boards from which no win can be reached
    std::uint64_t wins = 0;      // click sequences that win in exactly par clicks; saturates
    long families = 0;           // distinct multisets of clicks among them, up to familycap
    bool familiescapped = false; // counting stopped at familycap
    int traps = 0;               // steps of win at which another move leads to a dead board
    double random3 = 0;          // chance of a win within 3 par clicks, each move equally likely
    double random10 = 0;         // chance of a win within 10 par clicks, picking a piece first
    // Pieces but rails and exits whose cell, made floor and made wall, leaves the par exactly
    // as it is. Only when asked for.
    std::optional<std::vector<std::int16_t>> deadwood;
    int runs = 0; // blocks of equal clicks one after another in win

    // Of the start board, for any level of 400 tile codes.
    roomfigures room;
    // Over win, when there is one.
    std::optional<winfigures> onwin;
    // The level with the floor win never uses walled off: only when asked for, won and
    // complete.
    std::optional<walledfigures> walled;
};

// The fewest clicks within a bound that win a level.
struct probe {
    enum class kind : std::uint8_t {
        won,        // par holds the fewest clicks, at most the bound
        nowin,      // no win within the bound
        gaveup,     // the board limit came first
        badcode,    // the level holds a character that is no tile code
        unforeseen, // a click made a change the board layout has no room for
    } what = kind::nowin;
    int par = 0;
};

enum class leadsto : std::uint8_t { win, deadboard, liveboard };

// Analyses level after level, keeping its memory from one to the next: one a thread.
class analyser {
public:
    analyser();
    ~analyser();
    analyser(const analyser&) = delete;
    analyser& operator=(const analyser&) = delete;

    figures analyse(std::string_view level, const options& = {});

    // The figures known of the level analysed last, solved over its whole graph by an
    // analysis that left out the walled figures or the dead wood, with those that options
    // ask for added: the same as an analysis of the level with these options, without
    // finding its graph and figures again. Any other level or figures are analysed afresh.
    figures addlater(std::string_view level, const figures& known, const options& = {});

    // After a complete analysis, where clicks from the start of its level lead: to a win, to
    // a board from which no win can be reached, or to one from which a win can. Nothing
    // after an analysis that was not complete, or for a click that is no cell.
    std::optional<leadsto> follow(std::span<const std::int16_t> clicks);

    // threads as options say; one by default, for the callers that run a probe on each of
    // their own threads.
    probe fewestclicks(std::string_view level, int bound, long maxboards = options{}.maxboards,
                       const std::atomic<bool>* cancel = nullptr, unsigned threads = 1);

    // The level with the cells its win used kept and the rest of its interior floor walled
    // off in rectangles, counted: its boards and par.
    walledfigures walledcount(std::string_view level, const cellset& used, const options&);

private:
    struct state;
    std::unique_ptr<state> s;
};

// The search's answer that the figures hold: what it is, the win, the boards, the bad or
// unforeseen cell.
search::result answer(const figures& f);

// One analysis with memory of its own.
figures analyse(std::string_view level, const options& = {});

} // namespace quality
