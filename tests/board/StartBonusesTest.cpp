// The start of a level's bonus pieces: the chosen start boosters and the crown streak's reward
// land on plain pieces, with the board's input off while they fly.
#include "BoardFixture.h"

#include "core/save/GameSave.h"
#include "match3/boosters/ItemManager.h"
#include "match3/model/Jewel.h"

#include <map>

namespace boardtest {
namespace {

using Match3::BonusType;

// A 6 x 5 board without a line of three but with a move, so that it is not shuffled: room for six
// bonus pieces apart.
constexpr const char* kPlain =
    "r r g r b y\n"
    "g b y p r g\n"
    "b y p r g b\n"
    "y p r g b y\n"
    "p r g b y p\n";

class StartBonusesTest : public BoardTest {
protected:
    void Prepare(std::vector<ItemType> chosen, int crowns) {
        StartBoard(LevelXml(kPlain));
        ASSERT_TRUE(view_);
        save_ = engine_->scene().CreateObject("Save")->AddComponent<GameSave>();
        items_ = engine_->scene().CreateObject("Items")->AddComponent<ItemManager>();
        Frames(1);
        for (ItemType type : {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb}) {
            ItemManager::ReplaseItem(type, 2);
        }
        save_->isCrownActive(crowns > 0);
        save_->crownCurrent(crowns);
        items_->startItems = std::move(chosen);
        view().StartRoutine(view().EmitStartBonuses());
    }
    std::map<BonusType, int> BonusPieces() {
        std::map<BonusType, int> kinds;
        for (int itr = 0; itr < view().field->numCells(); ++itr) {
            if (const Jewel* piece = view().GetJewel(itr); piece && piece->bonusType != BonusType::None) {
                ++kinds[piece->bonusType];
            }
        }
        return kinds;
    }
    static constexpr int kSecond = 60;  // frames
    GameSave* save_ = nullptr;
    ItemManager* items_ = nullptr;
};

TEST_F(StartBonusesTest, ChosenBoostersAndTheCrownRewardLandWithInputOffMeanwhile) {
    Prepare({ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb}, 2);
    EXPECT_TRUE(view().useInput) << "the first 0.2 s";
    Frames(13);
    EXPECT_FALSE(view().useInput) << "the sparks are flying";
    // Six flights 0.1 s apart from 0.2 s, each 1 s: the last starts at 0.7 s and lands at 1.7 s;
    // input comes back 1.1 s after it started.
    Frames(92);  // 1.75 s
    EXPECT_FALSE(view().useInput);
    Frames(6);  // 1.85 s
    EXPECT_TRUE(view().useInput);
    EXPECT_TRUE(items_->startItems.empty());
    for (ItemType type : {ItemType::Super, ItemType::DoubleLine, ItemType::DoubleBomb}) {
        EXPECT_EQ(ItemManager::GetCount(type), 1) << "each chosen booster is spent once";
    }
    // The crown's first bomb, then the Super, the two lines and the two first bombs of the boosters.
    const std::map<BonusType, int> expected{
        {BonusType::FirstBomb, 3}, {BonusType::Super, 1}, {BonusType::HLine, 1}, {BonusType::VLine, 1}};
    EXPECT_EQ(BonusPieces(), expected);
}

TEST_F(StartBonusesTest, NothingToPlaceLeavesTheBoardAlone) {
    // Nothing chosen and no streak: input is never switched off.
    Prepare({}, 0);
    Frames(1);
    EXPECT_TRUE(view().useInput);
    Frames(2 * kSecond);
    EXPECT_TRUE(BonusPieces().empty());

    // A chosen booster the player no longer owns is neither shown nor spent.
    Prepare({ItemType::Super}, 0);
    ItemManager::ReplaseItem(ItemType::Super, 0);
    Frames(2 * kSecond);
    EXPECT_TRUE(BonusPieces().empty());
    EXPECT_EQ(ItemManager::GetCount(ItemType::Super), 0);
    EXPECT_TRUE(view().useInput);
}

}  // namespace
}  // namespace boardtest
