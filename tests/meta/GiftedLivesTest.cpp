#include "MetaFixture.h"
#include "engine/ui/Text.h"
#include "meta/friends/UILifesPanel.h"
#include "online/SocialManager.h"

namespace tartlet::testing {
namespace {

using GiftedLives = MetaTest;

TEST_F(GiftedLives, ARowTakesItsOwnEntryOnceAndLeavesOneThatMoved) {
    GameSave& save = Start(
        "  - name: Page\n    UILifesPanel: {lifePref: meta/friends/LifeRow, lifeContext: Rows}\n"
        "    children: [{name: Rows}]\n");
    save.numLife(3);
    save.SetDataStr("Lifes", R"({"lifes":[{"player":"7","playerName":"Mia"},{"player":"9","playerName":"Leo"}]})");
    auto* page = Find("Page")->GetComponent<UILifesPanel>();
    page->Rebuild();
    ASSERT_EQ(page->rows(), 2);
    auto* mia = Find("Page/Rows/Life0")->GetComponent<UILivesPanelItem>();
    auto* leo = Find("Page/Rows/Life1")->GetComponent<UILivesPanelItem>();
    // Another page took Mia's life meanwhile: Leo's entry moved to index 0.
    save.SetDataStr("Lifes", R"({"lifes":[{"player":"9","playerName":"Leo"}]})");
    leo->Use();
    EXPECT_EQ(save.numLife(), 3) << "a row whose entry moved takes nothing";
    Frames(1);
    mia = Find("Page/Rows/Life0")->GetComponent<UILivesPanelItem>();
    ASSERT_TRUE(mia);
    mia->Use();
    EXPECT_EQ(save.numLife(), 4);
    EXPECT_EQ(save.GetDataStr("Lifes", "{}"), R"({"lifes":[]})");
    EXPECT_EQ(page->rows(), 0);
}

// Received social lives: one row a gift of the session's channel; a known sender is named (and
// pictured), an unknown one keeps the raw id (VK) or the template's row (requests).
TEST_F(GiftedLives, ReceivedSocialLivesListEachGiftOfTheSessionsChannel) {
    Start(
        "  - {name: Social, SocialManager: {}}\n"
        "  - name: Gifts\n    UISocialFriendsLives: {friendPref: meta/friends/GiftRow, content: Rows}\n"
        "    children: [{name: Rows}]\n");
    SocialManager& social = *SocialManager::inst;
    auto* page = Find("Gifts")->GetComponent<UISocialFriendsLives>();
    auto name = [&](const char* row) {
        return Find(std::string("Gifts/Rows/") + row + "/Name")->GetComponent<Text>()->text();
    };

    social.social = SocialManager::SocialType::vk;
    social.VkLives = {{"g1", "42"}, {"g2", "77"}};
    SocialManager::FriendInfo ann;
    ann.name = "Ann";
    ann.id = "vk42";
    social.dicFriend["vk42"] = ann;
    page->Show();
    ASSERT_EQ(page->rows(), 2);
    EXPECT_EQ(name("Gift0"), "Ann sent you a life");
    EXPECT_EQ(name("Gift1"), "77");
    EXPECT_EQ(Find("Gifts/Rows/Gift1")->GetComponent<UIFriendsLive>()->id, "g2");

    page->Hide();
    social.social = SocialManager::SocialType::fb;
    social.Friends = std::vector<SocialManager::FriendEntry>{{"5", "Bea", "Lind", "standin-social://x.png"}};
    social.Lives = std::vector<SocialManager::LifeGift>{{"r1", "5"}, {"r2", "404"}};
    page->Show();
    Frames(1);  // the rows of the last show go at the end of the frame
    ASSERT_EQ(page->rows(), 2);
    EXPECT_EQ(name("Gift0"), "Bea Lind");
    EXPECT_EQ(Find("Gifts/Rows/Gift0")->GetComponent<UIFriendsLive>()->iconURL, "standin-social://x.png");
    EXPECT_EQ(Find("Gifts/Rows/Gift1")->GetComponent<UIFriendsLive>()->id, "") << "no friend: the row stays as made";
}

}  // namespace
}  // namespace tartlet::testing
