#pragma once
// The client's socket and network thread, behind a small interface so that RealtimeClient.cpp
// stays free of Beast and Asio (only RealtimeTransport.cpp compiles them). Every event runs on
// the network thread; Post and PostEvery put work there.

#include "platform/realtime/RealtimeClient.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace tartlet {

class RealtimeTransport {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(const RealtimeError&)> openFailed;  // BadKey, or Offline with the reason
        std::function<void(std::string frame)> frame;
        std::function<void(std::string reason)> closed;  // after `opened` only
    };

    static std::unique_ptr<RealtimeTransport> Make(const RealtimeOptions& options, Events events);
    virtual ~RealtimeTransport() = default;  // stops the thread; no event runs after it

    virtual void Post(std::function<void()> work) = 0;
    virtual void PostEvery(std::chrono::milliseconds interval, std::function<void()> work) = 0;
    // The rest only on the network thread.
    virtual void Open() = 0;  // opened or openFailed follows
    virtual void Send(std::string frame) = 0;
    virtual void Close() = 0;  // closed follows when it was open
};

}  // namespace tartlet
