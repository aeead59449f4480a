#pragma once
// Inside the network layer (Beast, Asio, OpenSSL): what the listener, the HTTP sessions and the
// WebSocket sessions share. Heavy: only NetServer.cpp and WebSocketSession.cpp include it, so that
// only those two files pay Beast's compile time.

#include "server/Outbox.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <memory>

namespace tartlet::server {

class GameService;
class WebEndpoints;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using PlainStream = beast::tcp_stream;
using UpgradeRequest = http::request<http::string_body>;

struct NetShared {
    NetShared(asio::io_context& net, asio::any_io_executor logic, GameService& service, const WebEndpoints& web,
              std::string serverKey, int maxConnections)
        : net(net),
          logic(std::move(logic)),
          service(service),
          web(web),
          serverKey(std::move(serverKey)),
          maxConnections(maxConnections) {}

    asio::io_context& net;
    asio::any_io_executor logic;  // the one thread that runs GameService
    GameService& service;
    const WebEndpoints& web;
    std::string serverKey;
    int maxConnections;
    std::atomic<ConnectionId> nextConnection{1};
    std::atomic<int> openSockets{0};  // HTTP and WebSocket alike
};

/// Counts a socket as open for as long as it lives.
struct SocketCount {
    explicit SocketCount(std::shared_ptr<NetShared> shared) : shared(std::move(shared)) { ++this->shared->openSockets; }
    ~SocketCount() { --shared->openSockets; }
    SocketCount(const SocketCount&) = delete;
    SocketCount& operator=(const SocketCount&) = delete;
    std::shared_ptr<NetShared> shared;  // keeps it alive as long as the count
};

/// Serves one upgraded socket until it closes; GameService sees it from open to close.
template <typename Stream>
asio::awaitable<void> RunWebSocket(std::shared_ptr<NetShared> shared, Stream stream, UpgradeRequest request);

extern template asio::awaitable<void> RunWebSocket<TlsStream>(std::shared_ptr<NetShared>, TlsStream, UpgradeRequest);
extern template asio::awaitable<void> RunWebSocket<PlainStream>(std::shared_ptr<NetShared>, PlainStream,
                                                                UpgradeRequest);

}  // namespace tartlet::server
