// The start boosters: the chosen boosters that the player owns and the crown streak's reward land
// as bonus pieces on distinct plain pieces, with input off until 1.1 s after the last spark starts; each
// owned booster is spent once, one not owned is neither shown nor spent; with nothing chosen and
// no streak nothing happens at all.
#include "../BoardFixture.h"

#include "core/save/GameSave.h"
#include "match3/boosters/ItemManager.h"
#include "match3/model/Jewel.h"

namespace boardtest {
namespace {

class StartBonusesTest : public BoardTest {
protected:
    void Begin() {
        std::string text;
        for (int j = 0; j < 9; ++j) {
            for (int i = 0; i < 9; ++i) text += std::string(1, "rgbyp"[(i + 2 * j) % 5]) + (i < 8 ? " " : "\n");
        }
        StartBoard(LevelXml(text));
        ASSERT_TRUE(view_);
        save_ = engine_->scene().CreateObject("Save")->AddComponent<GameSave>();
        items_ = engine_->scene().CreateObject("Items")->AddComponent<ItemManager>();
    }
    int BonusPieces() {
        int count = 0;
        for (int itr = 0; itr < field().numCells(); ++itr) {
            if (Jewel* piece = view().GetJewel(itr); piece && piece->isBonus()) ++count;
        }
        return count;
    }

    GameSave* save_ = nullptr;
    ItemManager* items_ = nullptr;
};

TEST_F(StartBonusesTest, ChosenBoostersAndTheCrownRewardLandWithInputOffMeanwhile) {
    Begin();
    for (ItemType type : {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb})
        ItemManager::ReplaseItem(type, 1);
    ItemManager::ReplaseItem(ItemType::Cross, 0);
    items_->startItems = {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb, ItemType::Cross};
    save_->isCrownActive(true);
    save_->crownCurrent(2);
    view().StartRoutine(view().EmitStartBonuses());
    EXPECT_TRUE(view().useInput) << "first 0.2 s";
    Frames(13);
    EXPECT_FALSE(view().useInput);
    // Six flights 0.1 s apart from 0.2 s, each 1 s: the last starts at 0.7 s and lands at 1.7 s;
    // input comes back 1.1 s after it started.
    Frames(92);  // 1.75 s
    EXPECT_EQ(BonusPieces(), 6) << "crown FirstBomb, Super, HLine and VLine, two FirstBombs";
    EXPECT_FALSE(view().useInput);
    Frames(6);  // 1.85 s
    EXPECT_TRUE(view().useInput);
    for (ItemType type : {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb}) {
        EXPECT_EQ(ItemManager::GetCount(type), 0) << "spent once";
    }
    EXPECT_EQ(ItemManager::GetCount(ItemType::Cross), 0) << "not owned, not spent below 0";
    EXPECT_TRUE(items_->startItems.empty());
}

TEST_F(StartBonusesTest, NothingChosenAndNoStreakLeavesTheBoardAlone) {
    Begin();
    save_->isCrownActive(true);
    save_->crownCurrent(0);
    view().StartRoutine(view().EmitStartBonuses());
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        ASSERT_TRUE(view().useInput);
    }
    EXPECT_EQ(BonusPieces(), 0);
}

}  // namespace
}  // namespace boardtest
