/*
 * Drives the rating panel, the friends' list, the login button and the tournament board in a small
 * scene, and checks the medal and countdown helpers on their own. The fixture writes the row
 * templates and data the scene names, then loads it with both panels inactive; a test switches one
 * on when its conditions are ready. Other players are real clients of the loopback server, so
 * their scores reach the game through its own requests. Replies are awaited by stepping frames.
 * The stored top list links the server side to the drawn rows: one test reads what was written
 * there, another fills it by hand and draws without a server.
 */
#include "OnlineFixture.h"
#include "engine/ui/Text.h"
#include "online/SocialManager.h"
#include "online/ui/ProfileLogin.h"
#include "online/ui/RatingRows.h"
#include "online/ui/TournamentWidgets.h"
#include "online/ui/UIRatingPanel.h"
#include "online/ui/UIStarTournament.h"

#include <nlohmann/json.hpp>

namespace tartlet::testing {
namespace {

using Json = nlohmann::ordered_json;

// The component's fields give the names of the child objects whose Text they fill, so renaming a
// child means changing the field too. Rows() reads the same four texts back.
constexpr const char* kRowTemplate = R"(name: Row
Rect: {}
UIRatingPlayerItem: {playerNameText: Name, plyerClanText: Clan, playerScoresText: Score, count: Place}
children:
  - {name: Name, Rect: {}, Text: {text: ""}}
  - {name: Clan, Rect: {}, Text: {text: ""}}
  - {name: Score, Rect: {}, Text: {text: ""}}
  - {name: Place, Rect: {}, Text: {text: ""}}
)";

// The Own child starts inactive. Rewards names the data file that the RatingTest constructor
// writes under data/online.
constexpr const char* kTournamentRowTemplate = R"(name: Row
Rect: {}
UIStarTournamentPlayerItem: {playerNameText: Name, plyerClanText: Clan, playerScoresText: Score, count: Place,
                             localPlayerBG: Own, Rewards: online/TournamentRewards}
children:
  - {name: Own, active: false, Rect: {}}
  - {name: Name, Rect: {}, Text: {text: ""}}
  - {name: Clan, Rect: {}, Text: {text: ""}}
  - {name: Score, Rect: {}, Text: {text: ""}}
  - {name: Place, Rect: {}, Text: {text: ""}}
)";

// Each list has a content object and, inside it, a Rows object that takes the rows. The status
// text is a sibling of Rows, so it is not counted among them. Players and groups share one row
// template.
constexpr const char* kRatingScene = R"(objects:
  - name: Canvas
    Rect: {}
    children:
      - name: Rating
        active: false
        Rect: {}
        UIRatingPanel: {isModal: false, playersPref: Row, groupPref: Row, playerContent: Players, groupsContent: Groups,
                        friendContent: Friends, playerContext: Players/Rows, groupsContext: Groups/Rows,
                        friendContext: Friends/Rows, playersStatus: Players/Status}
        children:
          - {name: Players, Rect: {}, children: [{name: Rows, Rect: {}}, {name: Status, Rect: {}, Text: {text: ""}}]}
          - {name: Groups, active: false, Rect: {}, children: [{name: Rows, Rect: {}}]}
          - {name: Friends, active: false, Rect: {}, children: [{name: Rows, Rect: {}}]}
      - name: Board
        active: false
        Rect: {}
        UIStarTournament: {isModal: false, playersPref: TournamentRow, playerContext: List/Rows,
                           Rewards: online/TournamentRewards}
        children:
          - {name: List, Rect: {}, children: [{name: Rows, Rect: {}}]}
      - {name: Social, SocialManager: {}}
      - {name: Login, SocialOpenController: {}}
)";

