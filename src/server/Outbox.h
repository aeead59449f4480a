#pragma once
// Where the game logic sends frames for one connection. The network layer implements it: Send
// and Close may be called from the logic thread and hand the work to the socket's own thread.
// A connection whose queue of unsent frames grows past its bound is closed, so a client that
// stops reading costs bounded memory and delays nobody else.

#include <cstdint>
#include <string>
#include <string_view>

namespace tartlet::server {

using ConnectionId = std::uint64_t;

class Outbox {
public:
    virtual ~Outbox() = default;
    virtual void Send(std::string frame) = 0;
    virtual void Close(std::string_view reason) = 0;
};

}  // namespace tartlet::server
