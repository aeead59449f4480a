/*
 * Checks that one fault raises the count by one and reaches the sink with its text.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace tartlet;

TEST(Log, FaultsAreCountedAndReachTheSink) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Fault) lines.emplace_back(text);
    });
    Log::ResetFaultCount();
    Log::Fault("empty handle");
    EXPECT_EQ(Log::FaultCount(), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "empty handle");
    // The sink writes to a local vector, so it must go before the test returns.
    Log::SetSink({});
    Log::ResetFaultCount();
}
