#include "online/GameServer.h"

#include "engine/Log.h"
#include "engine/data/Readers.h"

namespace tartlet {

void GameServer::Describe(Schema<GameServer>& schema) {}
TARTLET_COMPONENT(GameServer)

void GameServer::OnCreated() {
    if (!inst) inst = this;
}

void GameServer::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void GameServer::SendToStorageDictionary(StorageDictionary dict, std::function<void()> callback,
                                         std::function<void()> errorCallback) {
    // TODO: the storage update of the record "savegame", with the realtime client.
    Log::Info("GameServer storage write of {} keys waits for the realtime client", dict.size());
    storageWrites.push_back({std::move(dict), std::move(callback), std::move(errorCallback)});
}

void GameServer::SetScore(int score) {
    // TODO: the server call "set_score" {"score": score}, with the realtime client.
    Log::Info("GameServer SetScore {}", score);
}

}  // namespace tartlet
