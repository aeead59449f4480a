/*
 * Hides the sync button outside developer runs, passes presses to the connecter and mirrors its
 * status each frame.
 */
#include "core/data/BalanceSyncControl.h"

#include "core/data/GameDataConnecter.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"

void BalanceSyncControl::Describe(tartlet::Schema<BalanceSyncControl>& schema) {
    schema.Field("status", &BalanceSyncControl::status);
    schema.Operation("Sync", &BalanceSyncControl::Sync);
}
TARTLET_COMPONENT(BalanceSyncControl)

void BalanceSyncControl::OnCreated() {
    const auto* settings = engine().Service<tartlet::Settings>();
    // A missing settings service counts as not being a developer run.
    if (!settings || !settings->GetBool(kDeveloperSetting)) object().SetActive(false);
}

void BalanceSyncControl::Sync() {
    if (GameDataConnecter::inst) GameDataConnecter::inst->SyncAll();
}

void BalanceSyncControl::OnFrame() {
    if (!status) return;
    const std::string shown = GameDataConnecter::inst ? GameDataConnecter::inst->currentStatus : std::string();
    // The label is set only when the text differs; without a connecter it is emptied.
    if (status->text() != shown) status->text(shown);
}
