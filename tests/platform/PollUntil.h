#pragma once
// Runs a poll step until a condition holds or a time limit passes, as the frame loop would.

#include <chrono>
#include <thread>

namespace tartlet::testing {

template <typename Step, typename Condition>
bool PollUntil(Step step, Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tartlet::testing
