// The level settings form: filled from the level, written back, and refused whole when a value
// cannot be used.
#include "../engine/EngineFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match3/levels/LevelManager.h"
#include "tools/editor/UISettingLevelPanel.h"

#include <string>

namespace {

// SetUp builds a small form, gives the selected level known values and lets SetSettings copy them
// into the inputs. The tests then edit inputs, toggles and sliders and call ApplySettings, which
// either writes the form into the level or returns false with an error. Comparing the whole level
// before and after shows that a refusal leaves nothing half written.
class SettingsFormTest : public tartlet::testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(
            "Form",
            "objects:\n"
            "  - {name: Levels, LevelManager: {}}\n"
            "  - name: Canvas\n"
            "    Canvas: {}\n"
            "    children:\n"
            "      - name: Form\n"
            "        UISettingLevelPanel: {ReqInputs: Goals, StartsInputs: Stars, ChanceSliders: Chances,\n"
            "                              RewardsInputs: Rewards, beeMinCount: BeeMin, \"numDJBySJ\u0412\": DownNum,\n"
            "                              sprite2: Sprite2}\n"
            "        children:\n"
            "          - {name: Goals, children: [{name: t_steps, InputField: {}}, {name: t_score, InputField: {}}]}\n"
            "          - {name: Stars, children: [{name: A, InputField: {}}, {name: B, InputField: {}}, "
            "{name: C, InputField: {}}]}\n"
            "          - {name: Rewards, children: [{name: Bomb1, InputField: {}}]}\n"
            "          - {name: BeeMin, InputField: {}}\n"
            "          - {name: DownNum, InputField: {}}\n"
            "          - name: Sprite2\n"
            "            ToggleGroup: {}\n"
            "            UISelectJewelSprite: {jewel0: V0, jewel1: V1}\n"
            "            children: [{name: V0, Toggle: {group: ..}}, {name: V1, Toggle: {group: ..}}]\n"
            "          - name: Chances\n"
            "            children:\n"
            "              - {name: Row1, children: [{name: On, Toggle: {}}, {name: '1', Slider: {maxValue: 100}}]}\n"
            "              - {name: Row2, children: [{name: On, Toggle: {}}, {name: '2', Slider: {maxValue: 100}}]}\n");
        form_ = UISettingLevelPanel::inst.get();
        ASSERT_TRUE(form_);
        // Three sorts of goal: t_matchHoney has no input but must be kept, t_bogus has no input
        // and must be dropped, and t_steps has an input that replaces its count.
        level().requirements = {{"t_matchHoney", 3}, {"t_bogus", 4}, {"t_steps", 10}};
        level().starsScore = "2000;3000;4000";
        // Only colour 1 is in the table, so the row of colour 2 starts switched off.
        level().typesChance = "1:100";
        level().rewards = {{"Bomb1", 2}};
        // The braces give max first and then min: 4 is read back as bee.max and 1 as bee.min.
        level().bee = {4, 1};
        level().jd.num = 3;
        level().jewelSprite[2] = 1;
        // This comes after the assignments because it copies the level into the inputs; values set
        // later would not show in the form.
        form_->SetSettings();
    }

    LevelManager::LevelData& level() { return *LevelManager::inst->selectLevelData(); }
    // The path is relative to Canvas/Form and must name an object with an InputField, since both
    // lookups are dereferenced directly.
    tartlet::InputField& Input(const std::string& path) {
        return *Find("Canvas/Form/" + path)->GetComponent<tartlet::InputField>();
    }

    UISettingLevelPanel* form_ = nullptr;
};

TEST_F(SettingsFormTest, FillsTheFormAndWritesItBack) {
    EXPECT_EQ(Input("Goals/t_steps").text(), "10");
    // The level has no t_score goal, so its input shows 0. Left at 0, it adds no goal when the
    // form is written back.
    EXPECT_EQ(Input("Goals/t_score").text(), "0");
    EXPECT_EQ(Input("Stars/B").text(), "3000");
    auto* off = Find("Canvas/Form/Chances/Row2/2")->GetComponent<tartlet::Slider>();
    EXPECT_FALSE(off->interactable()) << "a colour outside the table is switched off";

    Input("Goals/t_steps").text("25");
    // The row has to be switched on for its slider to count: colour 2 then joins the table as
    // "2:40" behind "1:100".
    Find("Canvas/Form/Chances/Row2/On")->GetComponent<tartlet::Toggle>()->isOn(true);
    off->value(40);
    std::string error;
    ASSERT_TRUE(form_->ApplySettings(error)) << error;
    EXPECT_EQ(level().requirements, (std::vector<LevelManager::StatData>{{"t_matchHoney", 3}, {"t_steps", 25}}))
        << "goals without an input are dropped, the board's own kept, the order kept";
    EXPECT_EQ(level().starsScore, "2000;3000;4000");
    EXPECT_EQ(level().typesChance, "1:100;2:40");
}

TEST_F(SettingsFormTest, ABadValueChangesNothing) {
    // This is a copy, since level() returns the live record that ApplySettings would change.
    const LevelManager::LevelData before = level();
    struct Case {
        const char* input;
        const char* text;
    };
    // Each case breaks one input in its own way: a word, a number with a letter behind it, an
    // empty field, a negative count. The fields cover different parts of the level, so a part
    // written before the bad one was found would show up in the comparison.
    for (Case bad : {Case{"Goals/t_steps", "ten"}, Case{"Stars/C", "4k"}, Case{"Stars/A", ""}, Case{"BeeMin", "-1"},
                     Case{"DownNum", "x"}, Case{"Rewards/Bomb1", "two"}}) {
        const std::string kept = Input(bad.input).text();
        Input(bad.input).text(bad.text);
        std::string error;
        EXPECT_FALSE(form_->ApplySettings(error)) << bad.input;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(level(), before) << bad.input;
        // Putting the old text back keeps one bad value at a time; otherwise the next case could
        // be refused because of this one.
        Input(bad.input).text(kept);
    }
    // Row 2 is off, so colour 1 is the only one in the table, and at 0 no colour has any chance
    // left.
    Find("Canvas/Form/Chances/Row1/1")->GetComponent<tartlet::Slider>()->value(0);
    std::string error;
    EXPECT_FALSE(form_->ApplySettings(error)) << "an all-zero colour table cannot fill a board";
    EXPECT_EQ(level(), before);
}

TEST_F(SettingsFormTest, TheItemsBeesRewardsAndPicturesGoBothWays) {
    EXPECT_EQ(Input("BeeMin").text(), "1");
    EXPECT_EQ(Input("DownNum").text(), "3");
    EXPECT_EQ(Input("Rewards/Bomb1").text(), "2");
    EXPECT_TRUE(Find("Canvas/Form/Sprite2/V1")->GetComponent<tartlet::Toggle>()->isOn());

    Input("BeeMin").text("2");
    Input("DownNum").text("5");
    Input("Rewards/Bomb1").text("0");
    // V0 and V1 share a ToggleGroup, so turning V0 on takes the choice from V1 and the picture
    // goes from 1 to 0.
    Find("Canvas/Form/Sprite2/V0")->GetComponent<tartlet::Toggle>()->isOn(true);
    std::string error;
    ASSERT_TRUE(form_->ApplySettings(error)) << error;
    EXPECT_EQ(level().bee.min, 2);
    EXPECT_EQ(level().bee.max, 4) << "a count without an input stays";
    EXPECT_EQ(level().jd.num, 5);
    EXPECT_TRUE(level().rewards.empty()) << "a reward of 0 is none";
    EXPECT_EQ(level().jewelSprite[2], 0);
}

}  // namespace
