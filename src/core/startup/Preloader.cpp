/*
 * Takes the app from its first scene to play in one coroutine, started by OnCreated, whose steps
 * poll shared managers instead of being called back by them. Init drives the stages in a fixed
 * order and reports them as numbers from 10 to 100 through RefreshProgress. The privacy question
 * is a nested routine that Init awaits, so no later stage starts before it is answered. Apart from
 * GameData, a missing manager does not stop the start.
 */
#include "core/startup/Preloader.h"

#include "core/data/GameData.h"
#include "core/loading/LoadingMenager.h"
#include "core/panels/UIPopupQuestion.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <memory>

namespace tartlet {
namespace {

constexpr std::string_view kPrivacyLinkSetting = "links.privacy";

PopupRequest PrivacyRequest() {
    return {Localization::GetText("PrivacyTitle", "Privacy policy"),
            Localization::GetText("PrivacyMessage",
                                  "The use of this application is subject to the Ostrovane Privacy Policy."),
            Localization::GetText("PrivacyPrivacy", "Privacy policy"), Localization::GetText("PrivacyAgree", "Agree")};
}

}  // namespace

void Preloader::Describe(Schema<Preloader>& schema) {
    schema.Field("progressBar", &Preloader::progressBar);
    schema.Field("loadGameData", &Preloader::loadGameData);
    schema.Field("gameData", &Preloader::gameData);
    schema.Field("gameDataBundle", &Preloader::gameDataBundle);
    schema.Field("popup", &Preloader::popup);
    schema.Operation("RefreshProgress", &Preloader::RefreshProgress);
    schema.Operation("OnClickPlayBtn", &Preloader::OnClickPlayBtn);
    schema.Operation("OnClickConnectBtn", &Preloader::OnClickConnectBtn);
}

void Preloader::OnCreated() {
    Log::Info("Preloader - {} game data", loadGameData ? "scene" : "bundled");
    if (loadGameData) {
        if (gameData) gameData->SetActive(true);
    } else if (gameDataBundle) {
        gameDataBundle->SetActive(true);
    }
    StartRoutine(Init());
}

void Preloader::RefreshProgress(float p) {
    if (progressBar) progressBar->value(p);
}

void Preloader::OnClickPlayBtn() {
    if (LoadingMenager* loading = LoadingMenager::inst()) loading->Load("Map");
}

void Preloader::OnClickConnectBtn() {
    Log::Info("Preloader - connect pressed");
    if (SocialManager::inst) SocialManager::inst->Login();
}

// An installed platform popup wins over the scene's own. The result is null when neither exists,
// so the caller has to check it.
NativePopup* Preloader::Popup() const {
    if (NativePopup* platform = engine().Service<NativePopup>()) return platform;
    return popup.get();
}

Routine Preloader::Init() {
    RefreshProgress(10);
    co_await Seconds(0.1f);
    RefreshProgress(20);
    co_await EndOfFrame();
    // The condition reads the pointer afresh at each check and has no time limit, so the start
    // stays at 20 until the game data exists.
    co_await Until([] { return bool(GameData::inst); });
    RefreshProgress(30);
    RefreshProgress(45);

    if (GameServer::inst) GameServer::inst->Init();
    Preferences* preferences = engine().Service<Preferences>();
    if (preferences && preferences->GetInt(kPrivacyShownKey) == 0) co_await AskPrivacy();

    RefreshProgress(60);
    Log::Info("Preloader - Start init SocialManager");
    if (SocialManager::inst) SocialManager::inst->Init();
    Log::Info("Preloader - While init SocialManager");
    // A missing manager ends the wait at once; a present one holds the start until isInit is set,
    // however long that takes.
    co_await Until([] { return !SocialManager::inst || SocialManager::inst->isInit; });
    Log::Info("Preloader - End init SocialManager");
    RefreshProgress(70);

    if (GameServer::inst && !GameServer::inst->isConnected) GameServer::inst->StartConnect();
    float waited = 0;
    // Counts frame time, not frames: at 0.02 s a frame the limit of 10 comes after about 500
    // frames. The start then goes on, connected or not, and an earlier connection ends the loop
    // sooner.
    while (waited < kConnectWait && !(GameServer::inst && GameServer::inst->isConnected)) {
        co_await NextFrame();
        waited += engine().time().deltaTime;
    }
    RefreshProgress(80);
    co_await Seconds(0.1f);

    if (ParseMenager::inst) co_await ParseMenager::inst->PreloaderInit();
    RefreshProgress(100);
    co_await Seconds(0.1f);

    if (progressBar && progressBar->object().parent()) progressBar->object().parent()->SetActive(false);
    // No save object counts as a new player too. Level 0 leads to "Game", level 5 to "Map".
    const bool newPlayer = !GameSave::inst || GameSave::inst->currentLevel() == 0;
    if (LoadingMenager* loading = LoadingMenager::inst()) {
        loading->Load(newPlayer ? "Game" : "Map");
    } else {
        Log::Warning("Preloader - no scene switcher; loading directly");
        engine().LoadScene(newPlayer ? "Game" : "Map");
    }
}

// Init awaits this after finding a Preferences service whose flag is 0, so the pointer is used
// here without a check. The routine ends once the flag has been set to 1.
Routine Preloader::AskPrivacy() {
    NativePopup* asker = Popup();
    Preferences* preferences = engine().Service<Preferences>();
    if (!asker) {
        Log::Warning("Preloader - no popup for the privacy question; taken as agreed");
        preferences->SetInt(kPrivacyShownKey, 1);
        co_return;
    }
    // Shared with the answers: a popup may outlive this routine.
    struct Prompt {
        bool ended = false;
        bool askAgain = true;
    };
    auto prompt = std::make_shared<Prompt>();
    Links* links = engine().Service<Links>();
    const Settings* settings = engine().Service<Settings>();
    const std::string page = settings ? settings->GetString(kPrivacyLinkSetting) : std::string();
    while (!prompt->ended) {
        if (prompt->askAgain) {
            // Cleared before Show, so an answer given inside that call can set it again without
            // being overwritten.
            prompt->askAgain = false;
            // Dismissing the popup counts as agreeing, as the second button does.
            asker->Show(PrivacyRequest(), [prompt, links, page, preferences](PopupButton button) {
                if (button == PopupButton::First) {
                    if (links && !page.empty()) links->Open(page);
                    // Opening the page is not an answer: ended stays false, and the loop sees
                    // askAgain on a later frame and shows the question again.
                    prompt->askAgain = true;
                    return;
                }
                preferences->SetInt(kPrivacyShownKey, 1);
                preferences->Flush();
                prompt->ended = true;
            });
        }
        co_await NextFrame();
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Preloader, "Preloader")
