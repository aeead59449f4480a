// Running scripts: failures name the line and leave a screenshot, engine faults fail at once,
// waits step game time, restarts keep the data folder and the clock, peers keep in step.
#include "DriveFixture.h"

#include "app/drive/Registry.h"
#include "engine/render/Renderer.h"

#include <fstream>

namespace tartlet::drive::testing {
namespace {

using Scripts = DriveTest;

bool Holds(const std::string& errors, const std::string& part) {
    return errors.find(part) != std::string::npos;
}

/// Counts what the driver tells it, and shows the object "Late" after half a second.
class CountingPeer : public DrivePeer {
public:
    std::string name() const override { return "counter"; }
    void BeforeStep() override { ++before; }
    // The test for exactly 30 switches the object on once, so a test that hides it later does not
    // see it return. `late` may stay unset, and then steps are only counted.
    void AfterStep(float seconds) override {
        if (++after == 30 && late) late->SetActive(true);
        stepped += seconds;
    }
    // Kept apart from `stepped`, so that a test can tell a jump of the clock from time that was
    // played.
    void JumpClock(double seconds) override { jumped += seconds; }

    int before = 0, after = 0;
    double stepped = 0, jumped = 0;
    Ref<Object> late;
};

// The first script holds conditions that must pass, including two taps that must fail. The table
// after it checks the wording of failures.
TEST_F(Scripts, ConditionsHoldOrSayWhatWasFound) {
    AddCaption(AddBox("Score", {0, 0}), "120");
    driver_->Step();
    EXPECT_TRUE(Run(R"(
expect scene DriveSelfTest
expect exists Hidden
expect not visible Hidden
expect visible Marker
expect visible "120"
expect text Score "120"
expect not visible Far
expect pref coins none
set coins 5
set ratio 0.25
set name "Ann Lee"
set word plain
expect pref coins 5
expect pref ratio 0.25
expect pref name "Ann Lee"
expect pref word plain
fails tap Nowhere
fails "is off screen" tap Far
)")) << errors_.str();

    // Each row runs as a script of its own, so its line number is 1. The last row shows that
    // `fails` with a quoted text also fails when the command fails for another reason.
    const struct {
        const char* line;
        const char* failure;
    } cases[] = {
        {"expect visible Hidden", "test.drive:1: expected visible Hidden: Stage/Hidden: it is inactive"},
        {"expect text Score \"12\"", "expected text Score \"12\": Score reads \"120\""},
        {"expect pref coins 6", "expected pref coins 6: coins is \"5\""},
        {"expect scene Map", "expected scene Map: the scene is 'DriveSelfTest'"},
        {"expect nearby Score", "unknown condition 'nearby'"},
        {"expect visible", "usage: visible NAME|\"Label\""},
        {"jump Score", "test.drive:1: unknown command 'jump'"},
        {"swap 1,1 1,2", "no board in this scene"},
        {"player 2", "'player' is not available yet"},
        {"fails wait 0.1", "test.drive:1: wait 0.1 was expected to fail, and did not"},
        {"fails \"covered\" tap Far", "tap Far failed otherwise than expected: Stage/Far is off screen at 2270,480"},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(Run(each.line)) << each.line;
        EXPECT_TRUE(Holds(errors_.str(), each.failure)) << errors_.str();
    }
}

TEST_F(Scripts, WaitUntilStepsGameTimeWithItsPeers) {
    Object& late = AddBox("Late", {0, 0});
    late.SetActive(false);
    auto peer = std::make_unique<CountingPeer>();
    // Taken before the move below, which hands the peer to the driver. It stays valid while the
    // driver keeps the peer.
    CountingPeer& counter = *peer;
    counter.late = &late;
    driver_->AddPeer(std::move(peer));
    // Read right after the peer joins, so the steps the fixture made earlier are in neither figure
    // compared below.
    const double start = driver_->elapsed();

    ASSERT_TRUE(Run("wait until visible Late timeout 2\nclock +5m\n")) << errors_.str();
    // Shown after 30 steps, drawn in the next, then one step for the app to see the new time.
    EXPECT_NEAR(driver_->elapsed() - start, 32 * Driver::kStep, 1e-4);
    EXPECT_EQ(counter.before, counter.after);
    EXPECT_NEAR(counter.stepped, driver_->elapsed() - start, 1e-4);
    // +5m is 5 * 60 = 300 seconds. They reach the peer as a jump and are not part of elapsed().
    EXPECT_EQ(counter.jumped, 300);

    EXPECT_FALSE(Run("wait 1\nwait until not visible Late timeout 0.5\n"));
    EXPECT_TRUE(Holds(errors_.str(), "test.drive:2: not visible Late did not come within 0.5 s: Late"))
        << errors_.str();
}

TEST_F(Scripts, AnEngineFaultFailsTheLineAtOnce) {
    EXPECT_FALSE(Run("wait 0.1\nstart NoSuchScene\nwait 1\n"));
    EXPECT_TRUE(Holds(errors_.str(), "test.drive:2: engine fault: cannot load scene 'NoSuchScene'")) << errors_.str();
    EXPECT_TRUE(driver_->failed());
    // Even where a failure is expected.
    EXPECT_FALSE(Run("fails start NoSuchScene\n"));
    EXPECT_TRUE(Holds(errors_.str(), "test.drive:1: engine fault: cannot load scene 'NoSuchScene'")) << errors_.str();
}

TEST_F(Scripts, RestartKeepsTheSaveAndTheClock) {
    const double before = driver_->app().engine().clock().UnixSeconds();
    ASSERT_TRUE(Run("set coins 7\nclock +1d\nwait 1\nrestart\nexpect pref coins 7\n")) << errors_.str();
    const double after = driver_->app().engine().clock().UnixSeconds();
    // 86400 + 1 + 2/60 is about 86401.03. The tolerance of 0.01 is smaller than one step of 1/60
    // s, so a single step too many or too few is noticed.
    EXPECT_NEAR(after - before, 86400 + 1 + 2 * Driver::kStep, 0.01);  // the jump, the wait, and a step each side
}

TEST_F(Scripts, ScreenshotsShowTheLastStep) {
    Object& square = AddBox("Play", {2, 3});
    AddCaption(square, "Go");
    driver_->Step();
    ASSERT_TRUE(Run("screenshot shots/a.png\n")) << errors_.str();
    EXPECT_GT(std::filesystem::file_size(folder_ / "out" / "shots" / "a.png"), 0u);
    // `paper` is the colour that Square::Draw uses, and `ground` is what shows where no square is.
    const Colour paper = Colour::Rgb(0xf0e0c0), ground = Colour::Rgb(0x3a2c24);
    FramePixels frame = driver_->app().renderer()->ReadPixels();
    // The world's origin is at pixel 270,480, with 50 pixels to a unit and y pointing up. The
    // square at (2, 3) is therefore centred on 270 + 100, 480 - 150 = 370,330, and its mirror
    // place (-2, 3) is 170,330.
    EXPECT_EQ(frame.At(370, 330), paper);
    EXPECT_EQ(frame.At(170, 330), ground);

    // The GPU draws only for a screenshot, and then draws the step just made.
    square.localPosition({-2, 3, 0});
    // Without this step the screenshot would still show the square at its old place, as moving an
    // object draws nothing by itself.
    driver_->Step();
    ASSERT_TRUE(Run("screenshot shots/b.png\n")) << errors_.str();
    frame = driver_->app().renderer()->ReadPixels();
    EXPECT_EQ(frame.At(370, 330), ground);
    EXPECT_EQ(frame.At(170, 330), paper);
}

TEST_F(Scripts, TheTreeListsTheActiveObjects) {
    AddCaption(AddBox("Play", {2, 3}), "Go");
    driver_->Step();
    ASSERT_TRUE(Run("tree\n")) << errors_.str();
    // The line breaks at both ends pin whole lines, so the two spaces before Marker prove that it
    // is listed as a child of Stage.
    EXPECT_TRUE(Holds(out_.str(), "\nStage @270,480\n  Marker @120,280\n")) << out_.str();
    EXPECT_TRUE(Holds(out_.str(), "\nPlay [Square Caption] \"Go\" @370,330\n")) << out_.str();
    EXPECT_FALSE(Holds(out_.str(), "Hidden")) << out_.str();
}

TEST_F(Scripts, TheAppQuittingEndsItUntilRestart) {
    // Only a request; the app acts on it in the step that follows.
    driver_->input().quitRequested = true;
    driver_->Step();
    EXPECT_FALSE(driver_->running());
    EXPECT_FALSE(Run("wait 1\n"));
    EXPECT_TRUE(Holds(errors_.str(), "the app has quit")) << errors_.str();
    // `restart` has to work where other commands are refused, since it is the way back from an app
    // that has quit.
    EXPECT_TRUE(Run("restart\nexpect scene DriveSelfTest\n")) << errors_.str();
}

}  // namespace
}  // namespace tartlet::drive::testing
