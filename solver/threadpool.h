// Threads started once and given a share of every batch after that: for a search, the first
// time a batch of boards is worth sharing, so that a thread that cannot be started fails the
// search there, once, and never in the middle of a batch; for the generator, at the start of
// a run, whose batches go on with the threads that started.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace search {

class threadpool {
public:
    // What a pool does when a helper cannot be started.
    enum class shortfall {
        fail,   // throws what starting it threw (std::system_error), every helper stopped
        makedo, // goes on with the helpers that did start, perhaps none
    };
    // Starts helpers threads beside the caller's own.
    explicit threadpool(unsigned helpers, shortfall when = shortfall::fail);
    ~threadpool();
    threadpool(const threadpool&) = delete;
    threadpool& operator=(const threadpool&) = delete;

    // The caller's own thread and the helpers together.
    std::size_t size() const { return threads.size() + 1; }

    // Runs share(k) for every k below shares (at most size()), share 0 on the calling thread,
    // and returns once all have ended. What a share throws is thrown again here, once every
    // share has ended: the lowest share's first.
    void run(std::size_t shares, const std::function<void(std::size_t)>& share);

private:
    void help(std::size_t k);
    void stop(); // ends and joins every helper

    std::mutex lock;
    std::condition_variable wake;  // a new round, or the end
    std::condition_variable ended; // the last helper of a round has ended its share
    std::uint64_t round = 0;
    std::size_t shares = 0;
    std::size_t running = 0; // helpers of this round still at their share
    bool stopping = false;
    const std::function<void(std::size_t)>* job = nullptr;
    std::vector<std::exception_ptr> failures; // by share
    std::vector<std::thread> threads;
};

// The boards [from, to) of a batch in shares of at least pershare each, at most threads of
// them; share(k, begin, end) runs on each, the first on the calling thread, the others on the
// pool, which is started the first time a batch is worth sharing. Gives the number of shares.
std::size_t sharecount(std::size_t boards, std::size_t pershare, unsigned threads);
std::size_t runshares(std::optional<threadpool>& pool, unsigned threads, std::size_t from,
                      std::size_t to, std::size_t pershare,
                      const std::function<void(std::size_t, std::size_t, std::size_t)>& share);

} // namespace search
