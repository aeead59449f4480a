// What a client may send the game server: lines of text frames, one frame a line, from a socket
// that has already registered a device and bound its session, so every request is reachable.
// A second, idle player shares groups and chat with it. The service must answer each request
// with one well-formed frame, never throw, and never send a frame the client cannot read.
#include "protocol/MessageTypes.h"
#include "protocol/RecordsJson.h"
#include "server/Database.h"
#include "server/GameService.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"

#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace tartlet;
using namespace tartlet::server;

namespace {

struct Recorder : Outbox {
    void Send(std::string frame) override { frames.push_back(std::move(frame)); }
    void Close(std::string_view) override { closed = true; }
    std::vector<std::string> frames;
    bool closed = false;
};

struct World {
    World() {
        spdlog::set_level(spdlog::level::off);
        dir = std::filesystem::temp_directory_path() / ("tartlet-fuzz-server-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        settings.dataDir = dir;
    }
    std::filesystem::path dir;
    ServerSettings settings;
    ServerClock clock;
    SocialDirectory social{false, ""};
};

// Every frame the server sends must decode on the client.
void CheckSent(Recorder& box) {
    for (const std::string& frame : box.frames)
        if (!protocol::DecodeFrame(frame)) std::abort();
    box.frames.clear();
}

// Registers a device on the connection and binds the session; the outbox is left empty.
void LogIn(GameService& service, ConnectionId id, Recorder& box, const std::string& device) {
    service.Handle(id, protocol::EncodeRequest(1, protocol::request::Register, {{"device_id", device}}));
    if (box.frames.empty()) std::abort();
    const auto reply = protocol::DecodeFrame(box.frames.back());
    if (!reply || reply->kind != protocol::Frame::Kind::Reply) std::abort();
    const std::string token = reply->payload.value("token", std::string());
    box.frames.clear();
    service.Handle(id, protocol::EncodeRequest(2, protocol::request::Connect, {{"token", token}}));
    box.frames.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    Database db(":memory:");
    GameService service(world.settings, db, world.clock, world.social);
    auto player = std::make_shared<Recorder>();
    auto mate = std::make_shared<Recorder>();
    service.Open(1, player);
    service.Open(2, mate);
    LogIn(service, 1, *player, "fuzz-player");
    LogIn(service, 2, *mate, "fuzz-mate");

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        service.Handle(1, text.substr(start, end - start));
        CheckSent(*player);
        CheckSent(*mate);
        start = end + 1;
    }
    service.Tick();
    CheckSent(*player);
    service.Close(1);
    service.Close(2);
    return 0;
}
