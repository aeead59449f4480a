/*
 * Drives the social login button and fills the player's profile and top panel. A click starts one
 * routine that waits for the social manager to initialise, then for the login, then for the cloud
 * save's preload, and finally fires the action that scenes bind to. The profile takes its name
 * from the server's user cache when connected and from the local save otherwise. The waits span
 * many frames, so the global managers are checked again after each one.
 */
#include "online/ui/ProfileLogin.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Readers.h"
#include "engine/ui/Text.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"

namespace tartlet {

namespace {
constexpr const char* kLevelScene = "Game";
}  // namespace

void SocialOpenController::Describe(Schema<SocialOpenController>& schema) {
    schema.Field("simpleLogin", &SocialOpenController::simpleLogin);
    schema.Field("loginAction", &SocialOpenController::loginAction);
    schema.Field("onLoginAction", &SocialOpenController::onLoginAction);
    schema.Operation("Click", &SocialOpenController::Click);
    schema.Operation("SimpleLoginClick", &SocialOpenController::SimpleLoginClick);
}

void SocialOpenController::Click() {
    // A second click replaces the pending wait, so two clicks cannot fire onLoginAction twice. The
    // flag is reset here because a stopped routine no longer gets to do it.
    if (running_) StopRoutine(waiting_);
    running_ = false;
    waiting_ = StartRoutine(WaitInit());
}

void SocialOpenController::SimpleLoginClick() {
    // The field stays set, so later plain clicks take the direct login too.
    simpleLogin = true;
    Click();
}

Routine SocialOpenController::WaitInit() {
    running_ = true;
    if (SocialManager::inst && SocialManager::inst->isLoggin) {
        // Cleared before the action runs: a bound handler that clicks again must not stop the
        // routine it is being called from.
        running_ = false;
        onLoginAction.Invoke();
        co_return;
    }
    if (!SocialManager::inst) {
        running_ = false;
        co_return;
    }
    SocialManager::inst->Init();
    // The wait also ends when the manager disappears, since otherwise it could never finish.
    co_await Until([] { return !SocialManager::inst || SocialManager::inst->isInit; });
    Log::Info("WaitInit - End init SocialManager");
    // Without simpleLogin the bound action takes over, for example to open a login window, and the
    // routine below waits for its result.
    if (!simpleLogin) {
        loginAction.Invoke();
    } else {
        co_await Seconds(kQuickLoginDelay);
        if (SocialManager::inst) SocialManager::inst->Login();
    }
    co_await Until([] { return !SocialManager::inst || SocialManager::inst->isLoggin; });
    co_await Seconds(kAfterLoginDelay);
    // Awaited before onLoginAction, so bound handlers run after the preload has finished.
    if (ParseMenager::inst) co_await ParseMenager::inst->PreloaderInit();
    running_ = false;
    onLoginAction.Invoke();
}

void UIPlayerProfileContent::Describe(Schema<UIPlayerProfileContent>& schema) {
    schema.Field("PlayerName", &UIPlayerProfileContent::PlayerName);
    schema.Field("Level", &UIPlayerProfileContent::Level);
    schema.Operation("ShowPlayer", &UIPlayerProfileContent::ShowPlayer);
}

void UIPlayerProfileContent::ShowPlayer() {
    GameServer* server = GameServer::inst.get();
    if (server && server->isConnected) {
        // The callback may run long after this call, so it holds its own reference to the text and
        // checks it again instead of going through this component.
        Ref<Text> name = PlayerName;
        // Started on the server object because the cache may have to wait for the account to be
        // fetched.
        server->StartRoutine(server->GetUserFromCache(server->userId, [name](const ServerUser& user) {
            if (name) name->text(user.Fullname);
        }));
    } else if (PlayerName && GameSave::inst) {
        PlayerName->text(GameSave::inst->playerName());
    }
    if (Level) Level->text(std::to_string(Exp::PlayerData::GetInt("currentLevel")));
}

void UIPlayerPanel::Describe(Schema<UIPlayerPanel>& schema) {
    DescribeBase(schema);
    schema.Field("menuBtn", &UIPlayerPanel::menuBtn);
    schema.Operation("OnClickBackBtn", &UIPlayerPanel::OnClickBackBtn);
    schema.Operation("OnClickLifePlus", &UIPlayerPanel::OnClickLifePlus);
    schema.Operation("OnClickPremPlus", &UIPlayerPanel::OnClickPremPlus);
}

// In the level scene the menu button is hidden and the animator keeps running; in other scenes the
// animator is switched off and the button stays.
void UIPlayerPanel::OnStarted() {
    if (engine().scene().name() == kLevelScene) {
        if (menuBtn) menuBtn->SetActive(false);
    } else if (animator) {
        animator->enabled(false);
    }
}

void UIPlayerPanel::OnClickLifePlus() {
    if (GameSave::inst) GameSave::inst->AddLife(1);
}

// Only writes a log line; no balance changes.
void UIPlayerPanel::OnClickPremPlus() {
    Log::Warning("Кристалов в игре нет");
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::SocialOpenController, "SocialOpenController")
TARTLET_COMPONENT_NAMED(tartlet::UIPlayerProfileContent, "UIPlayerProfileContent")
TARTLET_COMPONENT_NAMED(tartlet::UIPlayerPanel, "UIPlayerPanel")