/// Another player on the same server: registered, named, with a score on the player board.
struct Rival {
    // Waits for the server's answer to the naming, so the name is stored before a rating request
    // can read it. A failure shows here and not later as an empty name in a row.
    Rival(TestServer& server, const std::string& device, const std::string& name) : player(server, device) {
        auto named = AwaitEmpty(player.client,
                                [&](auto done, auto failed) { player.client.UpdateSelf(name, "en", done, failed); });
        EXPECT_TRUE(named.value.has_value());
    }
    // Score and Stars send the same JSON field, "score", but to different server functions:
    // set_score feeds the player board and set_t_stars the tournament.
    void Score(int level) { EXPECT_TRUE(player.Call("set_score", R"({"score":)" + std::to_string(level) + "}").value); }
    void Stars(int stars) {
        EXPECT_TRUE(player.Call("set_t_stars", R"({"score":)" + std::to_string(stars) + "}").value);
    }
    Player player;
};

class RatingTest : public OnlineTest {
protected:
    // The base constructor has already set up the services and loaded an empty scene. The files
    // come before LoadScene because the rating scene refers to them by name.
    RatingTest() {
        Write("templates/Row.yaml", kRowTemplate);
        Write("templates/TournamentRow.yaml", kTournamentRowTemplate);
        Write("data/online/Emblems.yaml", "sprites: []\n");
        Write("data/online/TournamentRewards.yaml", "Rewards:\n" + Rewards());
        LoadScene("Rating", kRatingScene);
    }

    static std::string Rewards() {
        std::string rows;
        // One reward for each paid place, alternating in kind and growing in amount: place 0 gives
        // IsMoney true and Amount 10, place 1 gives false and 20.
        for (int place = 0; place < TournamentRewards::kPaidPlaces; ++place)
            rows += "  - {Icon: none, IsMoney: " + std::string(place % 2 ? "false" : "true") +
                    ", Item: Super, Amount: " + std::to_string((place + 1) * 10) + "}\n";
        return rows;
    }

    // The address is set before the component exists, since the component starts connecting by
    // itself. A timeout is recorded as a failure, but the test still gets its reference and goes
    // on.
    GameServer& Connected(TestServer& server) {
        PointAt(server);
        GameServer& game = AddGameServer();
        EXPECT_TRUE(Step([&] { return game.isConnected; }));
        return game;
    }

    UIRatingPanel& Rating() {
        Find("Canvas/Rating")->SetActive(true);
        return *Find("Canvas/Rating")->GetComponent<UIRatingPanel>();
    }

    /// The texts of the rows under a container, one "name|group|score|place" a row.
    std::vector<std::string> Rows(const std::string& path) {
        std::vector<std::string> rows;
        for (const auto& child : Find(path)->children()) {
            // A row marked for destruction can still be listed under its parent, and counting it
            // would show old and new rows together after a redraw.
            if (child->isDestroying()) continue;
            auto* item = child->GetComponent<UIRatingPlayerItem>();
            if (!item) continue;
            rows.push_back(item->playerNameText->text() + "|" + item->plyerClanText->text() + "|" +
                           item->playerScoresText->text() + "|" + item->count->text());
        }
        return rows;
    }
};

