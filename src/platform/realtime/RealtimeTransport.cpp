// The client's network thread and its one WebSocket, over TLS or plain TCP (Beast and Asio).
// A certificate is checked against the CA file (or the system's authorities) and the host name.
#include "platform/realtime/RealtimeTransport.h"

#include "protocol/Limits.h"
#include "protocol/MessageTypes.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <future>
#include <optional>
#include <thread>

namespace tartlet {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Used twice in a row: once for TCP connect and TLS together, then again for the WebSocket
// handshake. An open can thus take up to 8 + 8 = 16 seconds, plus the time to resolve the host.
constexpr auto kOpenTimeout = std::chrono::seconds(8);
constexpr auto kIdleTimeout = std::chrono::seconds(60);  // the server's clock push keeps a live link busy

RealtimeError Offline(const std::string& why) {
    return {ErrorCode::Offline, why};
}

// One opened socket. The transport keeps at most one; events of a replaced link are ignored.
class LinkBase {
public:
    virtual ~LinkBase() = default;
    virtual void Send(std::string frame) = 0;
    virtual void Close() = 0;
};

// Lives on the network thread alone, so its flags and queue need no lock. It must be owned by a
// shared_ptr before Run or Send, as both call shared_from_this, and the options and events it
// refers to must outlive it.
template <typename Stream>
class Link : public LinkBase, public std::enable_shared_from_this<Link<Stream>> {
public:
    using Events = RealtimeTransport::Events;

    Link(Stream stream, const RealtimeOptions& options, Events& events)
        : ws_(std::move(stream)), options_(options), events_(events) {}

    // The link's whole life in one coroutine: connect, TLS if the stream has it, WebSocket
    // handshake, then reading until an error. A failure before opened() ends in openFailed, one
    // after it in closed. as_tuple returns errors as values, so each step can pick its own
    // message.
    asio::awaitable<void> Run(tcp::resolver::results_type endpoints) {
        // Keeps the link alive while the coroutine is suspended, even if the transport drops its
        // pointer meanwhile.
        auto self = this->shared_from_this();
        auto& lowest = beast::get_lowest_layer(ws_);
        lowest.expires_after(kOpenTimeout);
        auto [connectError, endpoint] = co_await lowest.async_connect(endpoints, asio::as_tuple(asio::use_awaitable));
        if (connectError) co_return Fail(Offline("cannot connect: " + connectError.message()));
        // Must be decided at compile time: in a plain link the next layer is a tcp_stream, which
        // has no async_handshake.
        if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
            auto [tlsError] = co_await ws_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                                                        asio::as_tuple(asio::use_awaitable));
            if (tlsError) co_return Fail(Offline("TLS refused: " + tlsError.message()));
        }
        // The WebSocket stream has timeouts of its own from here on; left running, the 8-second
        // limit would cut a healthy link.
        lowest.expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kOpenTimeout;
        timeouts.idle_timeout = kIdleTimeout;
        // With pings on, Beast pings a silent peer after half the idle time, here 30 seconds, and
        // gives up at 60. That ends the read with a timeout, reported as "connection lost".
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        ws_.read_message_max(protocol::kMaxFrameBytes);
        // Has to be set before the handshake, since it adds the key header to the upgrade request.
        // The key is asked for anew at each open.
        ws_.set_option(websocket::stream_base::decorator(
            [key = options_.serverKey](websocket::request_type& request) { request.set(protocol::kKeyHeader, key); }));
        websocket::response_type response;
        auto [handshakeError] = co_await ws_.async_handshake(
            response, options_.host, std::string(protocol::kSocketPath), asio::as_tuple(asio::use_awaitable));
        if (handshakeError) {
            // Only a 401 answer means a refused key. If no answer came at all, response keeps its
            // default status of 200 and the failure counts as Offline.
            if (response.result() == beast::http::status::unauthorized) {
                co_return Fail({ErrorCode::BadKey, "the server refused the key"});
            }
            co_return Fail(Offline("no game server there: " + handshakeError.message()));
        }
        open_ = true;
        events_.opened();
        beast::flat_buffer buffer;
        std::string reason = "connection lost";
        for (;;) {
            auto [readError, bytes] = co_await ws_.async_read(buffer, asio::as_tuple(asio::use_awaitable));
            if (readError) {
                // Checked first because our own Cut also shows up as a read error. error::closed
                // means the peer sent a close frame; a reset, a timeout or a message over the size
                // limit keeps "connection lost".
                if (closing_)
                    reason = "closed by the client";
                else if (readError == websocket::error::closed)
                    reason = "closed by the server";
                break;
            }
            std::string text = beast::buffers_to_string(buffer.data());
            // The buffer is reused: without this, a message "cd" after "ab" would be delivered as
            // "abcd".
            buffer.consume(bytes);
            if (!dead_) events_.frame(std::move(text));
        }
        open_ = false;
        if (!dead_) events_.closed(reason);
    }

    void Send(std::string frame) override {
        // Beast allows one write at a time, so a frame that comes during a write only joins the
        // queue, and the write's completion handler takes it from there.
        queue_.push_back(std::move(frame));
        if (!writing_) WriteNext();
    }

    // Cuts the socket without a WebSocket close frame. The pending read then fails and Run reports
    // closed, or openFailed if the link was still opening. A second call does nothing.
    void Close() override {
        if (closing_) return;
        closing_ = true;
        Cut();
    }

    /// No more events from this link (the transport is going away).
    void Silence() {
        dead_ = true;
        Cut();
    }

    bool IsOpen() const { return open_; }

