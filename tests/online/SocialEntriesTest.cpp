// The social layer's entries for a web build's hosting page: the start text and the friend list.

#include "../engine/EngineFixture.h"
#include "online/SocialManager.h"

namespace tartlet::testing {
namespace {

TEST_F(EngineTest, TheHostingPageStartsTheLayerAndHandsOverFriends) {
    LoadScene("Social", "objects:\n  - {name: Social, SocialManager: {}}\n");
    SocialManager& social = *SocialManager::inst;
    social.SAPIInit("4711,https://host.example.com/app_rest_more");
    EXPECT_EQ(social.userId, "4711");
    EXPECT_EQ(social.serverUrl, "https://host.example.com/app");
    EXPECT_TRUE(social.isLoggin);
    EXPECT_TRUE(social.isInit);
    social.SAPIInit("4712_rest");
    EXPECT_EQ(social.userId, "4712");
    EXPECT_EQ(social.serverUrl, "");

    social.GetFriendsVK(R"({"response":[{"id":12,"first_name":"Олег","last_name":"Пирожков","photo_200":"p.png"},)"
                        R"("junk",{"id":13,"first_name":"Ada","last_name":"Baker"}]})");
    ASSERT_EQ(social.dicFriend.size(), 2u);
    EXPECT_EQ(social.dicFriend["vk12"].name, "Олег Пирожков");
    EXPECT_EQ(social.dicFriend["vk12"].photoURL, "p.png");
    EXPECT_EQ(social.dicFriend["vk13"].id, "vk13");
    Frames(2);
    EXPECT_FALSE(social.dicFriend["vk12"].photo.has_value());  // no network here to download it

    // Not JSON, or no list: nothing is added and nothing breaks.
    social.GetFriendsVK("not json");
    social.GetFriendsVK(R"({"response":{"id":1}})");
    EXPECT_EQ(social.dicFriend.size(), 2u);
}

}  // namespace
}  // namespace tartlet::testing
