// A script's private server: the app is pointed at it and reaches it, its clock follows the
// game's, and it can go away and come back on the same port.
#include "DriveFixture.h"

#include "app/drive/ServerPeer.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

namespace tartlet::drive::testing {
namespace {

using PrivateServer = DriveTest;

std::int64_t AppMs(Driver& driver) {
    return static_cast<std::int64_t>(std::llround(driver.app().engine().clock().UnixSeconds() * 1000));
}

/// GETs the web root through the app's own client and settings; the answer, or the error.
std::string AskRoot(Driver& driver) {
    WebClient& web = *driver.app().engine().Service<WebClient>();
    std::optional<WebResponse> answer;
    web.Get(driver.app().settings().GetString("web.host"), [&](const WebResponse& response) { answer = response; });
    EXPECT_TRUE(driver.WaitUntil([&] { return answer.has_value(); }, 10));
    if (!answer) return "no answer";
    return answer->ok() ? answer->body : "error: " + answer->error;
}

TEST_F(PrivateServer, TheAppReachesItAndItsClockFollowsTheGame) {
    ASSERT_TRUE(Run("server start\n")) << errors_.str();
    auto* server = dynamic_cast<ServerPeer*>(driver_->FindPeer(ServerPeer::kName));
    ASSERT_TRUE(server);
    EXPECT_EQ(driver_->app().settings().GetString("gameServer.port"), std::to_string(server->port()));
    EXPECT_EQ(AskRoot(*driver_), "US");  // the server's country answer, over verified TLS

    ASSERT_TRUE(Run("wait 1.5\nclock +1d\n")) << errors_.str();
    EXPECT_EQ(server->nowMs(), AppMs(*driver_));

    const std::uint16_t port = server->port();
    ASSERT_TRUE(Run("server stop\n")) << errors_.str();
    EXPECT_NE(AskRoot(*driver_).find("error"), std::string::npos);
    ASSERT_TRUE(Run("wait 1\nserver start\n")) << errors_.str();
    EXPECT_EQ(server->port(), port);
    EXPECT_EQ(server->nowMs(), AppMs(*driver_));
    EXPECT_EQ(AskRoot(*driver_), "US");

    EXPECT_FALSE(Run("server start\n"));
    EXPECT_NE(errors_.str().find("the server is running already"), std::string::npos) << errors_.str();
}

}  // namespace
}  // namespace tartlet::drive::testing
