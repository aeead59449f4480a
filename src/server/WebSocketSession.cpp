// One realtime connection: reads frames one at a time and hands each to the game logic, waiting
// for it to be handled before reading the next (so the requests of a connection are answered in
// order and one connection cannot flood the logic thread); writes replies and pushes from a
// bounded queue. A client that stops reading is cut off once its queue is full.
#include "protocol/Limits.h"
#include "server/GameService.h"
#include "server/Net.h"
#include "server/ServerLog.h"

#include <deque>

namespace tartlet::server {
namespace {

constexpr std::size_t kMaxQueuedFrames = 2048;
constexpr std::size_t kMaxQueuedBytes = 8 * 1024 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(60);  // pings keep a live client open
constexpr auto kHandshakeTimeout = std::chrono::seconds(15);

template <typename Stream>
class WebSocketSession : public Outbox, public std::enable_shared_from_this<WebSocketSession<Stream>> {
public:
    WebSocketSession(std::shared_ptr<NetShared> shared, Stream stream)
        : shared_(std::move(shared)), ws_(std::move(stream)), id_(shared_->nextConnection++) {}

    void Send(std::string frame) override {
        asio::post(ws_.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
            self->Enqueue(std::move(frame));
        });
    }

    void Close(std::string_view reason) override {
        log::Debug("closing connection {}: {}", id_, reason);
        asio::post(ws_.get_executor(), [self = this->shared_from_this()] { self->Cut(); });
    }

    asio::awaitable<void> Run(UpgradeRequest request) {
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = kHandshakeTimeout;
        timeouts.idle_timeout = kIdleTimeout;
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        ws_.read_message_max(protocol::kMaxFrameBytes);
        auto [acceptError] = co_await ws_.async_accept(request, asio::as_tuple(asio::use_awaitable));
        if (acceptError) co_return;

        auto self = this->shared_from_this();
        asio::post(shared_->logic, [self] { self->shared_->service.Open(self->id_, self); });
        beast::flat_buffer buffer;
        for (;;) {
            auto [readError, bytes] = co_await ws_.async_read(buffer, asio::as_tuple(asio::use_awaitable));
            if (readError) break;  // closed, timed out, or a frame over the limit
            std::string text = beast::buffers_to_string(buffer.data());
            buffer.consume(bytes);
            if (!ws_.got_text()) {
                Cut();
                break;
            }
            co_await asio::co_spawn(
                shared_->logic,
                [self, text = std::move(text)]() -> asio::awaitable<void> {
                    self->shared_->service.Handle(self->id_, text);
                    co_return;
                },
                asio::use_awaitable);
        }
        closed_ = true;
        asio::post(shared_->logic, [self] { self->shared_->service.Close(self->id_); });
    }

private:
    void Enqueue(std::string frame) {
        if (closed_) return;
        if (queue_.size() >= kMaxQueuedFrames || queuedBytes_ + frame.size() > kMaxQueuedBytes) {
            log::Warning("connection {} stopped reading; closed", id_);
            Cut();
            return;
        }
        queuedBytes_ += frame.size();
        queue_.push_back(std::move(frame));
        if (!writing_) WriteNext();
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(
            asio::buffer(queue_.front()),
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(beast::error_code error) {
        queuedBytes_ -= queue_.front().size();
        queue_.pop_front();
        if (error) {
            closed_ = true;
            queue_.clear();
            queuedBytes_ = 0;
            writing_ = false;
            return;
        }
        if (queue_.empty()) {
            writing_ = false;
        } else {
            WriteNext();
        }
    }

    // Closing the socket ends the pending read and write; the read loop then reports the close.
    void Cut() {
        closed_ = true;
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    std::shared_ptr<NetShared> shared_;
    websocket::stream<Stream> ws_;
    ConnectionId id_;
    std::deque<std::string> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closed_ = false;
};

}  // namespace

template <typename Stream>
asio::awaitable<void> RunWebSocket(std::shared_ptr<NetShared> shared, Stream stream, UpgradeRequest request) {
    auto session = std::make_shared<WebSocketSession<Stream>>(std::move(shared), std::move(stream));
    co_await session->Run(std::move(request));
}

template asio::awaitable<void> RunWebSocket<TlsStream>(std::shared_ptr<NetShared>, TlsStream, UpgradeRequest);
template asio::awaitable<void> RunWebSocket<PlainStream>(std::shared_ptr<NetShared>, PlainStream, UpgradeRequest);

}  // namespace tartlet::server