private:
    void Fail(const RealtimeError& error) {
        if (!dead_) events_.openFailed(error);
    }

    // Needs a non-empty queue and no write in flight. With frames A, B and C queued, A's
    // completion starts B and B's starts C, which keeps their order.
    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(asio::buffer(queue_.front()),
                        [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                            // Popped only now because asio::buffer merely points at the string,
                            // which must stay put until the write ends; push_back on a deque does
                            // not move it.
                            self->queue_.pop_front();
                            if (error) {
                                self->queue_.clear();
                                self->writing_ = false;
                                return;  // the read loop reports the loss
                            }
                            if (self->queue_.empty()) {
                                self->writing_ = false;
                            } else {
                                self->WriteNext();
                            }
                        });
    }

    void Cut() {
        // Errors are dropped since the socket may not be connected yet or may already be closed.
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(ws_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    websocket::stream<Stream> ws_;
    const RealtimeOptions& options_;
    Events& events_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;
    bool dead_ = false;
};

class BeastTransport final : public RealtimeTransport {
public:
    BeastTransport(const RealtimeOptions& options, Events events)
        : options_(options), events_(std::move(events)), tls_(asio::ssl::context::tls_client) {
        // Leaves TLS 1.2 and newer.
        tls_.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls_.set_verify_mode(asio::ssl::verify_peer);
        // Reading the system's certificates takes tens of milliseconds: it is the network thread's
        // first work, not part of the frame that makes the client. Only that thread uses tls_ after.
        asio::post(io_, [this] { LoadCertificates(); });
        // Started after the certificate work is posted, so an Open, which can only be posted
        // later, finds caError_ settled. work_ keeps run() from returning while nothing is
        // pending.
        thread_ = std::thread([this] { io_.run(); });
    }

    // Links and timers belong to the network thread, so they are silenced there while this thread
    // waits; that wait also keeps the captured promise alive. Destroying the transport from one of
    // its own events would block forever, as the posted work needs that same thread.
    ~BeastTransport() override {
        std::promise<void> silenced;
        asio::post(io_, [this, &silenced] {
            if (tlsLink_) tlsLink_->Silence();
            if (plainLink_) plainLink_->Silence();
            for (auto& timer : timers_) timer->cancel();
            silenced.set_value();
        });
        silenced.get_future().wait();
        work_.reset();
        io_.stop();
        thread_.join();
    }

    void Post(std::function<void()> work) override { asio::post(io_, std::move(work)); }

    void PostEvery(std::chrono::milliseconds interval, std::function<void()> work) override {
        asio::post(io_, [this, interval, work = std::move(work)]() mutable {
            auto timer = std::make_shared<asio::steady_timer>(io_);
            timers_.push_back(timer);
            Repeat(timer, interval, std::move(work));
        });
    }

    void Open() override {
        asio::post(io_, [this] {
            // A CA file that could not be read stops TLS opens only; a plain link does not need
            // it.
            if (options_.tls && !caError_.empty()) {
                events_.openFailed(Offline(caError_));
                return;
            }
            asio::co_spawn(io_, OpenLink(), asio::detached);
        });
    }

    void Send(std::string frame) override {
        // One link is open at a time; a frame moved into one is gone for any other.
        if (tlsLink_) {
            tlsLink_->Send(std::move(frame));
        } else if (plainLink_) {
            plainLink_->Send(std::move(frame));
        }
    }

    void Close() override {
        if (tlsLink_) tlsLink_->Close();
        if (plainLink_) plainLink_->Close();
    }

private:
    void LoadCertificates() {
        beast::error_code error;
        if (options_.caFile.empty()) {
            tls_.set_default_verify_paths(error);
        } else {
            tls_.load_verify_file(options_.caFile, error);
        }
        caError_ = error ? "cannot read the CA file: " + error.message() : "";
    }

    void Repeat(std::shared_ptr<asio::steady_timer> timer, std::chrono::milliseconds interval,
                std::function<void()> work) {
        // Set again only after work has run, so the period is the interval plus the work's time:
        // 1000 ms with 50 ms of work fires about every 1050 ms. The first run comes one interval
        // after PostEvery, and a cancelled timer ends the chain.
        timer->expires_after(interval);
        timer->async_wait([this, timer, interval, work = std::move(work)](beast::error_code error) mutable {
            if (error) return;
            work();
            Repeat(timer, interval, std::move(work));
        });
    }

    asio::awaitable<void> OpenLink() {
        tcp::resolver resolver(io_);
        auto [resolveError, endpoints] = co_await resolver.async_resolve(options_.host, std::to_string(options_.port),
                                                                         asio::as_tuple(asio::use_awaitable));
        if (resolveError) {
            events_.openFailed(Offline("cannot resolve the host: " + resolveError.message()));
            co_return;
        }
        if (options_.tls) {
            beast::ssl_stream<beast::tcp_stream> stream(io_, tls_);
            // Must come before Run, whose TLS handshake does the checking.
            VerifyHost(stream.native_handle());
            tlsLink_ =
                std::make_shared<Link<beast::ssl_stream<beast::tcp_stream>>>(std::move(stream), options_, events_);
            // Send prefers tlsLink_, so a link of the other kind left from an earlier open could
            // take the new link's frames. The pointers are settled before Run, so a Send from the
            // opened event finds the right link.
            plainLink_.reset();
            co_await tlsLink_->Run(endpoints);
        } else {
            plainLink_ = std::make_shared<Link<beast::tcp_stream>>(beast::tcp_stream(io_), options_, events_);
            tlsLink_.reset();
            co_await plainLink_->Run(endpoints);
        }
    }

    // The certificate must name the host we asked for: a DNS name or an IP address.
    void VerifyHost(SSL* ssl) const {
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        beast::error_code error;
        // Parsing serves as the test: an error means a DNS name. Only a name is sent as SNI, which
        // does not allow IP addresses. verify_peer checks the certificate's chain; this ties it to
        // the host.
        asio::ip::make_address(options_.host, error);
        if (error) {
            SSL_set_tlsext_host_name(ssl, options_.host.c_str());
            X509_VERIFY_PARAM_set1_host(param, options_.host.c_str(), 0);
        } else {
            X509_VERIFY_PARAM_set1_ip_asc(param, options_.host.c_str());
        }
    }

    const RealtimeOptions& options_;
    Events events_;
    // Declared before the links and timers, which are destroyed first and still need it then.
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
    asio::ssl::context tls_;
    std::string caError_;
    std::shared_ptr<Link<beast::ssl_stream<beast::tcp_stream>>> tlsLink_;
    std::shared_ptr<Link<beast::tcp_stream>> plainLink_;
    std::vector<std::shared_ptr<asio::steady_timer>> timers_;
    std::thread thread_;
};

}  // namespace

// The options are kept by reference, so the caller's object must outlive the transport.
std::unique_ptr<RealtimeTransport> RealtimeTransport::Make(const RealtimeOptions& options, Events events) {
    return std::make_unique<BeastTransport>(options, std::move(events));
}

}  // namespace tartlet
