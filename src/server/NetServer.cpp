// The server's threads and its port: the listener, TLS, plain HTTP requests and the upgrade to a
// WebSocket (after the server key check). The game logic runs on its own single thread.
#include "protocol/MessageTypes.h"
#include "server/Certificate.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/GameService.h"
#include "server/Net.h"
#include "server/Server.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"
#include "server/WebEndpoints.h"

#include <future>
#include <optional>
#include <thread>

namespace tartlet::server {
namespace {

constexpr auto kTlsHandshakeTimeout = std::chrono::seconds(10);
// Covers a whole pass of the loop in ServeHttp: waiting for the header, reading the body and
// writing the answer. A kept-alive connection that stays idle this long is closed too.
constexpr auto kHttpReadTimeout = std::chrono::seconds(30);
constexpr auto kClockInterval = std::chrono::seconds(1);
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;

template <typename Stream>
void ShutDown(Stream& stream) {
    // The peer may already be gone, so a failed shutdown is of no interest.
    beast::error_code ignored;
    beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_both, ignored);
}

// Builds the complete response. For HEAD the body stays empty, yet the length is that of the GET
// answer: 1200 bytes of content give Content-Length 1200 and no body.
http::response<http::string_body> MakeAnswer(const HttpAnswer& answer, unsigned version, bool keepAlive, bool head) {
    http::response<http::string_body> response{static_cast<http::status>(answer.status), version};
    response.set(http::field::server, "tartlet");
    response.set(http::field::content_type, answer.contentType);
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(keepAlive);
    response.body() = head ? std::string() : answer.body;
    response.prepare_payload();
    // Has to follow prepare_payload, which would set the length from the empty body.
    if (head) response.content_length(answer.body.size());
    return response;
}

// Handles one request per pass until an error, a refusal or a client that wants no keep-alive ends
// the loop. Those exits reach ShutDown; the upgrade returns directly, because its stream has been
// moved away.
template <typename Stream>
asio::awaitable<void> ServeHttp(std::shared_ptr<NetShared> shared, Stream stream) {
    // Lives outside the loop because a read may take in bytes of the next request, which the next
    // pass then parses.
    beast::flat_buffer buffer;
    for (;;) {
        // A parser holds one message only, so each pass needs a new one.
        http::request_parser<http::string_body> parser;
        parser.header_limit(kMaxHeaderBytes);
        beast::get_lowest_layer(stream).expires_after(kHttpReadTimeout);
        auto [headerError, headerBytes] =
            co_await http::async_read_header(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
        if (headerError) break;
        const auto& head = parser.get();
        const bool upload = head.method() == http::verb::post;
        // The limit depends on the method, so it can be set only once the header is in, and must
        // be set before the body is read.
        parser.body_limit(upload ? WebEndpoints::kMaxUploadBytes : WebEndpoints::kMaxRequestBytes);
        auto [bodyError, bodyBytes] =
            co_await http::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
        if (bodyError) {
            // Only an oversized body gets an answer; after other read errors the connection just
            // closes.
            if (bodyError == http::error::body_limit) {
                auto answer = MakeAnswer({413, "text/plain", "Too Large"}, head.version(), false, false);
                co_await http::async_write(stream, answer, asio::as_tuple(asio::use_awaitable));
            }
            break;
        }
        UpgradeRequest request = parser.release();

        if (websocket::is_upgrade(request)) {
            const bool rightPath = request.target() == protocol::kSocketPath;
            // A plain comparison may stop at the first difference, and its timing would then tell
            // how much of the key matched.
            const bool rightKey = crypto::ConstantTimeEquals(request[protocol::kKeyHeader], shared->serverKey);
            if (!rightPath || !rightKey) {
                // The path decides first: a wrong path gives 404 whatever the key, and 401 means
                // the right path with a wrong key.
                auto answer = MakeAnswer({rightPath ? 401 : 404, "text/plain", rightPath ? "Bad Key" : "Not Found"},
                                         request.version(), false, false);
                co_await http::async_write(stream, answer, asio::as_tuple(asio::use_awaitable));
                break;
            }
            // Without this the request deadline set above would still be running and would cut the
            // WebSocket.
            beast::get_lowest_layer(stream).expires_never();
            // Awaited rather than spawned, so the caller's SocketCount keeps counting this socket
            // until the WebSocket ends.
            co_await RunWebSocket(shared, std::move(stream), std::move(request));
            co_return;
        }

        // Only the body is moved out; the method, version and keep-alive flag are still read from
        // request below.
        HttpQuestion question{std::string(request.method_string()), std::string(request.target()),
                              std::string(request[http::field::content_type]), std::move(request.body())};
        const bool isHead = request.method() == http::verb::head;
        // The endpoints see a GET, and MakeAnswer leaves the body out afterwards.
        if (isHead) question.method = "GET";
        // Handle runs here on a network thread, not on the logic thread, so calls for different
        // sockets can overlap.
        auto answer = MakeAnswer(shared->web.Handle(question), request.version(), request.keep_alive(), isHead);
        auto [writeError, written] = co_await http::async_write(stream, answer, asio::as_tuple(asio::use_awaitable));
        if (writeError || !answer.keep_alive()) break;
    }
    ShutDown(stream);
}

asio::awaitable<void> ServePlain(std::shared_ptr<NetShared> shared, tcp::socket socket) {
    // Takes its own copy of the pointer before the original is moved on, and counts until
    // ServeHttp has finished.
    SocketCount counted(shared);
    co_await ServeHttp(std::move(shared), PlainStream(std::move(socket)));
}

asio::awaitable<void> ServeTls(std::shared_ptr<NetShared> shared, asio::ssl::context& tls, tcp::socket socket) {
    SocketCount counted(shared);  // the handshake counts too
    TlsStream stream(std::move(socket), tls);
    // A peer that connects and stays silent would otherwise hold its place in the count. ServeHttp
    // replaces this deadline with its own.
    beast::get_lowest_layer(stream).expires_after(kTlsHandshakeTimeout);
    auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
    if (error) co_return;  // a client that does not trust us, or no TLS at all
    co_await ServeHttp(std::move(shared), std::move(stream));
}

}  // namespace

// Members are built in this order and destroyed in reverse. The service and the web endpoints are
// handed the settings, database, clock and social directory, so those stand above them.
struct Server::Impl {
    ServerSettings settings;
    ServerClock clock;
    SocialDirectory social;
    Database db;
    GameService service;
    WebEndpoints web;
    CertificateFiles certificate;
    std::optional<asio::ssl::context> tls;  // outlives the sockets that use it
    asio::io_context net;
    asio::io_context logic;  // destroyed first: its queued work holds sessions of `net`
    tcp::acceptor acceptor{net};
    asio::steady_timer clockTimer{logic};
    std::shared_ptr<NetShared> shared;
    // Work guards keep run() from returning while a context has nothing to do; Stop releases them.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> netWork, logicWork;
    std::vector<std::thread> threads;
    bool started = false;

