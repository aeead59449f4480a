// The cloud save against a real loopback server: the first start uploads without a prompt, a
// wiped device is offered the server copy, and nothing uploads before the account was compared.

#include "OnlineFixture.h"
#include "core/save/GameSave.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/ui/Text.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"
#include "online/save/UICheckVersionPanel.h"
#include "platform/social/SocialStandIn.h"

namespace tartlet::testing {
namespace {

const std::string kScene =
    "objects:\n"
    "  - name: App\n"
    "    children:\n"
    "      - use: core/GameStatistic\n"
    "      - use: core/GameSave\n"
    "      - {name: Server, GameServer: {}, ParseMenager: {}}\n"
    "  - name: Canvas\n"
    "    Canvas: {}\n"
    "    children:\n"
    "      - {use: online/CheckVersionPanel}\n";

class CloudSave : public OnlineTest {
protected:
    /// A fresh app on the same preferences and device, on the map, connected.
    void Start(TestServer& server, const std::string& scene = "CloudSave", bool connect = true) {
        animation_.reset();
        engine_.reset();
        Write("scenes/" + scene + ".yaml", kScene);  // before the assets are indexed
        StartOnShippedAssets(server);
        animation_ = std::make_unique<AnimationSystem>(*engine_);
        engine_->LoadScene(scene);
        Frames(1);
        if (!GameSave::inst)
            for (const auto& line : lines_) ADD_FAILURE() << line;
        if (connect) ASSERT_TRUE(Step([] { return GameServer::inst && GameServer::inst->isConnected; }));
    }
    /// The start-up synchronisation, answered by `answer` when the prompt shows.
    void Synchronise(const char* answer = nullptr) {
        ParseMenager& parse = *ParseMenager::inst;
        parse.StartRoutine(parse.PreloaderInit());
        ASSERT_TRUE(Step([&] { return parse.isPreloaderInit || (answer && PromptShown()); }));
        if (!answer) return;
        if (std::string(answer) == "server")
            UICheckVersionPanel::inst->GetData();
        else
            UICheckVersionPanel::inst->NoGetData();
        ASSERT_TRUE(Step([&] { return parse.isPreloaderInit; }));
    }
    static bool PromptShown() { return UICheckVersionPanel::inst && UICheckVersionPanel::inst->visible(); }
    static std::string Shown(const Ref<Text>& label) { return label ? label->text() : "?"; }
    std::string ServerCopy() {
        std::optional<std::string> copy;
        GameServer::inst->LoadFronStorage([&](const std::string& value, bool) { copy = value; });
        EXPECT_TRUE(Step([&] { return copy.has_value(); }));
        return copy.value_or("");
    }
    bool UploadsSettled() { return GameServer::inst->storageWrites.empty(); }

    ~CloudSave() override {
        if (engine_) engine_->LoadScene("Empty");
        animation_.reset();
    }
    std::unique_ptr<AnimationSystem> animation_;
};

TEST_F(CloudSave, FirstStartUploadsWithoutAPromptAndAWipedDeviceTakesTheServerCopy) {
    TestServer server;
    Start(server);
    // Before the account was compared, a save stays on the device.
    GameSave::inst->numMoney(1234);
    GameSave::inst->Save();
    EXPECT_TRUE(UploadsSettled());
    EXPECT_EQ(ServerCopy(), "");

    Synchronise();
    EXPECT_FALSE(PromptShown());
    ASSERT_TRUE(Step([&] { return UploadsSettled(); }));
    EXPECT_NE(ServerCopy().find("\"f_money\":1234"), std::string::npos);  // the closing save went up
    GameSave::inst->currentLevel(7);
    GameSave::inst->Save();
    ASSERT_TRUE(Step([&] { return UploadsSettled(); }));
    const std::string uploaded = ServerCopy();
    EXPECT_NE(uploaded.find("\"f_currentLevel\":7"), std::string::npos) << uploaded;
    EXPECT_NE(uploaded.find("\"f_money\":1234"), std::string::npos) << uploaded;

    // The device loses its save; the account still has level 8.
    prefs_.Delete(GameSave::kVersion);
    Start(server);
    EXPECT_EQ(GameSave::inst->currentLevel(), 0);
    Synchronise("server");
    const UICheckVersionPanel& shown = *UICheckVersionPanel::inst;
    EXPECT_EQ(Shown(shown.ServelLevel), "8");
    EXPECT_EQ(Shown(shown.MyLevel), "1");
    EXPECT_EQ(Shown(shown.ServerStars), "1234");
    EXPECT_TRUE(ParseMenager::inst->isMerged);
    EXPECT_EQ(GameSave::inst->currentLevel(), 7);
    EXPECT_EQ(GameSave::inst->numMoney(), 1234);
}

TEST_F(CloudSave, EqualCopiesDoNotAsk) {
    TestServer server;
    Start(server);
    Synchronise();
    ASSERT_TRUE(Step([&] { return UploadsSettled(); }));

    // Equal copies: a restart compares and asks nothing.
    Start(server);
    Synchronise();
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(ParseMenager::inst->isMerged);
}

TEST_F(CloudSave, SynchronisationsRunOneAtATime) {
    TestServer server;
    Start(server);
    ParseMenager& parse = *ParseMenager::inst;
    parse.StartRoutine(parse.PreloaderInit());
    parse.GetSaveFromServer("100001");  // a social login during the start-up's synchronisation
    ASSERT_TRUE(Step([&] { return parse.isPreloaderInit && !parse.isSyncing; }));
    std::vector<std::string> steps;
    for (const auto& line : lines_) {
        if (line.starts_with("_LoadPlayerObject start") || line.starts_with("_LoadPlayerObject complite"))
            steps.push_back(line);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"_LoadPlayerObject start", "_LoadPlayerObject complite",
                                               "_LoadPlayerObject start", "_LoadPlayerObject complite"}));
}

