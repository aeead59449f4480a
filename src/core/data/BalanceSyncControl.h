#pragma once
// The designers' button for the balance-sheet sync: pressing it runs GameDataConnecter::SyncAll
// on the app-wide connecter, and its label follows the connecter's status line. It shows only in
// a developer run (setting developer=true); for everyone else its object switches itself off
// when it is created.

#include "engine/core/Component.h"

namespace tartlet {
class Text;
}  // namespace tartlet

class BalanceSyncControl : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BalanceSyncControl>& schema);

    static constexpr const char* kDeveloperSetting = "developer";

    void Sync();

    tartlet::Ref<tartlet::Text> status;

protected:
    void OnCreated() override;
    void OnFrame() override;
};
