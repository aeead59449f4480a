/*
 * Runs the online start-up as one routine that OnStarted begins and that its waits spread over
 * frames. The order matters: the connect loop uses the client built first, and the save
 * synchronisation reads the account of a live connection. Absent components are skipped.
 */
#include "online/OnlineStartup.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"

namespace tartlet {

namespace {

constexpr float kConnectWaitSeconds = 10;

}  // namespace

void OnlineStartup::Describe(Schema<OnlineStartup>& schema) {}
TARTLET_COMPONENT(OnlineStartup)

void OnlineStartup::OnStarted() {
    StartRoutine(Run());
}

Routine OnlineStartup::Run() {
    if (GameServer::inst) GameServer::inst->Init();
    if (SocialManager::inst) {
        SocialManager::inst->Init();
        // `inst` is tested again at each check, since the component may go during the wait.
        co_await Until([] { return !SocialManager::inst || SocialManager::inst->isInit; });
    }
    if (GameServer::inst && !GameServer::inst->isConnected) {
        GameServer::inst->StartConnect();
        float waited = 0;
        // Running out of time is no failure: the routine simply moves on.
        while (GameServer::inst && !GameServer::inst->isConnected && waited < kConnectWaitSeconds) {
            co_await NextFrame();
            waited += engine().time().deltaTime;
        }
    }
    if (ParseMenager::inst) co_await ParseMenager::inst->PreloaderInit();
    Log::Info("Online start-up done");
    done = true;
}

}  // namespace tartlet
