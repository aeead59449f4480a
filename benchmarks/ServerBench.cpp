// Loads a game server over loopback: N connections (1,000 by default) log in, form groups of ten,
// join their group's chat, then each saves and chats once a second for S seconds (10). Prints
// the 99th percentile of the time from a request to its answer as "server_p99_ms <value> ms".
// Without --port it starts its own server (TLS, a temporary data folder) in this process.
#include "protocol/MessageTypes.h"
#include "protocol/RecordsJson.h"
#include "server/Server.h"
#include "server/ServerSettings.h"

#include <sys/resource.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using tartlet::protocol::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kGroupSize = 10;
constexpr const char* kBenchKey = "bench-key";

// The mutex guards groups and latenciesMs while the pool runs. main sizes groups before any bot
// runs and reads the latencies after joining the threads, so it takes no lock itself.
struct Shared {
    std::string host;
    std::string port;
    std::string key;
    int seconds = 10;
    int connections = 1000;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::vector<std::string> groups;  // filled by each group's first member
    std::mutex mutex;
    std::vector<double> latenciesMs;
    std::atomic<int> errors{0};
    std::atomic<int> ready{0};
    std::atomic<int> finished{0};
    // The default value, the clock's epoch, stands for "not started yet".
    Clock::time_point start;  // set once every connection is ready
};

using Socket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// One simulated player, run as a single coroutine. It awaits each operation before starting the
// next, so at most one request is open per socket, and the socket, buffer and id counter need no
// lock. The object must outlive its coroutine, which main ensures by keeping the bots until the
// pool is joined.
class Bot {
public:
    Bot(Shared& shared, int index, asio::io_context& io)
        : shared_(shared), index_(index), ws_(asio::make_strand(io), shared.tls) {}

    asio::awaitable<void> Run() {
        try {
            co_await Open();
            auto session = co_await Ask("register", Json{{"device_id", "bench-" + std::to_string(index_)}});
            co_await Ask("connect", Json{{"token", session["token"]}});
            const int group = index_ / kGroupSize;
            // Indexes 0, 10, 20 and so on create the groups and the rest join them: bot 23 belongs
            // to group 2 and waits for the id that bot 20 stores.
            if (index_ % kGroupSize == 0) {
                auto made = co_await Ask(
                    "rpc", Json{{"name", "new_group"},
                                {"payload", Json{{"groupName", "bench " + std::to_string(group)}}.dump()}});
                // The answer's payload is itself JSON held in a string, hence the second parse.
                auto id = Json::parse(made["payload"].get<std::string>())["id"].get<std::string>();
                // Taken only after the last co_await of this branch, because a coroutine may
                // resume on another thread and a mutex must be unlocked by the thread that locked
                // it.
                std::lock_guard lock(shared_.mutex);
                shared_.groups[group] = id;
            } else {
                co_await Ask("groups.join", Json{{"group_id", co_await GroupId(group)}});
            }
            auto channel = co_await Ask("chat.join", Json{{"group_id", co_await GroupId(group)}});
            const std::string topic = channel["id"];
            // Counted after the chat is joined, so the load begins with set-up behind it. Set-up
            // requests go through Ask directly and leave no latency sample.
            ++shared_.ready;
            asio::steady_timer timer(ws_.get_executor());
            while (shared_.start == Clock::time_point{}) {
                timer.expires_after(std::chrono::milliseconds(20));
                co_await timer.async_wait(asio::use_awaitable);
            }
            // Spread the bots over the second, as real players would be.
            auto next = shared_.start + std::chrono::microseconds(1000000LL * index_ / shared_.connections);
            // Deadlines advance by whole seconds from the bot's own offset, not from the last
            // answer, so slow answers do not shift the schedule. With 1,000 connections bot 250
            // sends at 0.25 s, 1.25 s and so on; a deadline already past makes the wait end at
            // once.
            for (int second = 0; second < shared_.seconds; ++second, next += std::chrono::seconds(1)) {
                timer.expires_at(next);
                co_await timer.async_wait(asio::use_awaitable);
                co_await Timed(
                    "storage.write",
                    Json{{"bucket", "myapp9"},
                         {"collection", "saves"},
                         {"key", "savegame"},
                         {"ops", Json::array({Json{
                                     {"op", "replace"}, {"path", "/second"}, {"value", std::to_string(second)}}})}});
                co_await Timed("chat.send", Json{{"topic", topic},
                                                 {"data", R"({"groupName":"tick )" + std::to_string(second) + "\"}"}});
            }
        } catch (const std::exception& error) {
            // Any failure ends this bot's run. Every error is counted, but only the first five are
            // printed.
            if (shared_.errors++ < 5) std::cerr << "bot " << index_ << ": " << error.what() << "\n";
        }
        ++shared_.finished;
        beast::error_code ignored;
        // The overload with an error code does not throw, so closing a socket that never opened
        // cannot raise out of the coroutine.
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    // Builds the connection from the bottom layer up: TCP, then TLS, then the websocket upgrade.
    asio::awaitable<void> Open() {
        tcp::resolver resolver(ws_.get_executor());
        auto endpoints = co_await resolver.async_resolve(shared_.host, shared_.port, asio::use_awaitable);
        co_await beast::get_lowest_layer(ws_).async_connect(endpoints, asio::use_awaitable);
        co_await ws_.next_layer().async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        // Must be set before the websocket handshake, since it adds the key header to the upgrade
        // request.
        ws_.set_option(websocket::stream_base::decorator(
            [key = shared_.key](websocket::request_type& r) { r.set(tartlet::protocol::kKeyHeader, key); }));
        co_await ws_.async_handshake(shared_.host, std::string(tartlet::protocol::kSocketPath), asio::use_awaitable);
        ws_.text(true);
    }

