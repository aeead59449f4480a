#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "platform/Settings.h"
#include "platform/social/SocialStandIn.h"
#include "protocol/SocialToken.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kSecret = "test-secret";
// Starts like a PNG but holds no real image, so it serves as long as GetPicture passes bytes
// through without decoding them. It has no zero byte, which would cut the view short.
constexpr std::string_view kPng = "\x89PNG\r\n\x1a\nrest of the picture";

// The tests depend on this order and these ids: 100001 is the account a login without a dialog
// takes, and the dialog lists 100002 second. A friendship is written once but holds both ways:
// 100001 is first in one pair and second in the other, and gets both 100003 and 100002 as friends,
// in the order of the pairs. 100004 has no last name and no friends.
constexpr const char* kAccounts = R"(
accounts:
  - {id: "100001", first_name: Ada, last_name: Baker, picture: avatars/ada}
  - {id: "100002", first_name: Анастасия, last_name: Кондратьева-Белозерская, picture: avatars/anastasia}
  - {id: "100003", first_name: Bartholomew-Maximilian, last_name: Featherstonehaugh, picture: avatars/ada}
  - {id: "100004", first_name: Loner, picture: avatars/ada}
friendships:
  - ["100001", "100003"]
  - ["100002", "100001"]
)";

/// Collects the answers of one kind; a test checks how many came, and when.
template <typename T>
struct Answers {
    std::vector<T> seen;
    // The returned function points at this object, so an Answers must stay in place and outlive
    // the Polls that may still deliver to it.
    std::function<void(const T&)> Sink() {
        return [this](const T& answer) { seen.push_back(answer); };
    }
};

class SocialStandInTest : public ::testing::Test {
protected:
    SocialStandInTest() {
        std::ofstream(folder / "accounts.yaml") << kAccounts;
        // The folders must exist before the picture is written, since an ofstream does not create
        // them. No file is written for avatars/anastasia, which the picture test counts on.
        fs::create_directories(folder / "art" / "avatars");
        std::ofstream(folder / "art" / "avatars" / "ada.png", std::ios::binary) << kPng;
        fs::create_directories(folder / "data");
    }

    std::unique_ptr<SocialStandIn> Make(std::string accountsFile = "accounts.yaml") {
        SocialStandIn::Config config;
        config.accountsFile = folder / accountsFile;
        config.artFolder = folder / "art";
        config.dataFolder = folder / "data";
        config.secret = kSecret;
        // The expiry check advances the clock by this same number, so the two must change
        // together.
        config.tokenLifetimeSeconds = 3600;
        return std::make_unique<SocialStandIn>(std::move(config), nullptr, clock);
    }

    /// A started stand-in, logged in as the default account when `login`.
    std::unique_ptr<SocialStandIn> Started(bool login) {
        auto social = Make();
        social->Init({});
        social->Poll();
        if (login) {
            // The callback is left empty, so a failed login here would first show in the checks of
            // the calling test. The first Poll below asks the dialog and the second finishes the
            // login.
            social->LogInWithReadPermissions({"public_profile", "user_friends"}, {});
            social->Poll();
            social->Poll();
        }
        return social;
    }

    // Runs one graph request to its end and returns the parsed answer. On failure it returns a
    // null Json, so the caller's comparison fails instead of the parser throwing.
    Json Graph(SocialStandIn& social, const std::string& path) {
        Answers<SocialGraphReply> replies;
        social.Graph(path, replies.Sink());
        EXPECT_TRUE(replies.seen.empty());
        social.Poll();
        EXPECT_EQ(replies.seen.size(), 1u);
        // EXPECT_EQ above does not stop the function, so this guards the access to the first
        // element.
        if (replies.seen.empty() || !replies.seen[0].ok()) return Json();
        return Json::parse(replies.seen[0].raw);
    }

    TempFolder folder;
    // Simulated time moves when a test advances it, so a token expires at an exact second however
    // slowly the test runs.
    Clock clock = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc));
};