TEST_F(RatingTest, TopPlayersAreWrittenOnceEveryNameAndGroupAnsweredAlsoWithoutGroups) {
    TestServer server;
    Rival ada(server, "device-ada", "Ада Кондратьева-Белозерская");
    Rival ben(server, "device-ben", "Ben");
    Rival cleo(server, "device-cleo", "Cleo");
    ada.Score(30);
    ben.Score(20);
    cleo.Score(10);
    GameServer& game = Connected(server);
    UIRatingPanel& rating = Rating();

    // Nobody has a group: the group reply is "{}", and the names still reach the cache.
    rating.Button1Click(true);
    ASSERT_TRUE(Step([&] { return prefs_.Has(UIRatingPanel::kTopPlayers); }));
    Json written = Json::parse(prefs_.GetString(UIRatingPanel::kTopPlayers, ""));
    ASSERT_EQ(written.size(), 3u);
    // The exact text can be compared because ordered_json keeps the keys in their written order;
    // the plain json type would sort playerNameText first. It also shows that a player without a
    // group gets no group key at all, not an empty one.
    EXPECT_EQ(written[0].dump(), R"({"playerScoresText":"30","playerNameText":"Ада Кондратьева-Белозерская"})");
    EXPECT_EQ(written[2].dump(), R"({"playerScoresText":"10","playerNameText":"Cleo"})");
    Frames(1);
    EXPECT_EQ(Rows("Canvas/Rating/Players/Rows"),
              (std::vector<std::string>{"Ада Кондратьева-Белозерская||30|1", "Ben||20|2", "Cleo||10|3"}));

    // Only the second has a group, already in the group cache: the write waits for the names too.
    const std::string tarts = ben.player.MakeGroup("Tarts");
    game.cacheGroups[tarts] = {tarts, "Tarts", "3"};
    // Without cached users the names have to be asked for again. The key is deleted so that Has
    // turns true only for a new write; otherwise Step would return at once with the first list.
    game.cacheUsers.clear();
    prefs_.Delete(UIRatingPanel::kTopPlayers);
    rating.Button1Click(true);
    ASSERT_TRUE(Step([&] { return prefs_.Has(UIRatingPanel::kTopPlayers); }));
    written = Json::parse(prefs_.GetString(UIRatingPanel::kTopPlayers, ""));
    ASSERT_EQ(written.size(), 3u);
    EXPECT_TRUE(written[0].contains("playerNameText"));
    EXPECT_FALSE(written[0].contains("plyerClanText"));
    EXPECT_EQ(written[1].value("playerNameText", ""), "Ben");
    EXPECT_EQ(written[1].value("plyerClanText", ""), "Tarts");
    EXPECT_EQ(written[1].value("groupIcon", ""), "3");
    EXPECT_TRUE(written[2].contains("playerNameText"));
}

TEST_F(RatingTest, OfflineTheCacheIsDrawnAndTheStatusSaysSo) {
    // The second entry has neither name nor group, so its row must show empty texts and still take
    // place 2. The icon "99" matches nothing in the empty emblem list, and the row is drawn all
    // the same.
    prefs_.SetString(UIRatingPanel::kTopPlayers,
                     R"([{"playerScoresText":"7","playerNameText":"Олег","plyerClanText":"Пирожки","groupIcon":"99"},)"
                     R"({"playerScoresText":"5"}])");
    UIRatingPanel& rating = Rating();
    rating.UpdateStatePlayers();
    rating.Button1Click(true);  // no server: nothing asked, the cache stays
    Frames(1);
    EXPECT_EQ(Rows("Canvas/Rating/Players/Rows"), (std::vector<std::string>{"Олег|Пирожки|7|1", "||5|2"}));
    EXPECT_FALSE(Find("Canvas/Rating/Players/Status")->activeSelf());

    prefs_.Delete(UIRatingPanel::kTopPlayers);
    // With the key gone there is nothing to draw, so the status object, inactive while rows were
    // shown, now comes on with the offline term.
    rating.UpdateStatePlayers();
    Frames(1);
    EXPECT_TRUE(Logged("TopPlayers is clear"));
    EXPECT_TRUE(Find("Canvas/Rating/Players/Status")->activeSelf());
    EXPECT_EQ(Find("Canvas/Rating/Players/Status")->GetComponent<Text>()->term(), "RatingOffline");
}