    // Polls until the group's creator has stored its id; an empty string means not yet. The inner
    // braces release the lock before the coroutine suspends.
    asio::awaitable<std::string> GroupId(int group) {
        asio::steady_timer timer(ws_.get_executor());
        for (;;) {
            {
                std::lock_guard lock(shared_.mutex);
                if (!shared_.groups[group].empty()) co_return shared_.groups[group];
            }
            timer.expires_after(std::chrono::milliseconds(10));
            co_await timer.async_wait(asio::use_awaitable);
        }
    }

    // Sends one request and reads frames (pushes included) until its answer.
    asio::awaitable<Json> Ask(const std::string& type, const Json& payload) {
        const std::uint64_t id = nextId_++;
        // The encoded text is a temporary that lives to the end of the whole co_await expression,
        // so the buffer stays valid while the write is suspended.
        co_await ws_.async_write(asio::buffer(tartlet::protocol::EncodeRequest(id, type, payload)),
                                 asio::use_awaitable);
        for (;;) {
            // A read appends to the buffer, so without this the previous frame would be decoded
            // again in front of the new one.
            buffer_.clear();
            co_await ws_.async_read(buffer_, asio::use_awaitable);
            auto frame = tartlet::protocol::DecodeFrame(beast::buffers_to_string(buffer_.data()));
            if (!frame || frame->kind == tartlet::protocol::Frame::Kind::Push || frame->id != id) continue;
            // The exception leaves through Run's handler, which counts it and ends the bot.
            if (frame->kind == tartlet::protocol::Frame::Kind::Failure) {
                throw std::runtime_error(type + " refused: " + frame->error.message);
            }
            co_return frame->payload;
        }
    }

    // The time includes encoding the request and reading pushes that arrive before the answer. It
    // is taken before the lock, so waiting for the mutex is not counted, and a refused request
    // adds no sample.
    asio::awaitable<void> Timed(const std::string& type, const Json& payload) {
        auto sent = Clock::now();
        co_await Ask(type, payload);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        std::lock_guard lock(shared_.mutex);
        shared_.latenciesMs.push_back(ms);
    }

