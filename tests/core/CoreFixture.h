#pragma once
// A fresh engine whose assets are a temporary folder first and then the game's shipped assets
// (the build's copy beside the test program), so tests can use the real templates. A test fails
// on any engine fault it did not announce in expectedFaults_.

#include "../engine/EngineFixture.h"

namespace tartlet::testing {

class CoreTest : public EngineTest {
protected:
    CoreTest() {
        const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
        engine_.reset();
        assets_ = std::make_unique<Assets>(std::vector<std::string>{root_.string(), shipped.string()});
        engine_ = std::make_unique<Engine>(*assets_);
    }

    void TearDown() override { EXPECT_EQ(Log::FaultCount(), expectedFaults_) << "engine faults"; }

    int expectedFaults_ = 0;
};

}  // namespace tartlet::testing
