// Timed runs, the medians and spreads of the samples, and the one way the benchmarks print a
// figure: each on a line of its own with its goal, marked where the goal is missed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Runs run the given number of times; each sample is one run's time in milliseconds.
inline std::vector<double> timedruns(int runs, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    return ms;
}

inline double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

inline double percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * double(samples.size() - 1));
    return samples[at];
}

// A number as a figure shows it: as many decimals as asked, none when it is whole.
inline std::string shownumber(double value, int decimals) {
    if (value == std::floor(value) && std::abs(value) < 1e15) {
        decimals = 0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// What a figure is held to.
struct goal {
    enum class kind { atmost, atleast, within };
    kind how;
    double value;
    double margin = 0; // for within: how far off value the figure may be

    bool met(double figure) const {
        switch (how) {
        case kind::atmost:
            return figure <= value;
        case kind::atleast:
            return figure >= value;
        case kind::within:
            return std::abs(figure - value) <= margin;
        }
        return false;
    }

    std::string text(const std::string& unit) const {
        const std::string u = unit.empty() ? "" : " " + unit;
        switch (how) {
        case kind::atmost:
            return plain(value) + u + " or less";
        case kind::atleast:
            return plain(value) + u + " or more";
        case kind::within:
            return margin == 0 ? plain(value) + u
                               : "within " + plain(margin) + u + " of " + plain(value) + u;
        }
        return {};
    }

private:
    // A goal's number as it would be written: 2, 0.5, 30.5.
    static std::string plain(double number) {
        char text[64];
        std::snprintf(text, sizeof text, "%g", number);
        return text;
    }
};

inline goal atmost(double value) {
    return {goal::kind::atmost, value};
}
inline goal atleast(double value) {
    return {goal::kind::atleast, value};
}
inline goal within(double margin, double value) {
    return {goal::kind::within, value, margin};
}
inline goal exactly(double value) {
    return {goal::kind::within, value, 0};
}

// Prints one figure on stdout:
//   WHAT: VALUE UNIT (goal: GOAL); MORE
// beginning with "MISSED " where the figure misses its goal. Gives whether the goal was met.
inline bool figure(const std::string& what, double value, const std::string& unit, const goal& g,
                   const std::string& more = {}, int decimals = 3) {
    const bool met = g.met(value);
    std::printf("%s%s: %s%s (goal: %s)%s%s\n", met ? "" : "MISSED ", what.c_str(),
                shownumber(value, decimals).c_str(), unit.empty() ? "" : (" " + unit).c_str(),
                g.text(unit).c_str(), more.empty() ? "" : "; ", more.c_str());
    std::fflush(stdout);
    return met;
}

// The median of timed runs as a figure, with their 90th percentile and their number.
inline bool timefigure(const std::string& what, const std::vector<double>& ms, const goal& g) {
    return figure(what + ", median", median(ms), "ms", g,
                  "90th percentile " + shownumber(percentile(ms, 0.9), 3) + " ms over " +
                      std::to_string(ms.size()) + " runs");
}
