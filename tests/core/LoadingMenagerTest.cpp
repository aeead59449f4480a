// The scene switch through the clouds, timed: the old scene stays for 2.5 s behind closing clouds,
// the new one opens its clouds and hides them after 0.8 s, and Loading ends 0.2 s after the load.
// A second Load before activation re-aims the same switch instead of stranding it.
#include "CoreFixture.h"

#include "board/ui/GameUI.h"
#include "core/loading/CloudsMenager.h"
#include "core/loading/LoadingMenager.h"
#include "engine/anim/AnimationSystem.h"
#include "meta/map/UIMap.h"

#include <chrono>
#include <thread>

namespace tartlet::testing {
namespace {

class Switching : public CoreTest {
protected:
    AnimationSystem animation_{*engine_};

    Switching() {
        Write("animations/test/Clouds.yaml", "default: Idle\nstates:\n  Idle: {}\n  Open: {}\n  Close: {}\n");
        for (const char* name : {"Map", "Level", "Other"}) {
            const std::string root = std::string(name) == "Map" ? "UIMap: {}" : "GameUI: {}";
            Write(std::string("scenes/") + name + ".yaml",
                  "objects:\n"
                  "  - {name: Switcher, LoadingMenager: {keep: true}}\n"
                  "  - {name: Root, " +
                      root +
                      "}\n"
                      "  - name: Clouds\n"
                      "    CloudsMenager: {animator: Overlay}\n"
                      "    children: [{name: Overlay, active: false, Animator: {use: test/Clouds}}]\n");
        }
    }

    bool Overlay() { return Find("Clouds/Overlay")->activeSelf(); }
    LoadingMenager& Switcher() { return *LoadingMenager::inst(); }
    /// Runs frames until `seconds` of game time have passed since the test's clock mark. Each
    /// frame also lets a little real time pass, for the background parse of a scene.
    void Until(double seconds) {
        while (engine_->time().time < mark_ + seconds) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            Frames(1);
        }
    }
    double mark_ = 0;
};

TEST_F(Switching, CloudsCloseForTwoAndAHalfSecondsThenOpenOverTheNewScene) {
    engine_->LoadScene("Map");
    Frames(2);
    Until(CloudsMenager::kDisableDelay + 0.1);
    ASSERT_NE(LoadingMenager::inst(), nullptr);
    EXPECT_FALSE(Overlay()) << "the map's own opening is over";

    mark_ = engine_->time().time;
    Switcher().Load("Level");
    EXPECT_TRUE(Overlay()) << "the closing clouds cover the map at once";
    EXPECT_TRUE(Switcher().Loading());
    Until(2.4);
    EXPECT_NE(Find("Root")->GetComponent<UIMap>(), nullptr) << "the map stays behind the clouds";
    Until(2.6);
    ASSERT_NE(Find("Root")->GetComponent<GameUI>(), nullptr) << "the level arrives after 2.5 s";
    EXPECT_TRUE(Overlay()) << "and its clouds open over it";
    EXPECT_TRUE(Switcher().Loading()) << "until 0.2 s after the load is done";
    Until(2.6 + 0.25);
    EXPECT_FALSE(Switcher().Loading());
    Until(2.5 + CloudsMenager::kDisableDelay + 0.1);
    EXPECT_FALSE(Overlay());
}

TEST_F(Switching, ASecondLoadBeforeActivationChangesTheTargetAndALaterOneGetsItsOwnSwitch) {
    engine_->LoadScene("Map");
    Frames(2);
    struct Step {
        double at;  // seconds after the first Load
        const char* scene;
    };
    // Before the load began, during the held load, and after the first switch activated.
    const Step loads[] = {{0.2, "Other"}, {1.5, "Level"}, {2.7, "Map"}};
    mark_ = engine_->time().time;
    Switcher().Load("Other");
    for (const Step& step : loads) {
        Until(step.at);
        Switcher().Load(step.scene);
    }
    Until(2.6);
    EXPECT_NE(Find("Root")->GetComponent<GameUI>(), nullptr) << "the first switch went to its last target";
    Until(2.7 + 2.5 + 0.3);
    EXPECT_NE(Find("Root")->GetComponent<UIMap>(), nullptr) << "the later switch was activated too";
    EXPECT_FALSE(Switcher().Loading());
    EXPECT_EQ(Switcher().asyncOperation, nullptr);
}

}  // namespace
}  // namespace tartlet::testing