    // The initialisers read the member copy of the settings, not the argument. The data folder is
    // created inside the initialiser of db, before state.db is opened in it. No thread runs until
    // Start.
    explicit Impl(const ServerSettings& given)
        : settings(given),
          social(settings.Flag("social_standin"), settings.dataDir / "social.json",
                 settings.Text("social_standin_secret"), [this] { return clock.NowMs(); }),
          db((std::filesystem::create_directories(settings.dataDir), settings.dataDir / "state.db")),
          service(settings, db, clock, social),
          web(settings, social) {
        log::SetLevel(settings.Text("log_level"));
        if (!settings.Text("test_clock_ms").empty()) clock.Set(settings.Integer("test_clock_ms"));
        if (settings.Flag("tls")) SetUpTls();
        Bind();
        shared = std::make_shared<NetShared>(net, logic.get_executor(), service, web, settings.Text("server_key"),
                                             static_cast<int>(settings.Integer("max_connections")));
    }

    void SetUpTls() {
        // True when exactly one of the two is set; a certificate is of no use without its key.
        if (settings.Text("cert_file").empty() != settings.Text("key_file").empty()) {
            throw std::runtime_error("set both cert_file and key_file, or neither");
        }
        certificate = settings.Text("cert_file").empty()
                          ? EnsureCertificate(settings.dataDir)
                          : CertificateFiles{settings.Text("cert_file"), settings.Text("key_file")};
        tls.emplace(asio::ssl::context::tls_server);
        // With the older protocols switched off, TLS 1.2 is the lowest version accepted.
        tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                         asio::ssl::context::single_dh_use);
        tls->use_certificate_chain_file(certificate.cert.string());
        tls->use_private_key_file(certificate.key.string(), asio::ssl::context::pem);
    }

