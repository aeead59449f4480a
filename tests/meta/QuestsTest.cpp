/*
 * Checks the quest panel with nothing to list, then the completion mark and the payment of a
 * hand-made quest. Completion is read from the player data under the quest's key, while taking the
 * rewards adds boosters and marks the quest by name.
 */
#include "PanelFixture.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Object.h"
#include "match3/boosters/ItemManager.h"
#include "meta/quests/QuestManager.h"

namespace tartlet::testing {
namespace {

using Quests = PanelTest;

TEST_F(Quests, TheListIsEmptyAndTakingPaysBoostersButNoGems) {
    GameSave& save = StartPanels("      - {use: meta/quests/QuestPanel, name: Quests, active: true}\n");
    ASSERT_TRUE(QuestManager::inst);
    auto* panel = Find("App/Quests")->GetComponent<UIQuestPanel>();
    panel->Show();
    Frames(2);
    EXPECT_TRUE(panel->contant->children().empty());
    QuestManager::inst->Refrash();
    Frames(1);
    EXPECT_TRUE(panel->contant->children().empty());

    EXPECT_FALSE(QuestManager::CheckComplited("questKey"));
    Exp::PlayerData::Set("questKey", 1);
    EXPECT_TRUE(QuestManager::CheckComplited("questKey"));

    int gems = save.numPrem();
    int bombs = ItemManager::GetCount(ItemType::Bomb1);
    // The quest carries 5 crystals as well as two bombs, so the unchanged gem balance below shows
    // that the crystals are not paid.
    QuestData quest;
    quest.name = "Q";
    quest.crystal = 5;
    quest.rewards = {{ItemType::Bomb1, 2}};
    QuestManager::inst->TakeRewards(quest);
    EXPECT_EQ(ItemManager::GetCount(ItemType::Bomb1), bombs + 2);
    EXPECT_EQ(save.numPrem(), gems);
    // Taking also leaves the quest used and no longer new.
    EXPECT_TRUE(QuestManager::CheckUsed("Q"));
    EXPECT_FALSE(quest.isNew(&prefs_));
}

}  // namespace
}  // namespace tartlet::testing
