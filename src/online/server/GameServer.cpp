/*
 * Owns the realtime client and looks after its connection. Init builds the client from the
 * settings, StartConnect runs the Connect routine, and ConnectControl starts a one-second clock
 * plus a watchdog that drops a connection whose server clock has stalled. Chat, presence and
 * disconnect pushes come in on the network thread and are queued; OnFrame polls the client and
 * then runs that queue, so their handlers work on the main thread. Loading the map scene while
 * connected asks for the daily reward and, for players far enough, the tournament.
 */
#include "online/GameServer.h"

#include "core/panels/UIBasePanel.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/Readers.h"
#include "meta/chests/ChestControllers.h"
#include "meta/daily/DailyPanel.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMap.h"
#include "online/ui/UIGroupsPanel.h"
#include "platform/Settings.h"
#include "platform/realtime/RealtimeClient.h"

namespace tartlet {

namespace {

constexpr const char* kStartupScene = "Preloader";
constexpr const char* kMapScene = "Map";
constexpr float kTickSeconds = 1;
constexpr float kWatchdogSeconds = 8;
constexpr std::int64_t kTickMs = 1000;
constexpr std::int64_t kAllowedLagMs = 9000;  // the server pushes its clock every second
constexpr int kDefaultPort = 443;
constexpr int kDefaultTimeoutMs = 10000;
constexpr int kTournamentLevel = 20;  // the tournament opens past this level number
constexpr float kTournamentTick = 1;  // s, the tournament clock's step

}  // namespace

void GameServer::Describe(Schema<GameServer>& schema) {
    schema.Field("versionServer", &GameServer::versionServer);
    schema.Field("bucket", &GameServer::bucket);
    schema.Field("leaderboardPlayerId", &GameServer::leaderboardPlayerId);
    schema.Field("leaderboardGroupId", &GameServer::leaderboardGroupId);
    schema.Operation("Init", &GameServer::Init);
    schema.Operation("StartConnect", &GameServer::StartConnect);
    schema.Operation("ConnectControl", &GameServer::ConnectControl);
    // AddSecond, TimeControll and AddTournamentTimestamp are also named by string in
    // InvokeRepeating and CancelInvoke, so a renamed operation has to change there too.
    schema.Operation("AddSecond", &GameServer::AddSecond);
    schema.Operation("TimeControll", &GameServer::TimeControll);
    schema.Operation("AddTournamentTimestamp", &GameServer::AddTournamentTimestamp);
}
TARTLET_COMPONENT(GameServer)

GameServer::GameServer() : alive(std::make_shared<GameServer*>(this)) {}

GameServer::~GameServer() {
    // The handlers capture this, so they are taken off before the client closes. After OnDestroyed
    // the client is already null and both steps do nothing.
    ClearPushHandlers();
    client.reset();
}

void GameServer::OnCreated() {
    // The first instance stays the published one; a later one does not replace it, and OnDestroyed
    // clears inst only for its owner.
    if (!inst) inst = this;
}

void GameServer::OnEnabled() {
    engine().sceneLoaded.Add(this, &GameServer::OnSceneLoaded);
}

void GameServer::OnDisabled() {
    engine().sceneLoaded.Remove(this, &GameServer::OnSceneLoaded);
}

void GameServer::OnStarted() {
    OnNotification.Add(this, &GameServer::ServerNotification);
    // The scene that is already loaded is handled here directly, since sceneLoaded is meant for
    // those that follow.
    OnFirstScene(engine().scene());
}

void GameServer::OnDestroyed() {
    *alive = nullptr;
    OnNotification.Remove(this, &GameServer::ServerNotification);
    ClearPushHandlers();
    client.reset();  // drops the results not yet polled
    if (inst == this) inst = nullptr;
}

void GameServer::OnAppQuit() {
    if (session && client) client->Disconnect();
}

void GameServer::OnFirstScene(Scene& scene) {
    if (scene.name() == kStartupScene || isConnected) return;  // start-up makes both calls itself
    // Ends a Connect routine that may still be running, so that two do not work on the connection
    // at once. Init then comes before StartConnect because it creates the client.
    StopAllRoutines();
    Init();
    StartConnect();
}

void GameServer::OnSceneLoaded(Scene& scene) {
    if (scene.name() != kMapScene || !isConnected) return;
    GetDaylyReward([](const std::string& reply) {
        Log::Info("GetDaylyReward {}", reply);
        if (reply != "1") return;
        // The map is looked up when the reply arrives, not when the request leaves: the player may
        // have left the map scene in between.
        UIMap* map = UIMap::current.get();
        if (!map || !map->dailyPanel) return;
        if (auto* daily = map->dailyPanel->object().GetComponent<DailyPanel>()) daily->StartServerDay();
    });
    // The stored level counts from 0, hence the + 1: a stored 19 is level 20 and does not pass, a
    // stored 20 is level 21 and does. The status is fetched first because FindOwnPlace builds its
    // board name from the tournament id in that reply.
    if (Exp::PlayerData::GetInt("currentLevel") + 1 > kTournamentLevel) GetTournamentStatus([this] { FindOwnPlace(); });
}

void GameServer::FindOwnPlace() {
    StarTournamentListByScore([this](const std::vector<protocol::ScoreRecord>& records) {
        for (std::size_t place = 0; place < records.size(); ++place) {
            // The place counts from 0, so the leader has position 0; a negative position stands
            // for no place.
            if (records[place].OwnerId == userId) starTournamentPosition = static_cast<std::int64_t>(place);
        }
        // Coming back to the map runs this again. Without the cancel a second repeating call would
        // be added and the tournament clock would lose two seconds per second.
        CancelInvoke("AddTournamentTimestamp");
        InvokeRepeating("AddTournamentTimestamp", 0, kTournamentTick);
        // The status is worked out again now that the place is known, because CheckStatus gives
        // Reward only to a player with a place.
        CheckStatus();
        UIMap* map = UIMap::current.get();
        if (tournamentStatus == TStatus::NoEvent || !map || starTournamentPosition < 0 || !map->UIStarTournament)
            return;
        // The panel is offered while the event runs or while a reward waits, and not on top of an
        // open chest panel.
        const bool offer = tournamentStatus == TStatus::Event || canGetReward;
        ChestPanelController* chests = ChestPanelController::inst.get();
        if (offer && chests && !chests->IsOpenPanel) map->UIStarTournament->ShowQueue();
    });
}

void GameServer::Init() {
    const Settings* settings = engine().Service<Settings>();
    // Returning here leaves client as it was, possibly null; the methods that use it test for
    // that.
    if (!settings) {
        Log::Warning("GameServer without settings: no server to connect to");
        return;
    }
    RealtimeOptions options;
    {
        options.serverKey = settings->GetString("gameServer.key");
        options.host = settings->GetString("gameServer.host", options.host);
        options.port = static_cast<std::uint16_t>(settings->GetInt("gameServer.port", kDefaultPort));
        options.tls = settings->GetBool("gameServer.tls", true);
        options.caFile = settings->GetString("gameServer.caFile");
        options.requestTimeoutMs = settings->GetInt("gameServer.timeoutMs", kDefaultTimeoutMs);
    }
    // Client lines go to the game's log at the matching level, except debug lines, which are
    // dropped.
    options.logger = [](RealtimeLogLevel level, std::string_view line) {
        switch (level) {
        case RealtimeLogLevel::Debug: break;
        case RealtimeLogLevel::Info: Log::Info("Server client: {}", line); break;
        case RealtimeLogLevel::Warning: Log::Warning("Server client: {}", line); break;
        case RealtimeLogLevel::Error: Log::Error("Server client: {}", line); break;
        }
    };
    options.onReady = [] { Log::Info("Server client ready"); };
    // An earlier client is replaced without a deliberate disconnect; its handlers go first so
    // that its closing cannot queue a stale disconnection.
    ClearPushHandlers();
    client = std::make_unique<RealtimeClient>(std::move(options));
}

void GameServer::StartConnect() {
    StartRoutine(Connect());
}

void GameServer::Enqueue(std::function<void()> action) {
    // May be called from any thread; the lock covers just the push, so a network callback does not
    // wait for a running action.
    std::lock_guard lock(queueLock);
    executionQueue.push_back(std::move(action));
}

void GameServer::OnFrame() {
    // Replies to a component on its way out are dropped with it.
    if (isDestroying() || object().isDestroying()) return;
    if (client) client->Poll();
    // Runs after the poll, so an action queued by a reply in this frame still runs in it.
    RunQueue();
    // However many screens asked this frame, one fetch leaves.
    if (!getCacheUserIds.empty()) {
        // The list is emptied straight after the request, otherwise the same ids would be asked
        // for again next frame.
        GetPlayersInfo(getCacheUserIds);
        getCacheUserIds.clear();
    }
    if (!getCacheGroupIds.empty()) {
        GetSelfGroupsByIds(getCacheGroupIds);
        getCacheGroupIds.clear();
    }
}

void GameServer::RunQueue() {
    // The count is taken once, before the loop. With three actions waiting, of which the first
    // queues another, three run now and the fourth waits for the next frame, so an action that
    // keeps queueing itself cannot hold up the frame.
    std::size_t count = 0;
    {
        std::lock_guard lock(queueLock);
        count = executionQueue.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::function<void()> action;
        {
            // The lock is held only to take the action out and is released before the action runs,
            // since an action may call Enqueue, which takes the same lock.
            std::lock_guard lock(queueLock);
            if (executionQueue.empty()) break;
            action = std::move(executionQueue.front());
            executionQueue.pop_front();
        }
        // Calling an empty std::function would throw, so it is logged and the rest of the queue
        // goes on.
        if (!action) {
            Log::Error("ExecutionQueue is null!");
            continue;
        }
        action();
    }
}

// Works on the current client, so it has to be called again after Init has made a new one. The
// lambdas copy the message, event or reason, because the reference they receive need not outlive
// the network callback.
void GameServer::SetPushHandlers() {
    if (!client) return;
    // Network thread: each only queues an action for the main thread.
    client->SetChatHandler(
        [this](const protocol::ChatMessage& message) { Enqueue([this, message] { OnChat(message); }); });
    client->SetPresenceHandler(
        [this](const protocol::PresenceEvent& change) { Enqueue([this, change] { OnPresence(change); }); });
    client->SetDisconnectHandler(
        [this](const std::string& reason) { Enqueue([this, reason] { OnDisconnected(reason); }); });
}

void GameServer::ClearPushHandlers() {
    if (!client) return;
    client->SetNoticeHandler({});
    client->SetChatHandler({});
    client->SetPresenceHandler({});
    client->SetDisconnectHandler({});
}

void GameServer::OnChat(const protocol::ChatMessage& message) {
    if (message.Type == protocol::ChatMessageType::Kicked) {
        Log::Info("I kikked");
        // The server tells only the removed member: the clan page closes and home shows.
        if (UIGroupsPanel* page = UIGroupsPanel::Current(); page && page->visible()) page->Hide();
        if (PageControls::inst) PageControls::inst->Select(PageControls::Home);
    }
    Log::Info("Received a '{}' message.", static_cast<int>(message.Type));
    Log::Info("Message user id '{}' and content '{}' and created in '{}'.", message.UserId, message.Data,
              message.CreatedAt);
    OnMessage.Raise(message);
}

void GameServer::OnPresence(const protocol::PresenceEvent& change) {
    Log::Info("Presence: {} joined, {} left", change.joins.size(), change.leaves.size());
    // Leaves are applied before joins, so a user listed in both, as on a quick reconnect, is
    // removed and added back and ends up online. The search below keeps an id from being listed
    // twice.
    for (const auto& left : change.leaves) std::erase(onlineUsers, left.UserId);
    for (const auto& joined : change.joins) {
        if (std::find(onlineUsers.begin(), onlineUsers.end(), joined.UserId) == onlineUsers.end())
            onlineUsers.push_back(joined.UserId);
    }
    OnChangeOnline.Raise(onlineUsers);
}

void GameServer::OnDisconnected(const std::string& reason) {
    // Cleared before reconnecting and before listeners are told, so whoever reads the flag in
    // between already sees the connection as lost.
    isConnected = false;
    StartConnect();
    OnDisconnect.Raise();
    Log::Info("Disconnected from server.");
    Log::Info("Reason '{}'", reason);
}

void GameServer::ConnectControl() {
    // Both clocks start from the same reading, so the lag that TimeControll measures begins at
    // zero.
    clientTime = serverTime = client ? client->ServerTimeMs() : 0;
    // This may run again after a reconnect. Two AddSecond timers would move clientTime by 2000 ms
    // per second and make a healthy connection look stalled.
    CancelInvoke("AddSecond");
    CancelInvoke("TimeControll");
    InvokeRepeating("AddSecond", kTickSeconds, kTickSeconds);
    InvokeRepeating("TimeControll", kWatchdogSeconds, kWatchdogSeconds);
}

void GameServer::AddSecond() {
    // clientTime counts on by itself while the client's server time moves with what the server
    // sends; the growing gap between them is what shows a silent connection.
    clientTime += kTickMs;
    serverTime = client ? client->ServerTimeMs() : 0;
}

void GameServer::TimeControll() {
    const std::int64_t seen = client ? client->ServerTimeMs() : 0;
    // With clientTime at 20000, a server time of 11000 is still accepted and 10999 is not.
    if (seen + kAllowedLagMs >= clientTime) return;
    Log::Info("TimeControll time is: {}  clecnt time is {} isConnected: {}", seen, clientTime,
              isConnected ? "True" : "False");
    if (isConnected && client) client->Disconnect();
}

void GameServer::LogError(const protocol::Error& error) {
    Log::Warning("Error: code '{}' with '{}'.", protocol::ErrorCodeName(error.code), error.message);
}

std::int64_t GameServer::UtcNowMs() {
    constexpr double kMsPerSecond = 1000;
    // Multiplied while still a double, so the milliseconds survive: 12.3456 s becomes 12345 ms.
    return static_cast<std::int64_t>(engine().clock().UnixSeconds() * kMsPerSecond);
}

}  // namespace tartlet
