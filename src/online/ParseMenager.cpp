#include "online/ParseMenager.h"

#include "core/loading/LoadingMenager.h"
#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Readers.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"
#include "online/save/UICheckVersionPanel.h"

#include <memory>

namespace tartlet {

namespace {

constexpr float kConnectWaitSeconds = 10;
constexpr const char* kMapScene = "Map";
/// How often the map looks again for a connected account that was not compared yet.
constexpr float kRecheckSeconds = 10;

/// The answer of one storage read, shared with its callback.
struct ReadState {
    bool done = false;
    bool answered = false;
    std::string value;
};

}  // namespace

void ParseMenager::Describe(Schema<ParseMenager>& schema) {}
TARTLET_COMPONENT(ParseMenager)

void ParseMenager::OnCreated() {
    if (!inst) inst = this;
}

void ParseMenager::OnEnabled() {
    engine().sceneLoaded.Add(this, &ParseMenager::OnSceneLoaded);
}

void ParseMenager::OnDisabled() {
    engine().sceneLoaded.Remove(this, &ParseMenager::OnSceneLoaded);
}

void ParseMenager::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void ParseMenager::OnSceneLoaded(Scene&) {
    if (inst == this) CheckSaveVersion();
}

void ParseMenager::OnFrame() {
    // A connection that comes while the map is open is compared there, without waiting for the
    // next scene load; a failed read is tried again every few seconds, not every frame.
    recheckIn_ -= engine().time().unscaledDeltaTime;
    if (inst != this || recheckIn_ > 0) return;
    recheckIn_ = kRecheckSeconds;
    CheckSaveVersion();
}

void ParseMenager::OnAppFocus(bool focused) {
    if (focused && inst == this) CheckSaveVersion();
}

std::string ParseMenager::ConnectedAccount() {
    const auto& server = GameServer::inst;
    return server && server->isConnected ? server->userId : std::string();
}

bool ParseMenager::holdsUploads() const {
    const std::string account = ConnectedAccount();
    // Once the running synchronisation has compared the account, its own closing save goes up.
    return (isSyncing && !comparedNow_) || (!account.empty() && account != syncedAccount_);
}

Routine ParseMenager::Acquire() {
    if (isSyncing) co_await Until([this] { return !isSyncing; });
    isSyncing = true;
    comparedNow_ = false;
}

void ParseMenager::MarkSynced() {
    syncedAccount_ = readAccount_;
    comparedNow_ = true;
    // Forget what went up before: the next upload carries every member, so the record of this
    // account never holds a mix of two copies.
    if (GameSave::inst) GameSave::inst->rootServerSaveData.clear();
}

Routine ParseMenager::PreloaderInit() {
    co_await Init(SocialManager::inst ? SocialManager::inst->userId : std::string());
    isPreloaderInit = true;
}

void ParseMenager::GetSaveFromServer(const std::string& userId) {
    if (userId.empty()) return;
    username = userId;
    StartRoutine(Init(userId));
}

Routine ParseMenager::Init(std::string userId) {
    co_await Acquire();
    username = userId;
    isLoaded = false;
    co_await LoadAll();
    isLoaded = true;
    Release();
}

Routine ParseMenager::LoadAll() {
    _cashPlayerSaveData.clear();
    co_await _LoadPlayerObject();
    if (!readAnswered_) {
        // Offline or a failed read: the local save stays and is written here only; the map
        // synchronises once the account's record can be read.
        isLoaded = true;
        if (GameSave::inst) GameSave::inst->Save();
    } else {
        co_await Compare();
    }
    _cashPlayerSaveData.clear();
}

Routine ParseMenager::Compare() {
    const auto server = SaveCopy::FromText(_cashPlayerSaveData);
    if (!server) {
        // No record (a new account), or one that is no save: the local save becomes the record.
        if (!_cashPlayerSaveData.empty()) Log::Warning("The server copy is no save object; replaced by this one");
        isLoaded = true;
        MarkSynced();
        if (GameSave::inst) GameSave::inst->Save();
    } else if (CanCheckPlayerData(_cashPlayerSaveData)) {
        co_await _CheckSaveVersion(_cashPlayerSaveData);
    } else {
        MarkSynced();  // the copies agree; no save is forced
    }
}

Routine ParseMenager::_LoadPlayerObject() {
    Log::Info("_LoadPlayerObject start");
    readAnswered_ = false;
    readAccount_.clear();
    float waited = 0;
    while (ConnectedAccount().empty()) {
        waited += engine().time().deltaTime;
        if (waited > kConnectWaitSeconds) co_return;
        co_await NextFrame();
    }
    readAccount_ = ConnectedAccount();
    auto read = std::make_shared<ReadState>();
    GameServer::inst->LoadFronStorage([read](const std::string& value, bool answered) {
        Log::Info("_LoadPlayerObject action");
        read->value = value;
        read->answered = answered;
        read->done = true;
    });
    co_await Until([read] { return read->done; });
    _cashPlayerSaveData = read->value;
    readAnswered_ = read->answered;
    Log::Info("_LoadPlayerObject complite");
}

bool ParseMenager::CanCheckPlayerData(const std::string& serverText) {
    Log::Info("Player data json ({} bytes)", serverText.size());
    const auto server = SaveCopy::FromText(serverText);
    GameSave* save = GameSave::inst.get();
    if (!server || !save || !save->root()) return false;
    return server->uniqueID != save->root()->uniqueID || server->currentLevel != save->currentLevel() ||
           server->money != save->numMoney() || server->prem != save->numPrem();
}

Routine ParseMenager::_CheckSaveVersion(std::string serverText) {
    Ref<UICheckVersionPanel> panel = UICheckVersionPanel::inst;
    const auto server = SaveCopy::FromText(serverText);
    // Without the prompt nothing is decided: the account stays uncompared, so nothing uploads
    // over its copy, and the map asks again.
    if (!panel || !server || !GameSave::inst) co_return;
    GameSave& save = *GameSave::inst;
    if (save.root() && save.root()->saveDate.empty() && save.numLife() == 0 && save.numMoney() == 0) {
        Log::Info("Data is empty ");
        save.SetDefault();
    }
    co_await panel->Show(*server);
    if (!panel || !panel->isAnswer) co_return;
    isMerged = true;
    if (panel->isLocal) {
        MarkSynced();
        if (GameSave::inst) GameSave::inst->Save();
        co_return;
    }
    co_await LoadSaveFromServer(serverText);
}

Routine ParseMenager::LoadSaveFromServer(std::string serverText) {
    if (!GameSave::inst) co_return;
    isLoaded = false;
    GameSave::inst->Clear();
    GameSave::inst->Load(serverText);
    co_await NextFrame();
    MarkSynced();
    if (GameSave::inst) GameSave::inst->Save();
    isLoaded = true;
    if (engine().scene().name() == kMapScene && !loadFromServer) {
        loadFromServer = true;  // the map is rebuilt from the new save once a run
        if (LoadingMenager* loading = LoadingMenager::inst()) loading->Load(kMapScene);
    }
}

void ParseMenager::CheckSaveVersion() {
    ParseMenager* self = inst.get();
    if (!self || !UICheckVersionPanel::inst || self->isSyncing) return;
    // Only on the map: a level in play is never interrupted by the prompt or a reload.
    if (self->engine().scene().name() != kMapScene) return;
    const auto& social = SocialManager::inst;
    const bool socialFirst = social && !social->userId.empty() && social->isInit && !self->isLoaded;
    const std::string account = ConnectedAccount();
    const bool uncompared = !account.empty() && account != self->syncedAccount_;
    if (socialFirst || uncompared) self->StartRoutine(self->_CheckSaveVersion());
}

Routine ParseMenager::_CheckSaveVersion() {
    co_await Acquire();
    _cashPlayerSaveData.clear();
    co_await _LoadPlayerObject();
    if (readAnswered_) co_await Compare();
    _cashPlayerSaveData.clear();
    Release();
}

}  // namespace tartlet
