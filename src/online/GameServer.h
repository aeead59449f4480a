#pragma once
// The game-server client as the save sees it: whether the own account is connected, the player's
// server name, the cloud-save write and the score call. The realtime client behind it comes with
// the online work; until then nothing connects, and storage writes wait in `storageWrites`
// without an answer, so callers keep what they meant to upload.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tartlet {

class GameServer : public Component {
public:
    /// Save keys with the JSON text of their values.
    using StorageDictionary = std::vector<std::pair<std::string, std::string>>;

    /// One cloud-save write that waits for its answer.
    struct StorageWrite {
        StorageDictionary dict;
        std::function<void()> callback;
        std::function<void()> errorCallback;
    };

    static void Describe(Schema<GameServer>& schema);

    static inline Ref<GameServer> inst;

    /// True once the own account was fetched on connect.
    bool isConnected = false;
    /// The player's display name on the server; empty when none.
    std::string userName;

    /// Writes the keys to the cloud record; `callback` on success, `errorCallback` (may be empty)
    /// on failure.
    void SendToStorageDictionary(StorageDictionary dict, std::function<void()> callback,
                                 std::function<void()> errorCallback = {});
    /// The server call "set_score".
    void SetScore(int score);

    /// Writes sent and not yet answered.
    std::vector<StorageWrite> storageWrites;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet
