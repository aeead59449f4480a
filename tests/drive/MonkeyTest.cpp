// The monkey repeats itself for a seed, stops at the first check that fails, and calls a screen
// with nothing to press a dead end.
#include "DriveFixture.h"

#include "app/drive/Monkey.h"
#include "app/drive/MonkeyChecks.h"
#include "app/drive/Registry.h"

namespace tartlet::drive::testing {
namespace {

using Monkey = DriveTest;

/// A check that a test switches on: it fails once the pointer has seen `limit` presses.
const PointerLog* watched = nullptr;
// Read only while `watched` is set, so its value between tests does not matter.
std::size_t limit = 0;

// The check is registered for the whole test program, not for one test, so it has to pass
// (nullopt) while no test has set `watched`.
void AddTestCheck() {
    Registry::AddMonkeyCheck({"too many presses", [](Driver&) -> std::optional<std::string> {
                                  if (!watched) return std::nullopt;
                                  std::size_t presses = 0;
                                  for (const PointerEvent& event : watched->events) {
                                      presses += event.phase == PointerPhase::Press;
                                  }
                                  if (presses < limit) return std::nullopt;
                                  return std::to_string(presses) + " presses";
                              }});
}
TARTLET_DRIVE_EXTENSION(AddTestCheck)

std::vector<glm::vec2> Presses(const PointerLog& log) {
    // Keeps only the presses, in the order they came, so two runs can be compared by where they
    // pressed.
    std::vector<glm::vec2> at;
    for (const PointerEvent& event : log.events) {
        if (event.phase == PointerPhase::Press) at.push_back(event.position);
    }
    return at;
}

TEST_F(Monkey, TheSameSeedMakesTheSameRun) {
    auto arrange = [this] {
        AddBox("A", {-3, 4});
        AddBox("B", {3, -4});
        driver_->Step();
    };
    arrange();
    ASSERT_TRUE(RunMonkey(*driver_, 60, 7)) << errors_.str();
    const std::vector<glm::vec2> first = Presses(pointer_);
    // Guards the comparison below: two empty or very short lists could be equal without showing
    // anything.
    ASSERT_GT(first.size(), 10u);

    // The second run must begin as the first did. The driver is dropped before its data folder is
    // deleted, so no saved state carries over, and the log is cleared by hand because the fixture
    // owns it.
    driver_.reset();
    std::filesystem::remove_all(folder_ / "data");
    pointer_.events.clear();
    driver_ = std::make_unique<Driver>(Options());
    StartApp();
    arrange();
    ASSERT_TRUE(RunMonkey(*driver_, 60, 7)) << errors_.str();
    EXPECT_EQ(Presses(pointer_), first);
}

TEST_F(Monkey, StopsAtAFailingCheckAndNamesTheAction) {
    watched = &pointer_;
    limit = 3;
    // An EXPECT, not an ASSERT, so that the next line runs even on failure. A pointer left in
    // `watched` would outlive this fixture and be read by later runs.
    EXPECT_FALSE(RunMonkey(*driver_, 500, 3));
    watched = nullptr;
    const std::string errors = errors_.str();
    EXPECT_NE(errors.find("too many presses: 3 presses"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the actions before it, oldest first:"), std::string::npos) << errors;
    const std::size_t at = errors.find("monkey:");
    ASSERT_NE(at, std::string::npos) << errors;
    // "monkey:" has seven characters, so the text from at + 7 starts with the action's number;
    // stoi skips leading spaces and stops after the digits. The same number names the screenshot.
    const int action = std::stoi(errors.substr(at + 7));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "out" / ("monkey-" + std::to_string(action) + ".png")));
}

TEST_F(Monkey, AScreenHasAWayOutWhileSomethingThatTakesPressesShows) {
    AddBox("Picture", {0, 0});
    driver_->Step();
    EXPECT_FALSE(HasWayOut(*driver_)) << "drawn, but nothing a player can press";

    Object& play = AddBox("Play", {-3, 4});
    AddCaption(play, "Play", true);
    driver_->Step();
    EXPECT_TRUE(HasWayOut(*driver_));

    // Spans x from -7 to 1 and y from 1 to 9, so it covers the whole button, which spans -4 to -2
    // and 3 to 5.
    AddBox("Sheet", {-3, 5}, 4);  // in front of the button, and takes its press
    driver_->Step();
    EXPECT_FALSE(HasWayOut(*driver_));
}

TEST_F(Monkey, FailsOnAScreenThatStaysWithoutAWayOut) {
    AddBox("Picture", {0, 0});
    driver_->Step();
    EXPECT_FALSE(RunMonkey(*driver_, 5000, 11));
    const std::string errors = errors_.str();
    // Ends in the first digit only, so the exact number of seconds may vary.
    EXPECT_NE(errors.find("no way out: nothing to press for 1"), std::string::npos) << errors;
    // A screen without a way out is tolerated for a while; the monkey may not give up before that
    // time has passed.
    EXPECT_GE(driver_->elapsed(), kNoWayOutSeconds);
}

}  // namespace
}  // namespace tartlet::drive::testing
