// Reading a program's command line: its options, each alone or followed by its value (as
// "--seed 7" or "--seed=7"), and, for a program that takes them, the words that are no
// option; and --help and --version, which every program takes.
#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// One option a program takes.
struct option {
    std::string_view name; // as typed: "--seed", "-h"
    // For an option followed by a value, what it needs, said when the value is missing, as
    // in "--seed needs a value"; empty for an option that stands alone.
    std::string_view needs = {};
};

inline constexpr option help{"--help"};
inline constexpr option shorthelp{"-h"};
inline constexpr option version{"--version"};

// How a program's command line reads.
struct grammar {
    std::span<const option> options;
    // What is said of an argument that is none of the options.
    std::string (*unknown)(const std::string& argument);
    // Whether the program takes words that are no options (its files): "-" alone is one,
    // and so is every argument after "--". Without, such a word is unknown too.
    bool words = false;
};

// What a program does with one of its options, the value empty for an option that stands
// alone; returns what is wrong with it, empty when nothing is.
using taker = std::function<std::string(std::string_view name, const std::string& value)>;

// Reads args in order, each option with its value to take and each word to word, and stops
// at the first thing wrong. Returns what is wrong, empty when nothing is.
std::string parse(const std::vector<std::string>& args, const grammar& g, const taker& take,
                  const std::function<void(const std::string&)>& word = {});

enum class asked { run, help, version };

// For the window programs, which ignore every other argument: the first of --help, -h and
// --version among args, or run when none is there.
asked standardask(const std::vector<std::string>& args);

// "PROGRAM VERSION" and a line end: the version of the build.
std::string versionline(std::string_view program);

// Prints the usage or the version line asked for on out. The exit status: 0, or 2 when it
// cannot be written (said on err).
int answer(asked what, std::string_view program, std::string_view usage, std::ostream& out,
           std::ostream& err);

} // namespace commandline
