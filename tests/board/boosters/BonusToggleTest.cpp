// The bar's booster toggle: it follows the count, arms only what the player owns, lets go when a
// booster is spent, and after being hidden and shown again it still follows (its listeners come
// back with the current count); before its level it is locked.
#include "../../engine/EngineFixture.h"

#include "board/boosters/UIBonus.h"
#include "core/save/GameSave.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"

namespace tartlet {
namespace {

class BonusToggleTest : public testing::EngineTest {
protected:
    // Builds a bar with one Broom toggle locked until lockLevel. The toggle reaches UIBonus
    // through onValueChanged, so setting isOn in a test runs the same path as a tap.
    void Load(int lockLevel) {
        LoadScene("Level",
                  "objects:\n"
                  "  - {name: Save, GameSave: {}}\n"
                  "  - {name: Items, ItemManager: {itemsData: [{name: Broom, type: Broom, price: 120}]}}\n"
                  "  - name: Canvas\n"
                  "    Canvas: {}\n"
                  "    children:\n"
                  "      - name: Broom\n"
                  "        Rect: {size: [100, 100]}\n"
                  "        Toggle: {onValueChanged: UIBonus.OnValueChange}\n"
                  "        UIBonus: {itemType: Broom, btnPlus: Plus, textNum: Num, lockObj: Lock, lockLevel: " +
                      std::to_string(lockLevel) +
                      "}\n"
                      "        children:\n"
                      "          - {name: Plus, Rect: {}}\n"
                      "          - {name: Num, Rect: {}, children: [{name: Label, Rect: {}, Text: {}}]}\n"
                      "          - {name: Lock, Rect: {}}\n");
        // The count is set before the frames run, so the label already reads 2 when a test starts.
        ItemManager::ReplaseItem(ItemType::Broom, 2);
        Frames(2);
        bonus_ = Find("Canvas/Broom")->GetComponent<UIBonus>();
        toggle_ = Find("Canvas/Broom")->GetComponent<Toggle>();
        label_ = Find("Canvas/Broom/Num/Label")->GetComponent<Text>();
    }

    // Borrowed from the scene and null until Load has run. Switching the canvas off and on keeps
    // the objects, so these pointers stay usable through the test.
    UIBonus* bonus_ = nullptr;
    Toggle* toggle_ = nullptr;
    Text* label_ = nullptr;
};

TEST_F(BonusToggleTest, ItArmsFollowsAndLetsGoAlsoAfterBeingHidden) {
    // A lock level of 1 leaves the booster open even with no level selected, so the steps below
    // reach the arming code and not the lock.
    Load(1);
    ASSERT_TRUE(bonus_ && toggle_ && label_);
    EXPECT_EQ(label_->text(), "2");
    toggle_->isOn(true);
    EXPECT_EQ(ItemManager::inst->selectItem, ItemType::Broom);
    // IncBonus takes one away here, in spite of its name: the count goes from 2 to 1. The same
    // call must clear selectItem and release the toggle, or the booster would stay armed after its
    // use.
    ItemManager::inst->IncBonus(ItemType::Broom);
    EXPECT_FALSE(toggle_->isOn()) << "spending lets go";
    EXPECT_EQ(ItemManager::inst->selectItem, ItemType::None);
    EXPECT_EQ(label_->text(), "1");

    Find("Canvas")->SetActive(false);  // the settings hide the header
    Frames(1);
    // The count changes while the bar is hidden, so the label can't rely on having heard the
    // change. It has to read the count afresh when it is shown, or it would still say 1.
    ItemManager::ReplaseItem(ItemType::Broom, 5);
    Find("Canvas")->SetActive(true);
    Frames(1);
    EXPECT_EQ(label_->text(), "5") << "the current count when shown again";
    // Arming and spending once more shows that the listeners work again and not just that the
    // label was refreshed: 5 goes to 4 and the toggle lets go.
    toggle_->isOn(true);
    ItemManager::inst->IncBonus(ItemType::Broom);
    EXPECT_FALSE(toggle_->isOn()) << "still hears the spending";
    EXPECT_EQ(label_->text(), "4");

    // At zero the number gives way to the plus. Arming is then refused: the toggle drops back to
    // off within the same call and selectItem stays None.
    ItemManager::ReplaseItem(ItemType::Broom, 0);
    EXPECT_FALSE(Find("Canvas/Broom/Num")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Broom/Plus")->activeSelf());
    toggle_->isOn(true);
    EXPECT_FALSE(toggle_->isOn()) << "none owned: not armed";
    EXPECT_EQ(ItemManager::inst->selectItem, ItemType::None);
}

TEST_F(BonusToggleTest, BeforeItsLevelItIsLocked) {
    // Load still hands out two Brooms, so it is the level and not an empty stock that makes the
    // toggle unusable.
    Load(UIBonus::kDefaultLockLevel);  // no level selected: index 0 < 10
    EXPECT_TRUE(bonus_->isLocked());
    EXPECT_TRUE(Find("Canvas/Broom/Lock")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Broom/Plus")->activeSelf());
    EXPECT_FALSE(toggle_->interactable());
}

}  // namespace
}  // namespace tartlet
