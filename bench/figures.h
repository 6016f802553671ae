// Timed runs, and the medians and spreads of the samples, printed as the benchmarks' figures.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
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
