#pragma once
// Answers that wait for the next Poll: a service that must never call back inside the call that
// started a request queues the answer here and runs the queue from its Poll, on the main thread.

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

namespace tartlet {

class LaterQueue {
public:
    void Add(std::function<void()> action) { actions_.push_back(std::move(action)); }

    /// Runs what was queued before this call, oldest first; what those actions queue waits for the
    /// next Run. Each action leaves the queue before it runs, so one that throws runs only once,
    /// and the rest stay queued.
    std::size_t Run() {
        std::size_t count = actions_.size();
        std::size_t ran = 0;
        for (; ran < count && !actions_.empty(); ++ran) {
            std::function<void()> action = std::move(actions_.front());
            actions_.pop_front();
            if (action) action();
        }
        return ran;
    }

    std::size_t size() const { return actions_.size(); }

private:
    std::deque<std::function<void()>> actions_;
};

}  // namespace tartlet
