/*
 * Calls the web request handler directly, with no socket, and checks the status and body it
 * returns. The fixture builds a small data folder with public files under web and a private one
 * beside it, and the tests then ask for files, uploads, balance sheets and social data. Settings
 * and the social directory are shared by the requests of one test, so a test can change a setting
 * between two requests and see the answer change.
 */
#include "ServerFixture.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"
#include "server/WebEndpoints.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tartlet::server;
using tartlet::SocialToken;
using tartlet::testing::kTestSocialSecret;
using tartlet::testing::StandInToken;

namespace {

class Web : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tartlet-web-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "web/tolv/abs1/Linux");
        std::filesystem::create_directories(dir / "web/vantor");
        Write(dir / "web/tolv/abs1/Linux/Linux", "manifest");
        Write(dir / "web/vantor/11.01level.txt", "<xml version=\"11.01\"/>");
        // Lies in the data folder but outside web, as bait for the path tests.
        Write(dir / "secret.txt", "do not serve");
        settings.dataDir = dir;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Builds a new WebEndpoints for each request from the fixture's current settings.
    HttpAnswer Get(const std::string& target) { return WebEndpoints(settings, social).Handle({"GET", target, "", ""}); }

    std::filesystem::path dir;
    ServerSettings settings;
    // Uses the same secret that StandInToken signs with by default, so those tokens verify here.
    SocialDirectory social{true, "none.json", kTestSocialSecret};
};

}  // namespace

TEST_F(Web, CountryVersionBundlesAndCatalogue) {
    EXPECT_EQ(Get("/").body, "US");  // two capitals, no newline
    settings.Set("content_version", "12");
    EXPECT_EQ(Get("/tolv/abs1/version.php").body, "12");
    EXPECT_EQ(Get("/tolv/abs1/Linux/Linux").body, "manifest");
    // The query is not part of the file name: "?u=123" is ignored in the lookup.
    EXPECT_EQ(Get("/vantor/11.01level.txt?u=123").body, "<xml version=\"11.01\"/>");
    auto missing = Get("/vantor/12.00level.txt?u=5");
    EXPECT_EQ(missing.status, 404);
    EXPECT_NE(missing.body.find("Not Found"), std::string::npos);  // what the game looks for
}

// Covers plain and percent-encoded parent steps (%2e is a dot, %2f a slash), a path that turns
// absolute after the prefix, a folder instead of a file, and a file outside the public folders.
// The body is checked too, as a 404 status alone would not show that the text stayed private.
TEST_F(Web, NoPathLeavesItsFolder) {
    for (const char* target :
         {"/tolv/abs1/../../secret.txt", "/tolv/abs1/%2e%2e/%2e%2e/secret.txt", "/tolv/abs1//etc/passwd",
          "/tolv/abs1/Linux/", "/vantor/..%2fsecret.txt", "/vantor/../secret.txt", "/secret.txt"}) {
        auto answer = Get(target);
        EXPECT_EQ(answer.status, 404) << target;
        EXPECT_EQ(answer.body.find("do not serve"), std::string::npos) << target;
    }
}

TEST_F(Web, UploadsGoToTheInboxUnderTheServersNameAndAreNotServed) {
    WebEndpoints web(settings, social);
    auto form = web.Handle(
        {"POST", "/vantor/mail.php", "application/x-www-form-urlencoded", "ver=11.01&mail=a%40b.c&data=PHhtbC8%2B"});
    EXPECT_EQ(form.status, 200);
    // The mail field looks like a path. It has to end up as plain text inside the stored file and
    // have no say in where that file goes.
    const std::string multipart =
        "--XX\r\nContent-Disposition: form-data; name=\"ver\"\r\n\r\n11.01\r\n"
        "--XX\r\nContent-Disposition: form-data; name=\"mail\"\r\n\r\n../../evil\r\n"
        "--XX\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\nQUJD\r\n--XX--\r\n";
    EXPECT_EQ(web.Handle({"POST", "/vantor/mail.php", "multipart/form-data; boundary=XX", multipart}).status, 200);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "inbox")) {
        std::ifstream in(entry.path());
        kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_EQ(kept.size(), 2u);
    // Directory order is unspecified, so the texts are sorted to give the indexes below a fixed
    // meaning: the form upload first, the multipart one second.
    std::sort(kept.begin(), kept.end());
    EXPECT_NE(kept[0].find(R"("data":"PHhtbC8+")"), std::string::npos);
    EXPECT_NE(kept[0].find(R"("mail":"a@b.c")"), std::string::npos);
    EXPECT_NE(kept[1].find(R"("mail":"../../evil")"), std::string::npos);
    // Lacks the ver and data fields. It comes after the count, so it can't disturb the two files
    // expected above.
    EXPECT_EQ(web.Handle({"POST", "/vantor/mail.php", "application/x-www-form-urlencoded", "mail=x"}).status, 400);
    EXPECT_EQ(Get("/vantor/inbox").status, 404);
}

// With no password set, the sheets answer 404 even to a request that carries one. Once it is set,
// a wrong password gets a quoted JSON string as its body, and an unknown sheet is a 404 despite
// the right password.
TEST_F(Web, BalanceSheetsNeedTheirPassword) {
    Write(dir / "sheets.json", R"({"Config":[{"key":"start_money","value":"800"}]})");
    const std::string ask = "/sheets?ssid=s1&sheet=Config&pass=pw&action=GetData";
    EXPECT_EQ(Get(ask).status, 404);  // off until a password is set
    settings.Set("sheets_password", "pw");
    EXPECT_EQ(Get(ask).body, R"([{"key":"start_money","value":"800"}])");
    EXPECT_EQ(Get("/sheets?ssid=s1&sheet=Config&pass=no&action=GetData").body, "\"Incorrect Password.\"");
    EXPECT_EQ(Get("/sheets?ssid=s1&sheet=Nope&pass=pw&action=GetData").status, 404);
}

// The token alone says who "me" is: one made for 100002 gets that id back, and 100001 among the
// friends.
TEST_F(Web, SocialStandInGraph) {
    const std::string token = StandInToken("100002");
    EXPECT_EQ(Get("/social/graph/me?fields=id&access_token=" + token).body, R"({"id":"100002"})");
    auto friends = Get("/social/graph/me/friends?fields=id,first_name&access_token=" + token).body;
    EXPECT_NE(friends.find(R"("id":"100001")"), std::string::npos);
    // Forged, unsigned, signed with another secret, or expired: all refused.
    for (const std::string& refused :
         {std::string("forged"), std::string("standin:100002"), StandInToken("100002", "another-secret"),
          SocialToken::Make("100002", 1, kTestSocialSecret)}) {
        EXPECT_EQ(Get("/social/graph/me?access_token=" + refused).status, 401) << refused;
    }
    // Switched off, the directory answers 404 even to a valid token, as if the address did not
    // exist; a refused token on an active one gets 401.
    SocialDirectory off{false, "none.json", kTestSocialSecret};
    EXPECT_EQ(WebEndpoints(settings, off).Handle({"GET", "/social/graph/me?access_token=" + token, "", ""}).status,
              404);
    // A directory without a secret verifies nothing.
    SocialDirectory unsigned_{true, "none.json"};
    EXPECT_EQ(
        WebEndpoints(settings, unsigned_).Handle({"GET", "/social/graph/me?access_token=" + token, "", ""}).status,
        401);
}