TEST_F(CloudSave, ADamagedServerCopyIsNoCopyAndTruncatedNumbersCompareWhole) {
    TestServer server;
    Start(server);
    EXPECT_FALSE(ParseMenager::CanCheckPlayerData("not json"));
    EXPECT_FALSE(ParseMenager::CanCheckPlayerData("[1,2]"));
    GameSave::inst->Save();
    const std::string id = GameSave::inst->root()->uniqueID;
    const int money = GameSave::inst->numMoney();
    const int prem = GameSave::inst->numPrem();
    GameSave::inst->currentLevel(12);
    auto copy = [&](const std::string& level) {
        return "{\"uniqueID\":\"" + id + "\",\"f_currentLevel\":" + level + ",\"f_money\":" + std::to_string(money) +
               ",\"f_prem\":" + std::to_string(prem) + "}";
    };
    EXPECT_FALSE(ParseMenager::CanCheckPlayerData(copy("12.9")));
    EXPECT_TRUE(ParseMenager::CanCheckPlayerData(copy("13")));
}

TEST_F(CloudSave, AClanMatesLifeIsRecordedOnceAfterTheComparisonWithTheSendersName) {
    TestServer server;
    Start(server);
    GameServer& game = *GameServer::inst;
    Player helper(server, "helper-device");
    ASSERT_TRUE(AwaitEmpty(helper.client, [&](auto d, auto f) { helper.client.UpdateSelf("Bea", "US", d, f); }).value);
    const std::string group = helper.MakeGroup("Bakers");

    // The game joins the clan and asks for help; the helper answers.
    std::optional<std::string> topic, request;
    bool joined = false;
    game.realtime()->JoinGroup(group, [&] { joined = true; }, [](const RealtimeError&) {});
    ASSERT_TRUE(Step([&] { return joined; }));
    game.realtime()->JoinChat(
        group, [&](const protocol::ChatChannel& c) { topic = c.Id; }, [](const RealtimeError&) {});
    ASSERT_TRUE(Step([&] { return topic.has_value(); }));
    game.realtime()->SendChat(
        *topic, R"({"help":0})", [&](const protocol::ChatAck& ack) { request = ack.MessageId; },
        [](const RealtimeError&) {});
    ASSERT_TRUE(Step([&] { return request.has_value(); }));
    ASSERT_TRUE(helper.Call("set_helps", R"({"id":")" + *request + "\"}").value);

    // The notice arrives at once, but the gift waits for the comparison of the cloud save.
    ASSERT_TRUE(Step([&] { return Logged("AcceptLife"); }));
    Run(10, kStep);
    EXPECT_EQ(GameSave::inst->GetDataStr("Lifes", "{}"), "{}");
    Synchronise();
    ASSERT_TRUE(Step([&] { return GameSave::inst->GetDataStr("Lifes", "{}") != "{}"; }));
    const std::string gifts = GameSave::inst->GetDataStr("Lifes", "{}");
    EXPECT_NE(gifts.find(R"("player":")" + helper.id + R"(","playerName":"Bea")"), std::string::npos) << gifts;

    // The same notice again (pushed and then listed after a reconnect) pays nothing more.
    ServerNotice again;
    again.Code = 103;
    again.SenderId = helper.id;
    const auto start = gifts.find(R"("notice":")") + std::string(R"("notice":")").size();
    again.Id = gifts.substr(start, gifts.find('"', start) - start);
    game.ServerNotification(again);
    Run(10, kStep);
    EXPECT_EQ(GameSave::inst->GetDataStr("Lifes", "{}"), gifts);
    ASSERT_TRUE(Step([&] { return Logged("Notifications were removed."); }));
}

