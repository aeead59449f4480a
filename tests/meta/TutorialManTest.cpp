#include "MetaFixture.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/PlayerData.h"
#include "meta/tutorial/TutorialMan.h"

namespace tartlet::testing {
namespace {

// Two steps on the same repeated event, a third on another; each panel a plain panel.
const std::string kTutorial = R"(  - name: Tutorial
    TutorialMan:
      steps:
        - {id: A, panel: PanelA, showEvent: HappyChestAdd, closeEvent: PlayGame, delay: 0.5}
        - {id: B, panel: PanelB, showEvent: StarChestAdd3, delay: 0.5}
        - {id: Gift, panel: PanelB, showEvent: OpenGift, canSave: false, delay: 0}
    children:
      - {name: PanelA, active: false, UIPopupPanel: {isModal: false}}
      - {name: PanelB, active: false, UIPopupPanel: {isModal: false}}
)";

class Tutorial : public MetaTest {
protected:
    TutorialMan& Man() { return *TutorialMan::inst; }
    bool Shows(const char* id) {
        TutorialMan::TutorStep* step = Man().showingStep();
        return step && step->id == id;
    }
};

TEST_F(Tutorial, ARepeatedEventNeitherRestartsNorStrandsASteps) {
    Start(kTutorial);
    Man().Notify(TutorialEvent::HappyChestAdd);
    EXPECT_TRUE(Man().isShowStep());  // the shade is up while the step waits
    Seconds(0.3f);
    Man().Notify(TutorialEvent::HappyChestAdd);  // repeats while pending
    Seconds(0.4f);
    ASSERT_TRUE(Shows("A"));
    Man().Notify(TutorialEvent::HappyChestAdd);  // repeats while showing
    Seconds(1);
    EXPECT_TRUE(Shows("A"));

    // A second step comes due while A shows: it waits, with the shade off, and A keeps its panel.
    Man().Notify(TutorialEvent::StarChestAdd3);
    Seconds(1);
    EXPECT_TRUE(Shows("A"));
    EXPECT_TRUE(engine_->scene().Find("Tutorial/PanelA")->activeSelf());
    Man().Notify(TutorialEvent::PlayGame);  // A's close event
    Seconds(0.1f);
    EXPECT_TRUE(Shows("B"));
    EXPECT_TRUE(Man().GetStepById("A")->isComplete);

    // Completed: the repeated event does not bring A back.
    Man().CompleteShowingStep();
    Man().Notify(TutorialEvent::HappyChestAdd);
    Seconds(1);
    EXPECT_FALSE(Man().isShowStep());
}

TEST_F(Tutorial, CompletedStepsSurviveARestartAndRepeatableOnesComeBack) {
    Start(kTutorial);
    Man().Notify(TutorialEvent::HappyChestAdd);
    Seconds(1);
    Man().Notify(TutorialEvent::PlayGame);
    Man().Notify(TutorialEvent::OpenGift);
    Seconds(0.2f);
    ASSERT_TRUE(Shows("Gift"));
    Man().CompleteShowingStep();
    EXPECT_FALSE(Man().GetStepById("Gift")->isComplete);
    Man().Save();
    EXPECT_TRUE(Exp::PlayerData::GetBool("tut_stepA"));
    GameSave::inst->Save();

    Start(kTutorial);
    Seconds(0.1f);
    EXPECT_TRUE(Man().GetStepById("A")->isComplete);
    Man().Notify(TutorialEvent::HappyChestAdd);
    Seconds(1);
    EXPECT_FALSE(Man().isShowStep());
    Man().Notify(TutorialEvent::OpenGift);
    Seconds(0.2f);
    EXPECT_TRUE(Shows("Gift"));
}

TEST_F(Tutorial, TheBoosterStepsGiveTheirGiftEachTimeTheyComeUp) {
    Start(R"(  - name: Tutorial
    TutorialMan:
      steps: [{id: Step_60_1, showEvent: OpenGift, canSave: false, delay: 0}]
)");
    for (int shown = 1; shown <= 2; ++shown) {
        Man().Notify(TutorialEvent::OpenGift);
        Seconds(0.1f);
        Man().CompleteShowingStep();
        EXPECT_EQ(Exp::PlayerData::GetInt("item_Broom"), 4 * shown);
    }
}

}  // namespace
}  // namespace tartlet::testing
