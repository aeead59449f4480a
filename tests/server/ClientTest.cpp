// The client's promises: one answer a request, in order, never inside the call, also offline,
// on a time-out and against a server whose certificate is not the one trusted.
#include "ServerFixture.h"

#include "server/Certificate.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

// A port that accepts connections into its backlog and never answers.
class SilentPort {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one. getsockname then
    // reads back which it was, and ntohs turns it into host byte order.
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // accept is not called. The kernel completes connections on its own up to the backlog, so
        // a client connects and then waits for an answer that does not come.
        listen(fd_, 8);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd_); }
    std::uint16_t port = 0;

private:
    int fd_ = -1;
};

// Sends three requests at once and returns, in order of arrival, the index of each with its error
// code. A success is noted as Internal, which differs from the Offline and Timeout that the
// callers expect, so an unexpected answer fails their checks.
std::vector<std::pair<int, ErrorCode>> AskThree(RealtimeClient& client) {
    std::vector<std::pair<int, ErrorCode>> order;
    for (int i = 0; i < 3; ++i) {
        client.Call(
            "get_corons", "{}", [&order, i](const std::string&) { order.emplace_back(i, ErrorCode::Internal); },
            [&order, i](const RealtimeError& e) { order.emplace_back(i, e.code); });
    }
    EXPECT_TRUE(order.empty());  // never inside the call
    EXPECT_TRUE(PollUntil(client, [&] { return order.size() == 3; }, std::chrono::seconds(10)));
    return order;
}

}  // namespace

TEST(RealtimeClientPromises, OfflineRequestsEachFailOnceInOrder) {
    std::uint16_t closedPort;
    {
        SilentPort probe;  // a free port, closed again
        // The port number is copied out before the block ends, where the destructor closes the
        // socket. From then on nothing listens there and a connection is refused at once.
        closedPort = probe.port;
    }
    RealtimeOptions options;
    options.port = closedPort;
    options.tls = false;
    RealtimeClient client(options);
    auto order = AskThree(client);
    ASSERT_EQ(order.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(order[i].first, i);
        EXPECT_EQ(order[i].second, ErrorCode::Offline);
    }
    // Starts as true so that only a callback reporting false can end the wait. Starting with false
    // would pass without any answer.
    bool connected = true;
    client.Connect(RealtimeSession{"u.1.s", "u", 1, false}, [&](bool ok) { connected = ok; });
    EXPECT_TRUE(PollUntil(client, [&] { return !connected; }));
    EXPECT_EQ(client.Poll(), 0);  // nothing more comes
}

TEST(RealtimeClientPromises, AServerThatNeverAnswersTimesOut) {
    SilentPort silent;
    RealtimeOptions options;
    options.port = silent.port;
    // Plain TCP, so that connecting succeeds and it is the request that waits, not a TLS
    // handshake.
    options.tls = false;
    // Even one after the other, three time-outs take 600 ms, far below the ten seconds that
    // AskThree allows.
    options.requestTimeoutMs = 200;
    RealtimeClient client(options);
    auto order = AskThree(client);
    ASSERT_EQ(order.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(order[i], std::make_pair(i, ErrorCode::Timeout));
}

TEST(RealtimeClientPromises, ResultsKeepTheOrderOfTheRequests) {
    TestServer server;
    Player ann(server, "dev-ann");
    std::vector<std::string> order;
    // Different kinds of request, with a refusal among them, must share one order. Each passes
    // only the callback it expects; if the other outcome came, order would stay short of four and
    // the wait would fail.
    ann.client.Call("get_corons", "{}", [&](const std::string&) { order.push_back("call"); }, {});
    ann.client.FetchUsers({"x"}, [&](auto) { order.push_back("users"); }, {});
    ann.client.Call("no_such_call", "{}", {}, [&](const RealtimeError&) { order.push_back("refused"); });
    ann.client.FetchSelf([&](auto) { order.push_back("self"); }, {});
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(PollUntil(ann.client, [&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"call", "users", "refused", "self"}));
    EXPECT_GT(ann.client.ServerTimeMs(), 0);
}

TEST(RealtimeClientPromises, AnUntrustedCertificateIsRefused) {
    TestServer server;
    auto strangerDir = TestServer::MakeDir();
    auto stranger = server::MakeSelfSignedCertificate(strangerDir);
    auto options = server.Options();
    // The client trusts only the stranger's certificate, while the server shows its own. The
    // handshake fails before any request is sent, so the caller sees Offline, as with a server
    // that cannot be reached.
    options.caFile = stranger.cert.string();
    RealtimeClient client(options);
    auto refused =
        Await<RealtimeSession>(client, [&](auto d, auto f) { client.Register(RealtimeAuth::Device("dev-tls"), d, f); });
    EXPECT_EQ(refused.Code(), ErrorCode::Offline);

    // The right certificate, by host name, is accepted.
    auto trusted = server.Options();
    trusted.host = "localhost";
    RealtimeClient good(trusted);
    EXPECT_TRUE(Await<RealtimeSession>(good, [&](auto d, auto f) {
                    good.Register(RealtimeAuth::Device("dev-tls"), d, f);
                }).value);
    std::filesystem::remove_all(strangerDir);
}

TEST(RealtimeClientPromises, AResultMayDestroyTheClient) {
    RealtimeOptions options;
    options.port = 1;  // nothing listens there
    options.tls = false;
    auto client = std::make_unique<RealtimeClient>(options);
    // The callback empties the unique_ptr while Poll is still running on the object, so the loop
    // calls through a plain pointer.
    RealtimeClient* raw = client.get();
    int answered = 0;
    for (int i = 0; i < 2; ++i) {
        raw->Call("get_corons", "{}", {}, [&](const RealtimeError&) {
            ++answered;
            // If the second callback runs too, the pointer is already null and reset does nothing.
            client.reset();  // the game replaces its client from a callback
        });
    }
    auto end = std::chrono::steady_clock::now() + kWaitLimit;
    // client is tested before each Poll because raw dangles once a callback has destroyed the
    // object. Poll itself must not touch its members after such a callback.
    while (client && std::chrono::steady_clock::now() < end) {
        raw->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(client);
    EXPECT_GE(answered, 1);  // results of a batch already taken still run; later ones are dropped
}
