// The game logic fed frames directly, with recording outboxes: every malformed frame gets an
// answer on its own connection and nothing on another.
#include "server/Database.h"
#include "server/GameService.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tartlet::server;

namespace {

// Stands in for a network connection: keeps the frames sent to it in order and notes a close, so a
// test can count exactly what one connection received.
struct Recorder : Outbox {
    void Send(std::string frame) override { frames.push_back(std::move(frame)); }
    void Close(std::string_view) override { closed = true; }
    std::vector<std::string> frames;
    bool closed = false;
};

class Service : public ::testing::Test {
protected:
    // Opens connection 1 on `bad` and connection 2 on `good`. The process id in the path keeps
    // parallel runs apart, and the folder is emptied first in case an earlier run left a database
    // there.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tartlet-service-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        settings.dataDir = dir;
        db = std::make_unique<Database>(dir / "state.db");
        service = std::make_unique<GameService>(settings, *db, clock, social);
        service->Open(1, bad);
        service->Open(2, good);
    }
    void TearDown() override {
        // The service was built on a reference to the database, so it goes first; the database is
        // closed before its folder is deleted.
        service.reset();
        db.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    ServerSettings settings;
    ServerClock clock;
    SocialDirectory social{false, ""};
    std::unique_ptr<Database> db;
    std::unique_ptr<GameService> service;
    std::shared_ptr<Recorder> bad = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> good = std::make_shared<Recorder>();
};

}  // namespace

TEST_F(Service, MalformedFramesAreAnsweredAndHarmNoOne) {
    struct Case {
        const char* frame;
        const char* expected;  // text the answer holds
    };
    // Kept in a named string because the case table stores only its c_str() pointer. The JSON is
    // well formed, so the 600-character id is the only thing wrong with it.
    const std::string longId =
        R"({"id":13,"type":"register","payload":{"device_id":")" + std::string(600, 'x') + "\"}}";
    // The order counts: the request without a session needs connection 1 to have none, so the one
    // valid register comes last. It also creates device "d" for the check after the loop.
    const std::vector<Case> cases = {
        {"", R"("code":2)"},
        {"{", R"("code":2)"},
        {"[1,2]", R"("code":2)"},
        {R"({"id":5})", R"("code":2)"},  // an answer shape sent as a request
        {R"({"id":6,"type":"no.such"})", R"("code":3)"},
        {R"({"id":7,"type":"users.self"})", R"("code":7)"},  // no session yet
        {R"({"id":8,"type":"authenticate","payload":[1]})", R"("code":2)"},
        {R"({"id":9,"type":"authenticate","payload":{"device_id":5}})", R"("code":2)"},
        {R"({"id":10,"type":"connect","payload":{"token":"a.b.c"}})", R"("code":5)"},
        {longId.c_str(), R"("code":11)"},
        {R"({"id":11,"type":"register","payload":{"device_id":"d"}})", R"("token")"},
    };
    for (const auto& c : cases) {
        // Clearing first also drops the frame that Open() sent, so the count of 1 below means
        // exactly one answer per case. `good` is not cleared, which is why its clock frame is
        // still counted later.
        bad->frames.clear();
        service->Handle(1, c.frame);
        ASSERT_EQ(bad->frames.size(), 1u) << c.frame;
        EXPECT_NE(bad->frames[0].find(c.expected), std::string::npos) << c.frame << " -> " << bad->frames[0];
    }
    EXPECT_FALSE(bad->closed);
    // The other connection saw only its clock.
    ASSERT_EQ(good->frames.size(), 1u);
    EXPECT_NE(good->frames[0].find(R"("push":"clock")"), std::string::npos);
    // Connection 2 signs in to the device that connection 1 registered, which shows that it still
    // works and that the account is shared.
    service->Handle(2, R"({"id":1,"type":"authenticate","payload":{"device_id":"d"}})");
    ASSERT_EQ(good->frames.size(), 2u);
    EXPECT_NE(good->frames[1].find(R"("token")"), std::string::npos);
}
