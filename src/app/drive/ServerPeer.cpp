#include "app/drive/ServerPeer.h"

#include "app/App.h"
#include "app/drive/Registry.h"
#include "engine/core/Engine.h"
#include "online/GameServer.h"
#include "platform/Settings.h"
#include "platform/realtime/RealtimeClient.h"
#include "server/Server.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace tartlet::drive {
namespace fs = std::filesystem;

namespace {
constexpr std::int64_t kClockPushMs = 1000;  // the server's own push interval, in game time here
}  // namespace

ServerPeer::ServerPeer(Driver& driver) : driver_(driver), folder_(driver.MakeFolder("server")) {
    Start();
}

ServerPeer::~ServerPeer() = default;

void ServerPeer::Start() {
    if (server_) return;
    server::ServerSettings settings;
    settings.dataDir = folder_;
    settings.Set("host", "127.0.0.1");
    settings.Set("port", std::to_string(port_));
    settings.Set("social_standin", "1");  // journeys log in with the stand-in's test tokens
    // The server checks those tokens with the secret the game's stand-in signs them with (the
    // game's settings, with the driver's own overrides); it knows all the stand-in's accounts.
    const AppOptions& game = driver_.options().app;
    std::string error;
    if (auto gameSettings =
            Settings::Load(App::FindAssetRoot() / "settings.yaml", {game.settingsFiles, game.assignments}, error)) {
        settings.Set("social_standin_secret", gameSettings->GetString("social.standIn.secret"));
    }
    settings.Set("web_dir", (App::FindAssetRoot() / ".." / "web").string());  // the bundles the build made
    settings.Set("log_level", "warning");
    server::log::SetLevel("warning");
    try {
        server_ = std::make_unique<server::Server>(settings);
        FollowAppClock();
        server_->Start();
    } catch (const std::exception& failure) {
        server_.reset();
        throw DriveError(fmt::format("the server did not start: {}", failure.what()));
    }
    port_ = server_->Port();
}

void ServerPeer::Stop() {
    server_.reset();
}

fs::path ServerPeer::certificate() const {
    return server_ ? server_->CertificateFile() : folder_ / "cert.pem";  // made on the first start
}

std::int64_t ServerPeer::nowMs() const {
    return server_ ? server_->Clock().NowMs() : 0;
}

void ServerPeer::FollowAppClock() {
    if (!server_ || !driver_.running()) return;
    const double seconds = driver_.app().engine().clock().UnixSeconds();
    const auto nowMs = static_cast<std::int64_t>(std::llround(seconds * 1000));
    server_->Clock().Freeze(nowMs);
    // Once a game second, and after a jump either way.
    if (nowMs < pushedMs_ || nowMs - pushedMs_ >= kClockPushMs) {
        server_->PushClock();
        pushedMs_ = nowMs;
    }
}

void WaitForServerAnswers() {
    const RealtimeClient* client = GameServer::inst ? GameServer::inst->realtime() : nullptr;
    if (!client || client->Owed() == 0) return;
    const auto until = std::chrono::steady_clock::now() + kAnswerGuard;
    while (client->Owed() > 0) {
        if (std::chrono::steady_clock::now() >= until) {
            throw DriveError(fmt::format("the game still waits for {} answers of the server after {} s of real time",
                                         client->Owed(), kAnswerGuard.count() / 1000));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ServerPeer::BeforeStep() {
    // A stopped server answers nothing: the client's own time-outs end those requests.
    if (server_) WaitForServerAnswers();
}

void ServerPeer::AfterStep(float) {
    FollowAppClock();
}

void ServerPeer::JumpClock(double) {
    FollowAppClock();
}

namespace {

/// What points the app at the server: both the realtime socket and the web endpoints.
std::vector<std::pair<std::string, std::string>> AppSettings(const ServerPeer& peer) {
    const std::string certificate = peer.certificate().string();
    const std::string web = fmt::format("https://127.0.0.1:{}/", peer.port());
    return {{"gameServer.host", "127.0.0.1"}, {"gameServer.port", std::to_string(peer.port())},
            {"gameServer.tls", "true"},       {"gameServer.caFile", certificate},
            {"web.caFile", certificate},      {"web.host", web},
            {"web.secondHost", web}};
}

void Server(Driver& driver, const ScriptLine& line) {
    ExpectCount(line.arguments(), 1, 1, "server start|stop");
    auto* peer = dynamic_cast<ServerPeer*>(driver.FindPeer(ServerPeer::kName));
    if (line.arguments()[0].Is("stop")) {
        if (!peer || !peer->running()) throw DriveError("no server is running");
        peer->Stop();
        return;
    }
    if (!line.arguments()[0].Is("start")) throw DriveError("usage: server start|stop");
    if (peer && peer->running()) throw DriveError("the server is running already");
    if (peer) {
        peer->Start();
        return;
    }
    auto made = std::make_unique<ServerPeer>(driver);
    bool changed = false;
    for (const auto& [key, value] : AppSettings(*made)) changed |= driver.SetAppSetting(key, value);
    driver.AddPeer(std::move(made));
    if (changed && driver.running()) driver.Restart();
}

/// `online`: the game's realtime connection is up and its account fetched.
Verdict Online(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 0, 0, "online");
    driver.app();  // the game runs (and a quit game reads as one)
    const bool online = GameServer::inst && GameServer::inst->isConnected;
    return {online, online ? "the game is online" : "the game is offline"};
}

void AddServerCommand() {
    Registry::AddCommand({"server", "server start|stop",
                          "a private game server in step with the game's clock; the app is pointed at it", Server});
    Registry::AddCondition({"online", "online", Online});
}
TARTLET_DRIVE_EXTENSION(AddServerCommand)

}  // namespace
}  // namespace tartlet::drive