// Missing data must not block start-up: Init still completes, and the lack of accounts appears as
// a refused login.
TEST_F(SocialStandInTest, InitCompletesOnceAndLaterAlsoWithoutItsData) {
    for (const char* file : {"accounts.yaml", "missing.yaml"}) {
        SCOPED_TRACE(file);
        auto social = Make(file);
        int calls = 0;
        social->Init([&] { ++calls; });
        // A second Init before the first has completed is legal, and one Poll answers both, hence
        // the count of 2.
        social->Init([&] { ++calls; });
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(social->IsInitialized());
        social->Poll();
        EXPECT_EQ(calls, 2) << "each Init gets its own callback";
        EXPECT_TRUE(social->IsInitialized());
        // Another Poll must not repeat callbacks that have already run.
        social->Poll();
        EXPECT_EQ(calls, 2);
    }
    auto broken = Make("missing.yaml");
    broken->Init({});
    broken->Poll();
    Answers<SocialResult> login;
    broken->LogInWithReadPermissions({"public_profile"}, login.Sink());
    broken->Poll();
    broken->Poll();
    ASSERT_EQ(login.seen.size(), 1u);
    EXPECT_FALSE(login.seen[0].ok()) << "no accounts, no login";
}

TEST_F(SocialStandInTest, HeadlessLoginGivesATokenTheServerCanTurnIntoTheId) {
    auto social = Started(false);
    Answers<SocialResult> login;
    // Of the three permissions asked for, the first two are granted and user_photos is declined.
    // The login succeeds all the same, and the declined one is listed in the raw result.
    social->LogInWithReadPermissions({"public_profile", "email", "user_photos"}, login.Sink());
    social->Poll();  // the dialog is asked
    EXPECT_TRUE(login.seen.empty());
    social->Poll();
    ASSERT_EQ(login.seen.size(), 1u);
    ASSERT_TRUE(login.seen[0].ok()) << login.seen[0].error;
    ASSERT_TRUE(social->IsLoggedIn());

    const auto token = social->AccessToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(token->userId, "100001");
    EXPECT_NE(token->text, "100001");
    EXPECT_EQ(token->permissions, (std::vector<std::string>{"public_profile", "email"}));
    // Verify takes the time as an argument, so it must come from the same simulated clock that
    // dated the token.
    const std::int64_t now = static_cast<std::int64_t>(clock.UnixSeconds());
    auto claims = SocialToken::Verify(token->text, kSecret, now);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->socialId, "100001");
    EXPECT_FALSE(SocialToken::Verify(token->text, "another-secret", now));
    EXPECT_EQ(login.seen[0].raw.find(token->text), std::string::npos) << "the raw result never holds the token";
    EXPECT_EQ(Json::parse(login.seen[0].raw)["declined_permissions"], Json::array({"user_photos"}));

    clock.Advance(3600);
    EXPECT_FALSE(social->IsLoggedIn()) << "the token has expired";
    EXPECT_FALSE(SocialToken::Verify(token->text, kSecret, static_cast<std::int64_t>(clock.UnixSeconds())));
}

TEST_F(SocialStandInTest, TheLoginIsRememberedAcrossARestartUntilLogOut) {
    std::string firstToken;
    {
        auto social = Started(true);
        firstToken = social->AccessToken().value().text;
    }
    auto restarted = Make();
    // The remembered login comes back through Init and Poll, not through the constructor.
    EXPECT_FALSE(restarted->IsLoggedIn());
    restarted->Init({});
    restarted->Poll();
    ASSERT_TRUE(restarted->IsLoggedIn());
    EXPECT_EQ(restarted->AccessToken()->userId, "100001");
    // The clock has not moved and the account is the same, so the two tokens differ by more than
    // id and expiry.
    EXPECT_NE(restarted->AccessToken()->text, firstToken) << "a fresh token each start; none is stored";
    std::ifstream memory(folder / "data" / SocialStandIn::kLoginFile);
    const std::string stored(std::istreambuf_iterator<char>(memory), {});
    EXPECT_EQ(stored.find(firstToken), std::string::npos);

    int dialogs = 0;
    // Counts the times the dialog is asked. It drops its answer object, so a dialog opened by
    // mistake would also end the login as cancelled.
    restarted->SetLoginDialog([&](const SocialLoginPrompt&, SocialLoginAnswer) { ++dialogs; });
    Answers<SocialResult> again;
    restarted->LogInWithReadPermissions({"public_profile"}, again.Sink());
    EXPECT_TRUE(again.seen.empty());
    restarted->Poll();
    ASSERT_EQ(again.seen.size(), 1u);
    EXPECT_TRUE(again.seen[0].ok());
    EXPECT_EQ(dialogs, 0) << "a login while logged in passes at once";

    restarted->LogOut();
    EXPECT_FALSE(restarted->IsLoggedIn());
    auto afterLogOut = Started(false);
    EXPECT_FALSE(afterLogOut->IsLoggedIn());
}

