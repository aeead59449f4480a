#pragma once
// A fresh engine with a GameServer component and a real game server on loopback. The platform
// services the component reads are small stand-ins: settings pointing at the test server, an
// in-memory preferences store, a fixed device id and a reachability probe that answers "US" or
// fails, as the test says.

#include "../engine/EngineFixture.h"
#include "../platform/StandIns.h"
#include "../server/ServerFixture.h"
#include "core/countries/ISO3166.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Scene.h"
#include "online/GameServer.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"
#include "platform/realtime/RealtimeClient.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <variant>

namespace tartlet::testing {

/// Answers every GET at the next Poll: "US", or an error while `online` is false.
class ProbeWeb : public WebClient {
public:
    WebRequestId Get(const std::string& url, WebCallback done, WebRequestOptions) override {
        ++gets;
        pending.push_back(std::move(done));
        return ++lastId;
    }
    WebRequestId PostForm(const std::string&, const FormFields&, WebCallback, WebRequestOptions) override { return 0; }
    WebRequestId GetImage(const std::string&, WebCallback, WebRequestOptions) override { return 0; }
    bool Cancel(WebRequestId) override { return false; }
    void Poll() override {
        auto ready = std::move(pending);
        pending.clear();
        for (auto& done : ready) {
            WebResponse answer;
            if (online) {
                answer.status = 200;
                answer.body = "US";
            } else {
                answer.error = "Could not resolve host";
            }
            done(answer);
        }
    }
    std::size_t pendingCount() const override { return pending.size(); }

    bool online = true;
    int gets = 0;

private:
    std::vector<WebCallback> pending;
    WebRequestId lastId = 0;
};

class OnlineTest : public EngineTest {
protected:
    OnlineTest() {
        Log::SetSink([this](LogLevel, std::string_view text) {
            std::lock_guard lock(logMutex_);
            lines_.emplace_back(text);
        });
        Exp::PlayerData::Clear();
        engine_->SetService<Settings>(&settings_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<Device>(&device_);
        engine_->SetService<WebClient>(&web_);
        LoadScene("Online", "objects: []\n");
    }

    ~OnlineTest() override {
        if (host_) engine_->Destroy(host_);
        Frames(1);
        engine_.reset();
        Log::SetSink({});
    }

    void PointAt(std::uint16_t port, const std::filesystem::path& caFile) {
        settings_.Set("gameServer.host", "127.0.0.1");
        settings_.Set("gameServer.port", std::to_string(port));
        settings_.Set("gameServer.tls", "true");
        settings_.Set("gameServer.key", kTestKey);
        settings_.Set("gameServer.caFile", caFile.string());
        settings_.Set("gameServer.timeoutMs", "2000");
        settings_.Set("web.secondHost", "https://reach.example.com/");
    }
    void PointAt(TestServer& server) { PointAt(server.Port(), server.Dir() / "cert.pem"); }

    /// A fresh engine on this test's folder and then the game's shipped assets (the build's copy
    /// beside the test program), with the same stand-in services, pointed at `server`. Files the
    /// test writes before the call are indexed with the rest.
    void StartOnShippedAssets(TestServer& server) {
        engine_.reset();
        const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
        assets_ = std::make_unique<Assets>(std::vector<std::string>{root_.string(), shipped.string()});
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Settings>(&settings_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<Device>(&device_);
        engine_->SetService<WebClient>(&web_);
        PointAt(server);
        Exp::PlayerData::Clear();
    }

    /// A new object with a GameServer; outside the start-up scene it starts connecting itself.
    GameServer& AddGameServer() {
        host_ = engine_->scene().CreateObject("GameServer");
        return *host_->AddComponent<GameServer>();
    }
    void DestroyGameServer() {
        engine_->Destroy(host_);
        host_ = nullptr;
        Frames(1);
    }

    /// Frames of `step` seconds, with the probe's answers, until `ready` or the real-time limit.
    template <typename Ready>
    bool Step(Ready ready, float step = kStep, std::chrono::milliseconds limit = kWaitLimit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!ready()) {
            if (std::chrono::steady_clock::now() > end) return false;
            web_.Poll();
            engine_->Frame(step, InputFrame{});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Exactly `count` frames of `step` seconds.
    void Run(int count, float step) {
        for (int i = 0; i < count; ++i) {
            web_.Poll();
            engine_->Frame(step, InputFrame{});
        }
    }

    /// Counts into the fixture, which outlives the component's last frames.
    void CountDisconnects(GameServer& game) {
        game.OnDisconnect.Add([this] { ++disconnects_; });
    }

    bool Logged(const std::string& line) {
        std::lock_guard lock(logMutex_);
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    bool LoggedContaining(const std::string& part) {
        std::lock_guard lock(logMutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    Settings settings_;
    MemoryPreferences prefs_;
    FixedDevice device_;
    ProbeWeb web_;
    Object* host_ = nullptr;
    int disconnects_ = 0;
    std::mutex logMutex_;
    std::vector<std::string> lines_;
};

}  // namespace tartlet::testing