TEST_F(RatingTest, FriendsRankByLevelAndThePlayerJoinsOnceWithoutAProfile) {
    // The level is stored before the list is opened, because the own entry takes it when it joins
    // the friends.
    Exp::PlayerData::Set("currentLevel", 20);
    UIRatingPanel& rating = Rating();
    SocialManager& social = *Find("Canvas/Social")->GetComponent<SocialManager>();
    social.isLoggin = true;
    social.userId = "me";
    for (const auto& [id, name, level] : {std::tuple{"a", "A", 12}, {"b", "B", 30}, {"c", "C", 12}}) {
        social.dicFriend[id].name = name;
        social.dicFriend[id].level = level;
    }
    rating.Button3Click(true);
    Frames(1);
    // The own entry came without a social profile: no crash, the stored level, no name to read.
    EXPECT_EQ(Rows("Canvas/Rating/Friends/Rows"),
              (std::vector<std::string>{"B||30|1", "||20|2", "A||12|3", "C||12|4"}));

    Exp::PlayerData::Set("currentLevel", 40);  // later progress does not move the own entry
    rating.Button3Click(false);
    rating.DeactiveAllContent();
    rating.Button3Click(true);
    Frames(1);
    // Had the entry taken the new level 40, it would stand above B's 30 at index 0. Finding it at
    // index 1 with 20 shows that the first entry was kept and not added again.
    EXPECT_EQ(Rows("Canvas/Rating/Friends/Rows")[1], "||20|2");
}