TEST_F(SocialStandInTest, TheDialogAcceptsCancelsOrFails) {
    // One row for each way a dialog can end. A cancelled login is not ok but is told apart from a
    // failure: an unknown account and a reported error leave `cancelled` false.
    const struct {
        const char* what;
        std::function<void(const SocialLoginAnswer&)> answer;
        bool ok, cancelled;
        std::string userId;
    } cases[] = {
        {"accept another account", [](const SocialLoginAnswer& a) { a.Accept("100002"); }, true, false, "100002"},
        {"cancel", [](const SocialLoginAnswer& a) { a.Cancel(); }, false, true, ""},
        {"fail", [](const SocialLoginAnswer& a) { a.Fail("network down"); }, false, false, ""},
        {"an unknown account", [](const SocialLoginAnswer& a) { a.Accept("999"); }, false, false, ""},
        {"dropped unanswered", [](const SocialLoginAnswer&) {}, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto social = Started(false);
        // Keeping a copy of the answer object holds the login open after the dialog function
        // returns, as a real dialog waiting for the player would.
        std::optional<SocialLoginAnswer> held;
        SocialLoginPrompt shown;
        social->SetLoginDialog([&](const SocialLoginPrompt& prompt, SocialLoginAnswer answer) {
            shown = prompt;
            held = answer;
        });
        Answers<SocialResult> login, second;
        social->LogInWithReadPermissions({"public_profile"}, login.Sink());
        // This second login starts while the first is unanswered. The Poll below opens the dialog
        // for the first and refuses the second in the same pass.
        social->LogInWithReadPermissions({"public_profile"}, second.Sink());
        social->Poll();
        ASSERT_TRUE(held);
        ASSERT_EQ(shown.accounts.size(), 4u);
        EXPECT_EQ(shown.accounts[1].name, "Анастасия Кондратьева-Белозерская");
        ASSERT_EQ(second.seen.size(), 1u);
        EXPECT_FALSE(second.seen[0].ok()) << "one login dialog at a time";

        c.answer(*held);
        // Releases the last copy. In the "dropped unanswered" row this is what ends the login, as
        // a cancel; in the other rows the answer was already given, and the release must not add
        // another.
        held.reset();
        EXPECT_TRUE(login.seen.empty());
        social->Poll();
        ASSERT_EQ(login.seen.size(), 1u);
        EXPECT_EQ(login.seen[0].ok(), c.ok);
        EXPECT_EQ(login.seen[0].cancelled, c.cancelled);
        EXPECT_EQ(social->IsLoggedIn(), c.ok);
        if (c.ok) EXPECT_EQ(social->AccessToken()->userId, c.userId);
        social->Poll();
        EXPECT_EQ(login.seen.size(), 1u);
        social->LogOut();  // so the next case starts logged out
    }
}

TEST_F(SocialStandInTest, GraphAnswersTheGamesPaths) {
    // Must be started before the logged-in one below: both use the same folder, and a login
    // remembered there would log this one in too.
    auto loggedOut = Started(false);
    Answers<SocialGraphReply> refused;
    loggedOut->Graph("/me?fields=id", refused.Sink());
    loggedOut->Poll();
    ASSERT_EQ(refused.seen.size(), 1u);
    EXPECT_FALSE(refused.seen[0].ok());

    auto social = Started(true);
    EXPECT_EQ(Graph(*social, "/me?fields=id"), (Json{{"id", "100001"}}));
    // Json is an ordered type here, so the order of the keys counts in the comparison as well as
    // their values.
    const Json ada = {{"id", "100001"},
                      {"first_name", "Ada"},
                      {"last_name", "Baker"},
                      {"picture", {{"data", {{"url", "standin-social://avatars/ada.png"}}}}}};
    EXPECT_EQ(Graph(*social, "/me"), ada);
    // Naming the four fields gives the same as naming none. The size asked of the picture does not
    // change its address, and the limit has no effect on a single account.
    EXPECT_EQ(Graph(*social, "/me?fields=id,first_name,last_name,picture.width(128).height(128)&limit=100"), ada);

    // The first comma arrives as %2C and the second as itself; both must separate fields. Without
    // `picture` in the list, the friends come without one.
    const Json friends = Graph(*social, "/me/friends?fields=id%2Cfirst_name,last_name&limit=100");
    ASSERT_EQ(friends["data"].size(), 2u);
    EXPECT_EQ(friends["data"][0],
              (Json{{"id", "100003"}, {"first_name", "Bartholomew-Maximilian"}, {"last_name", "Featherstonehaugh"}}));
    EXPECT_EQ(friends["data"][1]["last_name"], "Кондратьева-Белозерская");
    // The account has two friends, so a limit of 1 must cut the list.
    EXPECT_EQ(Graph(*social, "/me/friends?limit=1")["data"].size(), 1u);

    Answers<SocialGraphReply> unknown;
    // An unknown path still gets its one answer, as an error, so a caller is not left waiting.
    social->Graph("/someone/else", unknown.Sink());
    social->Poll();
    ASSERT_EQ(unknown.seen.size(), 1u);
    EXPECT_FALSE(unknown.seen[0].ok());
}

TEST_F(SocialStandInTest, PicturesComeAsPngBytesFromTheArtFolderOnly) {
    auto social = Started(true);
    // The scheme stands for the art folder, and pictures are served from its avatars part. From
    // there the row with `..` climbs two levels, out of art and into the data folder beside it.
    const struct {
        std::string url;
        bool ok;
    } cases[] = {
        {"standin-social://avatars/ada.png", true},
        {"standin-social://avatars/anastasia.png", false},  // no such file
        {"standin-social://avatars/../../data/x.png", false},
        {"standin-social://kit/button.png", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a.png", false},  // no web client in this test
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Answers<WebResponse> pictures;
        social->GetPicture(c.url, pictures.Sink());
        // Refusals too wait for Poll, so a caller can rely on the callback not running inside
        // GetPicture.
        EXPECT_TRUE(pictures.seen.empty());
        social->Poll();
        ASSERT_EQ(pictures.seen.size(), 1u);
        EXPECT_EQ(pictures.seen[0].ok(), c.ok) << pictures.seen[0].error;
        if (c.ok) EXPECT_EQ(pictures.seen[0].body, kPng);
    }
}

TEST_F(SocialStandInTest, RequestsSharesAndEventsAreOnlyRecorded) {
    auto social = Started(true);
    social->ActivateApp();
    Answers<SocialResult> request, invite, share;
    social->AppRequest({"Live sending massage", {"100003", "100002"}, 1, "LiveSend", "Live sending"}, request.Sink());
    social->AppInvite("https://apps.example.com/tartlet", "https://tartlet.example.com/share.png", invite.Sink());
    social->ShareLink({"https://apps.example.com/tartlet/", "Tartlet", "I won!", ""}, share.Sink());
    // The parameter is typed as a 32-bit integer and must come back from the record as the number
    // 5.
    social->LogAppEvent("rated", 5.0, {{"max_rating", std::int32_t{5}}});
    // One Poll delivers all three answers; ActivateApp and LogAppEvent take no callback.
    social->Poll();
    for (auto* answers : {&request, &invite, &share}) {
        ASSERT_EQ(answers->seen.size(), 1u);
        EXPECT_TRUE(answers->seen[0].ok());
    }
    EXPECT_EQ(Json::parse(request.seen[0].raw)["to"], Json::array({"100003", "100002"}));

    std::ifstream in(folder / "data" / SocialStandIn::kRecordFile);
    std::vector<Json> lines;
    // The record holds one JSON object per line, so it can be read line by line.
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    // Five calls give five lines in call order. The login made by Started is not among them.
    ASSERT_EQ(lines.size(), 5u);
    const char* calls[] = {"activateApp", "appRequest", "appInvite", "shareLink", "appEvent"};
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["call"], calls[i]);
    EXPECT_EQ(lines[1]["data"], "LiveSend");
    EXPECT_EQ(lines[4]["params"]["max_rating"], 5);

    // A known entry name returns true and an unknown one false. The record has been read by now,
    // so these calls cannot disturb the count above.
    EXPECT_TRUE(social->CallEntry("SAPIInit", "100001,https://example.com_x"));
    EXPECT_FALSE(social->CallEntry("DeleteEverything", ""));

    social->LogOut();
    Answers<SocialResult> refused;
    // Logged out, the request is refused, but still through the callback.
    social->AppRequest({}, refused.Sink());
    social->Poll();
    ASSERT_EQ(refused.seen.size(), 1u);
    EXPECT_FALSE(refused.seen[0].ok());
}

TEST(SocialNetwork, TheStandInIsOfferedOnlyWhenTheSettingSaysSo) {
    TempFolder folder;
    Clock clock;
    Settings settings;
    auto none = SocialNetwork::FromSettings(settings, folder.path(), folder.path(), nullptr, clock);
    EXPECT_EQ(dynamic_cast<SocialStandIn*>(none.get()), nullptr);
    int inits = 0;
    none->Init([&] { ++inits; });
    none->Poll();
    EXPECT_EQ(inits, 1) << "start-up must not hang without a network";
    Answers<SocialResult> login;
    none->LogInWithReadPermissions({"public_profile"}, login.Sink());
    none->Poll();
    ASSERT_EQ(login.seen.size(), 1u);
    // Init succeeds without a network while a login fails, so the game can start and still learn
    // that social features are absent.
    EXPECT_FALSE(login.seen[0].ok());

    settings.Set("social.standIn", "true");
    // The temporary network lives until the end of this statement, long enough for the comparison
    // with null.
    EXPECT_NE(dynamic_cast<SocialStandIn*>(
                  SocialNetwork::FromSettings(settings, folder.path(), folder.path(), nullptr, clock).get()),
              nullptr);
}

TEST(SocialAccounts, TheShippedAccountsLoadAndHaveTheirPictures) {
    // Finds the assets from the running program, through Linux's /proc: a binary at
    // /build/bin/tests gives /build/assets. Moving the binary to another depth breaks this test.
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string error;
    auto accounts = SocialAccounts::Load(assets / "data/social/accounts.yaml", error);
    ASSERT_TRUE(accounts) << error;
    EXPECT_GE(accounts->all().size(), 4u);
    for (const SocialAccount& account : accounts->all()) {
        SCOPED_TRACE(account.id);
        // Accounts name a picture without its extension, relative to the art folder; `.png` is
        // added here.
        EXPECT_TRUE(fs::exists(assets / "art" / (account.picture + ".png")));
    }
}

TEST(SocialAccounts, RefusesBadData) {
    // Rows name the rule they break. Ids may not hold a dot because a dot separates the parts of a
    // login token.
    const struct {
        const char* what;
        const char* yaml;
    } cases[] = {
        {"a repeated id",
         "accounts: [{id: a, first_name: A, picture: avatars/a}, {id: a, first_name: B, picture: "
         "avatars/b}]"},
        {"an id with a dot", "accounts: [{id: a.b, first_name: A, picture: avatars/a}]"},
        {"a picture outside avatars", "accounts: [{id: a, first_name: A, picture: ../secret}]"},
        {"no first name", "accounts: [{id: a, picture: avatars/a}]"},
        {"an unknown field", "accounts: [{id: a, first_name: A, picture: avatars/a, password: x}]"},
        {"a friend nobody knows", "accounts: [{id: a, first_name: A, picture: avatars/a}]\nfriendships: [[a, z]]"},
        {"a friend of oneself", "accounts: [{id: a, first_name: A, picture: avatars/a}]\nfriendships: [[a, a]]"},
        {"not YAML", "accounts: [{id: a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SocialAccounts::Parse(c.yaml, error));
        // A refusal must also explain itself, since the error text is all a caller gets.
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