    Shared& shared_;
    int index_;
    Socket ws_;
    beast::flat_buffer buffer_;
    std::uint64_t nextId_ = 1;
};

// With the server in this process both ends of a connection use a descriptor, so 1,000 connections
// need over 2,000. A failure here is ignored.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Game server load: saving and chatting once a second"};
    Shared shared;
    int threads = 4;
    std::string port, caFile, key = kBenchKey, host = "127.0.0.1";
    cli.add_option("--connections", shared.connections, "connections (a multiple of ten)");
    cli.add_option("--seconds", shared.seconds, "seconds of load");
    cli.add_option("--threads", threads, "client threads");
    cli.add_option("--host", host, "an external server's address (loopback only)");
    cli.add_option("--port", port, "an external server's port; without it the bench starts its own");
    cli.add_option("--ca", caFile, "the external server's certificate");
    cli.add_option("--key", key, "the external server's key");
    CLI11_PARSE(cli, argc, argv);
    RaiseFileLimit();

    std::unique_ptr<tartlet::server::Server> server;
    std::filesystem::path dir;
    if (port.empty()) {
        dir = std::filesystem::temp_directory_path() / ("tartlet-bench-" + std::to_string(::getpid()));
        tartlet::server::ServerSettings settings;
        settings.dataDir = dir;
        // Port 0 lets the system pick a free port, which is why Port() is read only after Start().
        settings.Set("port", "0");
        settings.Set("server_key", key);
        settings.Set("log_level", "warning");
        server = std::make_unique<tartlet::server::Server>(settings);
        server->Start();
        port = std::to_string(server->Port());
        caFile = server->CertificateFile().string();
    }
    shared.host = host;
    shared.port = port;
    shared.key = key;
    shared.tls.set_verify_mode(asio::ssl::verify_peer);
    shared.tls.load_verify_file(caFile);
    // Rounds up so that a partial last group has a slot: 25 connections give 3 groups.
    shared.groups.resize((shared.connections + kGroupSize - 1) / kGroupSize);

    asio::io_context io;
    std::vector<std::unique_ptr<Bot>> bots;
    for (int i = 0; i < shared.connections; ++i) {
        bots.push_back(std::make_unique<Bot>(shared, i, io));
        asio::co_spawn(io, bots.back()->Run(), asio::detached);
    }
    std::vector<std::thread> pool;
    // The bots are spawned first because run() returns at once when the context has no work.
    for (int i = 0; i < threads; ++i) pool.emplace_back([&] { io.run(); });
    auto setUpLimit = Clock::now() + std::chrono::seconds(60);
    // Failed bots count too, so one that cannot log in does not hold up the start.
    while (shared.ready + shared.errors < shared.connections && Clock::now() < setUpLimit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::cout << "connections ready " << shared.ready << std::endl;
    shared.start = Clock::now() + std::chrono::milliseconds(200);
    for (auto& thread : pool) thread.join();

    std::sort(shared.latenciesMs.begin(), shared.latenciesMs.end());
    const auto count = shared.latenciesMs.size();
    // With 20,000 sorted samples the 0.50 quantile is index 10,000. The cap keeps the index in
    // range, and no samples give 0.
    auto at = [&](double q) { return count ? shared.latenciesMs[std::min(count - 1, std::size_t(q * count))] : 0.0; };
    std::printf("requests %zu errors %d\n", count, shared.errors.load());
    std::printf("server_p50_ms %.2f ms\n", at(0.50));
    std::printf("server_p99_ms %.2f ms\n", at(0.99));
    // The server goes before its data folder is deleted. For an external server dir is empty and
    // nothing is removed.
    server.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
    // Success needs no errors and two samples per bot and second: 1,000 connections over 10
    // seconds must give exactly 20,000.
    return shared.errors == 0 && count == std::size_t(shared.connections) * shared.seconds * 2 ? 0 : 1;
}