TEST_F(CloudSave, ASocialLoginLinksTheDeviceAccountRanksFriendsAndNeverLogsTheToken) {
    TestServer server;
    Start(server);
    Synchronise();
    const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    SocialStandIn::Config config;
    config.accountsFile = shipped / "data" / "social" / "accounts.yaml";
    config.artFolder = shipped / "art";
    config.dataFolder = root_;
    config.secret = kTestSocialSecret;
    SocialStandIn network(config, nullptr, engine_->clock());
    engine_->SetService<SocialNetwork>(&network);
    SocialManager& social = *engine_->scene().CreateObject("Social")->AddComponent<SocialManager>();
    // A friend who plays already, at level 17.
    Player ben(server, "ben-device");
    ASSERT_TRUE(AwaitEmpty(ben.client, [&](auto d, auto f) { ben.client.Link(StandInToken("100002"), d, f); }).value);
    ASSERT_TRUE(ben.Call("set_score", R"({"score":17})").value);

    social.Init();
    ASSERT_TRUE(Step([&] { return social.isInit; }));
    EXPECT_FALSE(social.isLoggin);

    social.Login();
    ASSERT_TRUE(Step([&] { return social.isLoggin; }));
    EXPECT_EQ(social.userId, "100001");
    EXPECT_TRUE(Logged("Link facebook: true"));
    EXPECT_EQ(prefs_.GetInt("FacebookLogin", 0), 1);
    EXPECT_FALSE(LoggedContaining("sst1."));
    ASSERT_TRUE(Step([&] { return social.Friends.has_value(); }));
    // Friends rank by their level on the player board; one without a game account keeps 0.
    ASSERT_TRUE(Step([&] { return social.dicFriend.contains("100002") && social.dicFriend["100002"].level == 17; }));
    EXPECT_EQ(social.dicFriend["100002"].serverId, ben.id);
    if (social.dicFriend.contains("100003")) EXPECT_EQ(social.dicFriend["100003"].level, 0);

    // Another device that logs in with the same social account reaches the same game account.
    Player phone(server, "phone-device");
    auto same = Await<RealtimeSession>(phone.client, [&](auto done, auto failed) {
        phone.client.Authenticate(RealtimeAuth::Social(StandInToken("100001")), done, failed);
    });
    ASSERT_TRUE(same.value.has_value());
    EXPECT_EQ(same.value->userId, GameServer::inst->userId);
    engine_->Destroy(&social.object());
    Frames(1);
}

TEST_F(CloudSave, AfterAnOfflineStartNothingUploadsUntilTheMapHasComparedTheAccount) {
    TestServer server;
    web_.online = false;
    Start(server, "Map", false);
    const auto begun = engine_->time().time;
    Synchronise();  // waits its 10 s for the connection, then goes on without a copy
    EXPECT_NEAR(engine_->time().time - begun, 10, 0.5);
    EXPECT_FALSE(PromptShown());

    web_.online = true;
    ASSERT_TRUE(Step([] { return GameServer::inst->isConnected; }));
    GameSave::inst->numMoney(4321);
    GameSave::inst->Save();
    EXPECT_TRUE(ParseMenager::inst->holdsUploads());
    EXPECT_TRUE(UploadsSettled());  // this account's copy was never read: nothing may overwrite it

    // The map compares the account once it can (it looks every 10 s), and only then the save goes up.
    ASSERT_TRUE(Step([&] { return !ParseMenager::inst->holdsUploads() && UploadsSettled(); }));
    ASSERT_TRUE(Step([&] { return ServerCopy().find("\"f_money\":4321") != std::string::npos; }));
}

}  // namespace
}  // namespace tartlet::testing
