// The clan screens' own rules: the chat's age words and the life-request countdown, and a help
// request row that follows the server's answer counts.
#include "OnlineFixture.h"

#include "core/save/GameSave.h"
#include "engine/text/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/ui/UIChatRows.h"
#include "online/ui/UIGroupsPanel.h"

namespace tartlet::testing {
namespace {

class ClanScreensTest : public OnlineTest {
protected:
    ClanScreensTest() {
        // The shipped words have no spaces ("h"); the rows put them between the numbers.
        terms_.Add("English",
                   {{"ChatAgo", "ago"}, {"ChatDay", "d"}, {"ChatHours", "h"}, {"ChatMin", "m"}, {"ChatSec", "s"}});
        engine_->SetService<Terms>(&terms_);
    }

    /// A help row built in code: its count label and answer button.
    UIChatHelpMessage& HelpRow() {
        Object* row = engine_->scene().CreateObject("Help");
        auto& help = *row->AddComponent<UIChatHelpMessage>();
        help.count = Ref<Text>(engine_->scene().CreateObject("Count", row)->AddComponent<Text>());
        help.buttonSend = Ref<Button>(engine_->scene().CreateObject("Send", row)->AddComponent<Button>());
        return help;
    }

    static protocol::Notice Progress(std::int64_t code, const std::string& content) {
        protocol::Notice notice;
        notice.Code = code;
        notice.Content = content;
        return notice;
    }

    Terms terms_;
};

TEST_F(ClanScreensTest, AgesAndTheRequestCountdownReadAsTheChatShowsThem) {
    constexpr std::int64_t kS = 1000, kM = 60 * kS, kH = 60 * kM, kD = 24 * kH;
    const std::pair<std::int64_t, const char*> ages[] = {
        {kD + 3 * kH + 5 * kM, "1 d 3 h ago"},
        {3 * kH + 5 * kM + 7 * kS, "3 h 5 m ago"},
        {5 * kM, "5 m 0 s ago"},
        {42 * kS + 999, "42 s ago"},
        {0, "0 s ago"},
        {-1, ""},
    };
    for (const auto& [age, text] : ages) EXPECT_EQ(ChatAgeText(age), text) << age;

    const std::pair<double, const char*> waits[] = {
        {3 * 3600 + 59 * 60 + 50, "0:0:10"}, {14400, ""}, {20000, ""}, {0, "4:0:0"}, {3 * 3600 + 54 * 60 + 51, "0:5:9"},
    };
    for (const auto& [elapsed, text] : waits) EXPECT_EQ(UIGroupsPanel::CountdownText(elapsed), text) << elapsed;
}

TEST_F(ClanScreensTest, HelpRowFollowsItsOwnAnswerCountsAndHidesAtFive) {
    GameServer& game = AddGameServer();
    game.userId = "me";
    UIChatHelpMessage& row = HelpRow();
    row.Init("m1", "mate", 2, {"x"});
    EXPECT_EQ(row.count->text(), "2/5");
    EXPECT_TRUE(row.buttonSend->interactable());

    game.OnNotification.Raise(Progress(101, R"({"message_id":"m1","help":4})"));  // another kind
    game.OnNotification.Raise(Progress(102, R"({"message_id":"m2","help":4})"));  // another request
    game.OnNotification.Raise(Progress(102, "not json"));
    EXPECT_EQ(row.count->text(), "2/5");
    game.OnNotification.Raise(Progress(102, R"({"message_id":"m1","help":"4"})"));
    EXPECT_EQ(row.count->text(), "4/5");
    EXPECT_TRUE(row.object().activeSelf());
    game.OnNotification.Raise(Progress(102, R"({"message_id":"m1","help":5})"));
    EXPECT_FALSE(row.object().activeSelf());

    // Reloaded: an answered request keeps its button off; the own request shows none.
    UIChatHelpMessage& answered = HelpRow();
    answered.Init("m3", "mate", 1, {"me"});
    EXPECT_FALSE(answered.buttonSend->interactable());
    UIChatHelpMessage& own = HelpRow();
    own.Init("m4", "me", 0, {});
    EXPECT_FALSE(own.buttonSend->object().activeSelf());
    UIChatHelpMessage& full = HelpRow();
    full.Init("m5", "mate", 5, {});
    EXPECT_FALSE(full.object().activeSelf());
}

}  // namespace
}  // namespace tartlet::testing

namespace tartlet::testing {
namespace {

/// The clan page built in code, on a connected server: its content holders and first tab.
class ClanPageTabs : public OnlineTest {
protected:
    UIGroupsPanel& Page() {
        Object* root = engine_->scene().CreateObject("Page");
        auto& page = *root->AddComponent<UIGroupsPanel>();
        const auto holder = [&](const char* name) { return Ref<Object>(engine_->scene().CreateObject(name, root)); };
        page.main = holder("Main");
        page.reachLevel = holder("ReachLevel");
        page.noConnectContent = holder("NoConnect");
        page.groupsContent = holder("Groups");
        page.createGroupContent = holder("Create");
        page.findContent = holder("Find");
        page.chatContent = holder("Chat");
        page.myGroupContent = holder("Members");
        page.firstTab = Ref<Toggle>(engine_->scene().CreateObject("Tab1", root)->AddComponent<Toggle>());
        return page;
    }
};

TEST_F(ClanPageTabs, ATabTappedWhileThePageWaitsForItsGroupOpensOnceTheGroupIsKnown) {
    TestServer server;
    // The page reads the player's level from the save: an app with the shipped save and a server.
    StartOnShippedAssets(server);
    LoadScene("Clan",
              "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
              "      - use: core/GameSave\n      - {name: Server, GameServer: {}}\n");
    ASSERT_TRUE(GameSave::inst);
    ASSERT_TRUE(Step([] { return GameServer::inst && GameServer::inst->isConnected; }));
    GameSave::inst->currentLevel(UIGroupsPanel::kClanLevel - 1);
    UIGroupsPanel& page = Page();
    page.Show();
    // The reachability answer comes with the next frame; the page then asks for its own group.
    Run(1, kStep);
    ASSERT_FALSE(page.groupKnown());
    page.Button2Click(true);  // "Create": the player has no group
    ASSERT_TRUE(Step([&] { return page.groupKnown(); }));
    Run(2, kStep);
    EXPECT_TRUE(page.createGroupContent->activeSelf());
    EXPECT_FALSE(page.groupsContent->activeSelf());
}

}  // namespace
}  // namespace tartlet::testing