    // Called from the constructor, so the port is taken before Start; clients that connect in
    // between wait in the system's queue until Accept runs.
    void Bind() {
        auto address = asio::ip::make_address(settings.Text("host"));
        tcp::endpoint endpoint{address, static_cast<std::uint16_t>(settings.Integer("port"))};
        acceptor.open(endpoint.protocol());
        // On POSIX systems this lets a restarted server bind while old connections are still in
        // TIME_WAIT.
        acceptor.set_option(asio::socket_base::reuse_address(true));
        beast::error_code error;
        acceptor.bind(endpoint, error);
        if (error)
            throw std::runtime_error("cannot listen on " + settings.Text("host") + ":" + settings.Text("port") + ": " +
                                     error.message());
        acceptor.listen(asio::socket_base::max_listen_connections);
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            // Each socket gets its own strand, so its handlers do not run at the same time even
            // though several threads run `net`.
            auto [error, socket] =
                co_await acceptor.async_accept(asio::make_strand(net), asio::as_tuple(asio::use_awaitable));
            if (error) {
                // Stop closes the acceptor, which ends the loop here. Other errors concern one
                // connection attempt, and accepting goes on.
                if (error == asio::error::operation_aborted || !acceptor.is_open()) co_return;
                continue;
            }
            // A refused socket is closed without an answer and before any TLS work. With a limit
            // of 4096 and 4096 open, the next one is dropped.
            if (shared->openSockets >= shared->maxConnections) {
                log::Warning("connection refused: {} open", shared->openSockets.load());
                beast::error_code ignored;
                socket.close(ignored);
                continue;
            }
            // Turns off Nagle's algorithm, so small frames are not held back to be merged.
            socket.set_option(tcp::no_delay(true));
            auto executor = socket.get_executor();
            if (tls) {
                asio::co_spawn(executor, ServeTls(shared, *tls, std::move(socket)), asio::detached);
            } else {
                asio::co_spawn(executor, ServePlain(shared, std::move(socket)), asio::detached);
            }
        }
    }

    // Arms the timer for one tick, and the handler arms it again once Tick has returned. The timer
    // belongs to `logic`, so Tick runs on the logic thread.
    void TickClock() {
        clockTimer.expires_after(kClockInterval);
        clockTimer.async_wait([this](beast::error_code error) {
            // Cancelling the timer in Stop arrives here as an error and ends the chain.
            if (error) return;
            service.Tick();
            TickClock();
        });
    }
};

Server::Server(const ServerSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

Server::~Server() {
    Stop();
}

void Server::Start() {
    if (impl_->started) return;
    impl_->started = true;
    // The guards come before the threads, so run() cannot return early for lack of work.
    impl_->netWork.emplace(impl_->net.get_executor());
    impl_->logicWork.emplace(impl_->logic.get_executor());
    asio::co_spawn(impl_->net, impl_->Accept(), asio::detached);
    impl_->TickClock();
    // A setting of 0, or one that is no number, still gives one network thread. The default of 2
    // makes three threads in all, with the one for the logic.
    const auto netThreads = std::max<std::int64_t>(1, impl_->settings.Integer("threads"));
    for (std::int64_t i = 0; i < netThreads; ++i) impl_->threads.emplace_back([this] { impl_->net.run(); });
    impl_->threads.emplace_back([this] { impl_->logic.run(); });
    log::Info("listening on {}:{} ({})", impl_->settings.Text("host"), Port(), impl_->tls ? "TLS" : "no TLS");
}

// Does nothing unless started, so the destructor may call it again. Call it from outside the
// server's own threads: it waits for work on both contexts and then joins them.
void Server::Stop() {
    if (!impl_->started) return;
    impl_->started = false;
    // Stop accepting, let the logic thread finish the request it is on, then cut every socket.
    std::promise<void> closed;
    // The promise is captured by reference, which holds because this function waits for it before
    // going on.
    asio::post(impl_->net, [this, &closed] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        closed.set_value();
    });
    closed.get_future().wait();
    std::promise<void> drained;
    // Queued on the logic thread, so CloseAll never interrupts a request halfway.
    asio::post(impl_->logic, [this, &drained] {
        impl_->clockTimer.cancel();
        impl_->service.CloseAll("server stopping");
        drained.set_value();
    });
    drained.get_future().wait();
    impl_->netWork.reset();
    impl_->logicWork.reset();
    // stop() makes run() return without running the handlers still queued.
    impl_->net.stop();
    impl_->logic.stop();
    for (auto& thread : impl_->threads) thread.join();
    impl_->threads.clear();
    // Sessions still queued in the stopped contexts are freed with them, before the state closes.
    impl_->service.Forget();
    log::Info("stopped");
}

std::uint16_t Server::Port() const {
    beast::error_code error;
    // Asks the socket, not the settings, so port 0 gives the number the system chose. Once the
    // acceptor is closed the result is 0.
    auto endpoint = impl_->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

std::filesystem::path Server::CertificateFile() const {
    return impl_->tls ? impl_->certificate.cert : std::filesystem::path();
}

ServerClock& Server::Clock() {
    return impl_->clock;
}

void Server::PushClock() {
    // With no thread running `logic`, a posted tick would only sit in the queue.
    if (!impl_->started) return;
    asio::post(impl_->logic, [this] { impl_->service.Tick(); });  // the service lives on the logic thread
}

}  // namespace tartlet::server
