#pragma once
// The cloud-save synchroniser as the save sees it. While it reads the server copy or asks the
// player to choose between copies (`isSyncing`), the save writes only locally, so that the copy
// being compared is not overwritten. `isMerged` turns true once the player's choice was applied
// in this run. The synchroniser itself comes with the online work; until then nothing syncs and
// nothing is merged.

#include "engine/core/Component.h"

namespace tartlet {

class ParseMenager : public Component {
public:
    static void Describe(Schema<ParseMenager>& schema);

    static inline Ref<ParseMenager> inst;

    /// Start-up's cloud-save step, run to its end: read the server copy and let the player choose
    /// when it differs. TODO: the synchroniser, with the online work; until then it ends at once.
    Routine PreloaderInit();
    /// The version check on focus and after a scene load. TODO: with the online work.
    static void CheckSaveVersion() {}

    bool isMerged = false;
    // TODO: set while the server copy is read and while the version panel asks.
    bool isSyncing = false;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet
