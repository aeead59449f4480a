// The shipped obstacle templates: they load, their hit-point stages show as the hits come, and the
// toaster's view moves its toast through the states of its hits.
#include "../engine/EngineFixture.h"

#include "engine/anim/AnimationSystem.h"

#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/GrowingController.h"
#include "match3/obstacles/Tile.h"
#include "match3/obstacles/TosterItem.h"

#include <algorithm>

namespace match3test {
namespace {

// Runs the shipped templates in an engine rebuilt over two asset roots, with an animation system
// on top. A logged line fails the test at teardown, even when the test's own expectations held.
class ObstacleTemplatesTest : public tartlet::testing::EngineTest {
protected:
    ObstacleTemplatesTest() {
        // The build's copy of the shipped assets, beside the test program.
        const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
        // The engine is built on *assets_, so the old one goes before its assets are replaced, and
        // the new one is made after them.
        engine_.reset();
        assets_ = std::make_unique<tartlet::Assets>(std::vector<std::string>{root_.string(), shipped.string()});
        engine_ = std::make_unique<tartlet::Engine>(*assets_);
        animation_ = std::make_unique<tartlet::AnimationSystem>(*engine_);
    }
    // The engine belongs to the base class and still lives here, so the animation system goes
    // before the engine it was built on.
    ~ObstacleTemplatesTest() override { animation_.reset(); }
    void TearDown() override {
        EXPECT_EQ(tartlet::Log::FaultCount(), 0);
        for (const std::string& line : logged_) ADD_FAILURE() << line;
    }
    std::unique_ptr<tartlet::AnimationSystem> animation_;

    // Names of the direct children that are switched on themselves, in child order. A parent that
    // is switched off does not count, nor do deeper descendants.
    static std::vector<std::string> Shown(const tartlet::Object& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.children()) {
            if (child->activeSelf()) names.push_back(child->name());
        }
        return names;
    }
};

TEST_F(ObstacleTemplatesTest, MultiHitTilesShowTheStageOfTheHitsLeft) {
    auto* pizza = engine_->Instantiate("board/tiles/Pizza")->GetComponent<Match3::Tile>();
    ASSERT_TRUE(pizza && pizza->gr);
    // The stage child is named after the hits left: Hp3 at 3, Hp2 after one hit. Two more hits
    // bring the 3 down to 0, which is death.
    EXPECT_EQ(pizza->curHP(), 3);
    EXPECT_EQ(Shown(*pizza->gr), std::vector<std::string>{"Hp3"});
    pizza->Damage();
    EXPECT_EQ(Shown(*pizza->gr), std::vector<std::string>{"Hp2"});
    pizza->Damage();
    pizza->Damage();
    EXPECT_TRUE(pizza->isDeath());

    auto* growing = engine_->Instantiate("board/tiles/GrowingByBomb")->GetComponent<GrowingController>();
    ASSERT_TRUE(growing && growing->gr);
    // The growing obstacle and the apple box are put at their full stage by Reset before the first
    // look; the pizza above is read as instantiated.
    growing->Reset();
    EXPECT_EQ(Shown(*growing->gr), std::vector<std::string>{"Hp3"});
    growing->Damage();
    EXPECT_EQ(Shown(*growing->gr), std::vector<std::string>{"Hp2"});

    auto* box = engine_->Instantiate("board/tiles/AppleBox")->GetComponent<AppleController>();
    ASSERT_TRUE(box && box->box);
    box->Reset();
    // One shown child stands for one apple. A hit hides the last child that is still shown, so 9
    // become 8 and the back one is off.
    EXPECT_EQ(Shown(*box->box).size(), 9u);
    box->Damage();
    EXPECT_EQ(Shown(*box->box).size(), 8u);
    EXPECT_FALSE(box->box->children().back()->activeSelf()) << "the last apple goes first";
}

TEST_F(ObstacleTemplatesTest, TheToasterPopsItsToastOnTheThirdHitOfACycle) {
    tartlet::Object* view = engine_->Instantiate("board/TosterItem");
    ASSERT_TRUE(view) << (logged_.empty() ? "" : logged_.front());
    auto* item = view->GetComponent<TosterItem>();
    ASSERT_TRUE(item);
    tartlet::Object* toasts = view->Find("Toasts");
    ASSERT_TRUE(toasts);
    // The starting height is read after one frame has run in the view.
    Frames(1);
    float last = toasts->localPosition().y;
    // The height carries over from state to state, so "three" must lift the toast above where
    // "two" left it, not merely above the start.
    for (const char* state : {"two", "three"}) {
        item->PlayQeue(state);
        Frames(30);
        EXPECT_GT(toasts->localPosition().y, last) << state << " pushes the toast up";
        last = toasts->localPosition().y;
    }
    // The third state closes the cycle. After 40 frames the test looks at the end position alone,
    // within a thousandth of zero; the height reached on the way is not checked.
    item->PlayQeue("one");
    Frames(40);
    EXPECT_NEAR(toasts->localPosition().y, 0, 1e-3f) << "popped and back in its slots";
}

TEST_F(ObstacleTemplatesTest, TheObstacleEffectsLoad) {
    for (const char* name : {"board/DownArrow", "board/GrowingWaitFx", "board/BasketMovingFx",
                             "board/BasketCollectPrefabFx", "board/SpecialMarker", "board/Obstacles"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(engine_->Instantiate(name));
    }
    // The instances stay in the scene while these frames run, so a fault logged during play, and
    // not just on loading, reaches the check in TearDown.
    Frames(70);  // the flower pot's glow plays its pulse
}

}  // namespace
}  // namespace match3test