TEST_F(RatingTest, LoginButtonRunsOneWaitAndReportsTheLoginOnce) {
    SocialManager& social = *Find("Canvas/Social")->GetComponent<SocialManager>();
    SocialOpenController& button = *Find("Canvas/Login")->GetComponent<SocialOpenController>();
    // asked counts the requests to log in and done the reports of a finished login, so a repeated
    // wait and a repeated report show up separately.
    int asked = 0, done = 0;
    button.loginAction.Add([&] { ++asked; });
    button.onLoginAction.Add([&] { ++done; });

    social.isLoggin = true;  // already logged in: reported at once, the layer untouched
    button.Click();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(asked, 0);

    social.isLoggin = false;
    button.Click();
    button.Click();  // restarts the wait: one login asked for
    Frames(3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(done, 1);
    // Setting the flag plays the part of a login that succeeds while the button is waiting. The
    // second batch of frames below shows that the wait has ended and neither counter moves again.
    social.isLoggin = true;
    Frames(12);  // the login, then 0.1 s
    EXPECT_EQ(done, 2);
    Frames(12);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(done, 2);
}

// Places count from 1 and the list from 0, so place 1 reads the first entry and bronze the third.
// Place 4 gives an empty reference even with the list complete.
TEST(RatingRowsTest, PlacesNumberTheRowsAndOnlyTheFirstThreeTakeMedals) {
    SpriteInfo gold, silver, bronze;
    MedalData medals;
    medals.sprites = {{"gold", &gold}, {"silver", &silver}, {"bronze", &bronze}};
    EXPECT_EQ(medals.ForPlace(1).name, "gold");
    EXPECT_EQ(medals.GetBronze().name, "bronze");
    EXPECT_FALSE(medals.ForPlace(4));
    medals.sprites.resize(1);
    EXPECT_FALSE(medals.GetSilver());  // a short list gives none, never a crash
}

TEST(TournamentWidgetsTest, ClockAndDialReadTheCountdown) {
    struct Case {
        int seconds;
        const char* text;
        float fill;
        float angle;
    };
    // The text is hours, minutes and seconds: 3725 is 1 h, 2 min and 5 s. Hours do not wrap, so
    // 360000 gives "100". The fill is the seconds over 4320, held between 0 and 1: 2160 gives 0.5,
    // 360000 stops at 1, and -1 counts as nothing left.
    const Case cases[] = {{3725, "01:02:05", 3725 / 4320.0f, 60},
                          {360000, "100:00:00", 1, 0},
                          {2160, "00:36:00", 0.5f, 0},
                          {90, "00:01:30", 90 / 4320.0f, 360},
                          {-1, "00:00:00", 0, 0}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(TournamentClockText(row.seconds), row.text);
        EXPECT_FLOAT_EQ(TournamentDialFill(row.seconds), row.fill);
        EXPECT_FLOAT_EQ(TournamentDialAngle(row.seconds), row.angle);
    }
}

class TournamentBoardTest : public RatingTest {
protected:
    // The event and reward lengths from Cycle() in milliseconds, 4,200,000, with a pause of zero.
    // The two must change together, or the times computed from this land in another phase.
    static constexpr std::int64_t kCycleMs = (3600 + 600) * 1000;
    static std::map<std::string, std::string> Cycle() {
        return {{"t_pause_s", "0"}, {"t_event_s", "3600"}, {"t_reward_s", "600"}, {"t_origin_s", "0"}};
    }
    UIStarTournament& Board() {
        Find("Canvas/Board")->SetActive(true);
        return *Find("Canvas/Board")->GetComponent<UIStarTournament>();
    }
    // Asks for the phase and steps frames until the reply is in. The assertion leaves only this
    // helper, so callers check the status themselves before relying on it.
    void Status(GameServer& game) {
        bool answered = false;
        game.GetTournamentStatus([&] { answered = true; });
        ASSERT_TRUE(Step([&] { return answered; }));
    }
    int LiveRows() {
        int rows = 0;
        for (const auto& child : Find("Canvas/Board/List/Rows")->children()) rows += child->isDestroying() ? 0 : 1;
        return rows;
    }
};

TEST_F(TournamentBoardTest, ReopeningBeforeTheReplyKeepsOneBoardAndTheClaimWaitsForTheOwnRow) {
    TestServer server(Cycle());
    // With the origin at 0, a whole number of cycles lands exactly on the start of an event, and
    // 100 s later is well inside its 3600 s. The clock is set before Ada's stars are sent, so they
    // count for this tournament.
    const std::int64_t start = 1'000'000 * kCycleMs + 100'000;  // 100 s into a tournament
    server.Clock().Set(start);
    Rival ada(server, "device-ada", "Ada");
    ada.Stars(3);
    GameServer& game = Connected(server);
    EXPECT_TRUE(game.realtime());
    bool sent = false;
    // One star against Ada's three puts the player second. The reply is awaited so that the score
    // is on the server before the board asks for it.
    game.CallFunction("set_t_stars", R"({"score":1})", [&](const std::string&) { sent = true; });
    ASSERT_TRUE(Step([&] { return sent; }));
    Status(game);
    ASSERT_EQ(game.tournamentStatus, TStatus::Event);

    UIStarTournament& board = Board();
    board.Show();
    board.Hide();
    board.Show();  // the first showing's reply is dropped
    ASSERT_TRUE(Step([&] { return board.localPlayer() != nullptr; }));
    // The extra frames give a late reply to the first showing time to add its rows. Two players
    // must still make two rows, not four.
    Run(30, kStep);
    EXPECT_EQ(LiveRows(), 2);
    // The number counts from 0 and the text from 1, so second place reads as 1 and "2".
    EXPECT_EQ(TournamentOwnPlace::Get().LocalPlayerPositionInt, 1);
    EXPECT_EQ(TournamentOwnPlace::Get().LocalPlayerPosition, "2");

    // Into the reward phase: a board showing without the reply yet must not claim place 1 early.
    server.Clock().Set(start + 3600'000);
    game.starTournamentPosition = 1;
    Status(game);
    ASSERT_EQ(game.tournamentStatus, TStatus::Reward);
    ASSERT_TRUE(game.canGetReward);
    board.Show();
    // No frame runs between Show and this click, so the new showing cannot have its own row yet.
    // The claim is refused and canGetReward stays true, which leaves the reward for the click
    // below, once the row is there.
    board.ReceiveButtonClicked();
    EXPECT_TRUE(Logged("Tournament claim ignored: the own row has not shown yet"));
    EXPECT_TRUE(game.canGetReward);
    ASSERT_TRUE(Step([&] { return board.localPlayer() != nullptr; }));
    board.ReceiveButtonClicked();
    ASSERT_TRUE(Step([&] { return !game.canGetReward; }));
    EXPECT_TRUE(Logged("SetTournamentStarsReward 1"));
}

}  // namespace
}  // namespace tartlet::testing
