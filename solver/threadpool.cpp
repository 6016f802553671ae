#include "threadpool.h"

#include <algorithm>
#include <system_error>

namespace search {

threadpool::threadpool(unsigned helpers, shortfall when) : failures(std::size_t(helpers) + 1) {
    threads.reserve(helpers);
    try {
        for (unsigned k = 1; k <= helpers; ++k) {
            threads.emplace_back(&threadpool::help, this, std::size_t(k));
        }
    } catch (const std::system_error&) {
        if (when == shortfall::makedo) {
            return; // the helpers started are all there are
        }
        stop();
        throw;
    } catch (...) {
        stop();
        throw;
    }
}

threadpool::~threadpool() {
    stop();
}

void threadpool::stop() {
    {
        const std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) {
        t.join();
    }
    threads.clear();
}

void threadpool::help(std::size_t k) {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        wake.wait(hold, [&] { return stopping || round != seen; });
        if (stopping) {
            return;
        }
        seen = round;
        if (k >= shares) {
            continue; // no share for this one in this round
        }
        hold.unlock();
        std::exception_ptr failure;
        try {
            (*job)(k);
        } catch (...) {
            failure = std::current_exception();
        }
        hold.lock();
        failures[k] = failure;
        if (--running == 0) {
            ended.notify_one();
        }
    }
}

void threadpool::run(std::size_t n, const std::function<void(std::size_t)>& share) {
    if (n > size()) {
        n = size();
    }
    {
        const std::lock_guard<std::mutex> hold(lock);
        job = &share;
        shares = n;
        running = n - 1;
        std::fill(failures.begin(), failures.end(), nullptr);
        ++round;
    }
    if (n > 1) {
        wake.notify_all();
    }
    std::exception_ptr mine;
    try {
        share(0);
    } catch (...) {
        mine = std::current_exception();
    }
    std::unique_lock<std::mutex> hold(lock);
    ended.wait(hold, [&] { return running == 0; });
    failures[0] = mine;
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

std::size_t sharecount(std::size_t boards, std::size_t pershare, unsigned threads) {
    return std::clamp<std::size_t>(boards / pershare, 1, threads);
}

std::size_t runshares(std::optional<threadpool>& pool, unsigned threads, std::size_t from,
                      std::size_t to, std::size_t pershare,
                      const std::function<void(std::size_t, std::size_t, std::size_t)>& share) {
    const std::size_t shares = sharecount(to - from, pershare, threads);
    const auto one = [&](std::size_t k) {
        share(k, from + (to - from) * k / shares, from + (to - from) * (k + 1) / shares);
    };
    if (shares == 1) {
        one(0);
    } else {
        if (!pool || pool->size() != threads) {
            pool.reset();
            pool.emplace(threads - 1);
        }
        pool->run(shares, one);
    }
    return shares;
}

} // namespace search
