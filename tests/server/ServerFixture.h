#pragma once
// A game server in the test process on a free loopback port, with its own data folder and a
// clock the test can move, and players that talk to it through the real client over TLS.

#include "platform/realtime/RealtimeClient.h"
#include "protocol/SocialToken.h"
#include "server/Server.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

#include <chrono>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tartlet::testing {

inline constexpr const char* kTestKey = "test-server-key";
/// The secret that the test servers and the social stand-in share.
inline constexpr const char* kTestSocialSecret = "test-social-secret";
constexpr std::int64_t kTokenLifeSeconds = 3600;

/// A stand-in token of a social id, signed with the test secret, valid for an hour of real time.
inline std::string StandInToken(std::string_view socialId, std::string_view secret = kTestSocialSecret) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return SocialToken::Make(socialId, now.count() + kTokenLifeSeconds, secret);
}
inline constexpr auto kWaitLimit = std::chrono::seconds(5);

/// Polls the client until `ready` holds or the limit passes.
template <typename Ready>
bool PollUntil(RealtimeClient& client, Ready ready, std::chrono::milliseconds limit = kWaitLimit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        client.Poll();
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Waits for something a push handler sets (on the network thread).
template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds limit = kWaitLimit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

template <typename T>
struct Outcome {
    std::optional<T> value;
    std::optional<RealtimeError> error;
    bool Done() const { return value.has_value() || error.has_value(); }
    ErrorCode Code() const { return error ? error->code : ErrorCode::Internal; }
};
struct Ok {};

/// Runs one client operation to its end: `start(done, failed)`.
template <typename T, typename Start>
Outcome<T> Await(RealtimeClient& client, Start start) {
    Outcome<T> outcome;
    start([&](T value) { outcome.value = std::move(value); }, [&](const RealtimeError& e) { outcome.error = e; });
    EXPECT_TRUE(PollUntil(client, [&] { return outcome.Done(); })) << "no answer";
    return outcome;
}

template <typename Start>
Outcome<Ok> AwaitEmpty(RealtimeClient& client, Start start) {
    Outcome<Ok> outcome;
    start([&] { outcome.value = Ok{}; }, [&](const RealtimeError& e) { outcome.error = e; });
    EXPECT_TRUE(PollUntil(client, [&] { return outcome.Done(); })) << "no answer";
    return outcome;
}

class TestServer {
public:
    explicit TestServer(std::map<std::string, std::string> extra = {}, std::filesystem::path dir = {}) {
        dir_ = dir.empty() ? MakeDir() : dir;
        Start(extra);
    }
    ~TestServer() {
        server_.reset();
        if (ownsDir_) std::filesystem::remove_all(dir_);
    }

    void Start(const std::map<std::string, std::string>& extra = {}) {
        server::ServerSettings settings;
        settings.dataDir = dir_;
        settings.Set("port", "0");
        settings.Set("server_key", kTestKey);
        settings.Set("social_standin", "1");
        settings.Set("social_standin_secret", kTestSocialSecret);
        settings.Set("log_level", "error");
        for (const auto& [key, value] : extra) EXPECT_TRUE(settings.Set(key, value)) << key;
        server_ = std::make_unique<server::Server>(settings);
        server_->Start();
    }
    void Stop() { server_.reset(); }
    void Restart() {
        Stop();
        Start();
    }

    RealtimeOptions Options() const {
        RealtimeOptions options;
        options.serverKey = kTestKey;
        options.host = "127.0.0.1";
        options.port = server_->Port();
        options.caFile = (dir_ / "cert.pem").string();
        options.requestTimeoutMs = 4000;
        return options;
    }
    server::ServerClock& Clock() { return server_->Clock(); }
    const std::filesystem::path& Dir() const { return dir_; }
    std::uint16_t Port() const { return server_->Port(); }

    /// The folder outlives Stop(); it is removed with the fixture.
    static std::filesystem::path MakeDir() {
        static int counter = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("tartlet-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    std::filesystem::path dir_;
    bool ownsDir_ = true;
    std::unique_ptr<server::Server> server_;
};

/// A registered, connected player with recorders for the pushes.
class Player {
public:
    Player(const TestServer& server, const std::string& device) : client(server.Options()) {
        auto registered = Await<RealtimeSession>(
            client, [&](auto done, auto failed) { client.Register(RealtimeAuth::Device(device), done, failed); });
        EXPECT_TRUE(registered.value.has_value());
        if (registered.value) session = *registered.value;
        id = session.userId;
        client.SetNoticeHandler([this](const protocol::Notice& n) { Record(notices, n); });
        client.SetChatHandler([this](const protocol::ChatMessage& m) { Record(chats, m); });
        client.SetPresenceHandler([this](const protocol::PresenceEvent& p) { Record(presences, p); });
        client.SetDisconnectHandler([this](const std::string& reason) { Record(disconnects, reason); });
        auto connected = Await<bool>(client, [&](auto done, auto) { client.Connect(session, done); });
        EXPECT_EQ(connected.value, std::optional<bool>(true));
    }

    Outcome<std::string> Call(const std::string& name, const std::string& payload) {
        return Await<std::string>(client, [&](auto done, auto failed) { client.Call(name, payload, done, failed); });
    }

    /// Creates a group named `name` and returns its id.
    std::string MakeGroup(const std::string& name) {
        auto made = Call("new_group", R"({"groupName":")" + name +
                                          R"(","groupIcon":"3","groupDescription":"d","groupIsPrivate":false,)"
                                          R"("groupMminLevel":50,"groupLang":"US"})");
        EXPECT_TRUE(made.value.has_value());
        auto answer = made.value ? *made.value : "{}";
        auto at = answer.find("\"id\":\"");
        return at == std::string::npos ? "" : answer.substr(at + 6, answer.find('"', at + 6) - at - 6);
    }

    template <typename T>
    std::vector<T> Seen(const std::vector<T>& list) {
        std::lock_guard lock(mutex);
        return list;
    }
    template <typename T>
    std::size_t Count(const std::vector<T>& list) {
        std::lock_guard lock(mutex);
        return list.size();
    }

    // The recorders come first, so that the client (and its thread) goes before them.
    std::mutex mutex;
    std::vector<protocol::Notice> notices;
    std::vector<protocol::ChatMessage> chats;
    std::vector<protocol::PresenceEvent> presences;
    std::vector<std::string> disconnects;
    RealtimeClient client;
    RealtimeSession session;
    std::string id;

private:
    template <typename T>
    void Record(std::vector<T>& list, const T& value) {
        std::lock_guard lock(mutex);
        list.push_back(value);
    }
};

}  // namespace tartlet::testing
