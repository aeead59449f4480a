/*
 * Drives the map screen: it prepares the screen on start, starts levels, and opens the settings,
 * shop and reward panels for the buttons bound to its operations. A level start runs from
 * StartLevel() to StartLevel(int), which checks the lives and the catalogue, selects the level in
 * LevelManager and then switches the scene. The loading flag is shared by the two overloads: the
 * second sets it and the first refuses to run while it is set. Panels, services and managers are
 * tested for null before use, so a scene that lacks one of them loses only that reaction.
 */
#include "meta/map/UIMap.h"
#include "meta/stars/UIRewardAnimator.h"

#include "core/loading/LoadingMenager.h"
#include "core/panels/UIGenericModalPanel.h"
#include "core/panels/UIMessagePanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "meta/currency/UICrystalPanel.h"
#include "meta/lives/LivesPanels.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIIndicatorHider.h"
#include "meta/map/UIMainPanel.h"
#include "meta/tutorial/TutorialMan.h"
#include "meta/video/UIRewardVideoPanel.h"
#include "online/Analitics.h"
#include "online/SocialManager.h"
#include "online/ui/UIRatingPanel.h"
#include "platform/Links.h"

namespace tartlet {
namespace {

constexpr int kDeveloperCoins = 1000;

}  // namespace

void UIMap::Describe(Schema<UIMap>& schema) {
    schema.Field("storeLink", &UIMap::storeLink);
    schema.Field("rewardAnimator", &UIMap::rewardAnimator);
    schema.Field("modalPanel", &UIMap::modalPanel);
    schema.Field("goToShopPanel", &UIMap::goToShopPanel);
    schema.Field("writeDescriptionPanel", &UIMap::writeDescriptionPanel);
    schema.Field("ratePanel", &UIMap::ratePanel);
    schema.Field("crownPanel", &UIMap::crownPanel);
    schema.Field("ratingPanel", &UIMap::ratingPanel);
    schema.Field("moneyPanel", &UIMap::moneyPanel);
    schema.Field("lifesPanel", &UIMap::lifesPanel);
    schema.Field("livePanel", &UIMap::livePanel);
    schema.Field("socialConnectPanel", &UIMap::socialConnectPanel);
    schema.Field("noMoreLivesPanel", &UIMap::noMoreLivesPanel);
    schema.Field("noMoneyPanel", &UIMap::noMoneyPanel);
    schema.Field("uISocialFriendsPanel", &UIMap::uISocialFriendsPanel);
    schema.Field("settingsPanel", &UIMap::settingsPanel);
    schema.Field("settingsPanelVk", &UIMap::settingsPanelVk);
    schema.Field("notificationPanel", &UIMap::notificationPanel);
    schema.Field("rewardVideoPanel", &UIMap::rewardVideoPanel);
    schema.Field("moreLifesPanel", &UIMap::moreLifesPanel);
    schema.Field("moreLifesExtendPanel", &UIMap::moreLifesExtendPanel);
    schema.Field("yourRewardPanel", &UIMap::yourRewardPanel);
    schema.Field("noMoreLevels", &UIMap::noMoreLevels);
    schema.Field("mainPanel", &UIMap::mainPanel);
    schema.Field("dailyBonusPanel", &UIMap::dailyBonusPanel);
    schema.Field("gotFreeLife", &UIMap::gotFreeLife);
    schema.Field("messagePanel", &UIMap::messagePanel);
    schema.Field("roomEditorPanel", &UIMap::roomEditorPanel);
    schema.Field("questpanel", &UIMap::questpanel);
    schema.Field("sleepPanel", &UIMap::sleepPanel);
    schema.Field("dailyPanel", &UIMap::dailyPanel);
    schema.Field("indicatorsPanel", &UIMap::indicatorsPanel);
    schema.Field("levelRewardPanel", &UIMap::levelRewardPanel);
    schema.Field("UIGroupsPanel", &UIMap::UIGroupsPanel);
    schema.Field("UIGroupInfoPanel", &UIMap::UIGroupInfoPanel);
    schema.Field("UIEnterNamePanel", &UIMap::UIEnterNamePanel);
    // The scene name and the member differ here because the name UIGetMoreLivesPanel already
    // belongs to the panel's class. Renaming the string would break scenes that store the field
    // under it.
    schema.Field("UIGetMoreLivesPanel", &UIMap::getMoreLivesPanel);
    schema.Field("UIFlagPanel", &UIMap::UIFlagPanel);
    schema.Field("UIStarTournament", &UIMap::UIStarTournament);
    schema.Field("UIEditGroupPanel", &UIMap::UIEditGroupPanel);
    schema.Field("UIStarTournamentDescription", &UIMap::UIStarTournamentDescription);
    schema.Field("pageControls", &UIMap::pageControls);
    schema.Field("UIUpdatePanel", &UIMap::UIUpdatePanel);
    // StartLevel is overloaded, so the cast picks the version to bind. Each overload needs its own
    // operation name: "StartLevel" takes no argument and "StartLevelAt" takes the level index.
    schema.Operation("StartLevel", static_cast<void (UIMap::*)()>(&UIMap::StartLevel));
    schema.Operation("StartLevelAt", static_cast<void (UIMap::*)(int)>(&UIMap::StartLevel));
    schema.Operation("SelectLevel", &UIMap::SelectLevel);
    schema.Operation("GotReward", &UIMap::GotReward);
    schema.Operation("CheckStore", &UIMap::CheckStore);
    schema.Operation("OpenSettings", &UIMap::OpenSettings);
    schema.Operation("OnGetMoreLifesClick", &UIMap::OnGetMoreLifesClick);
    schema.Operation("OnMoneyPlusBtnClick", &UIMap::OnMoneyPlusBtnClick);
    schema.Operation("PlaySfxBtnClick", &UIMap::PlaySfxBtnClick);
    schema.Operation("PlayBayCrystalSfx", &UIMap::PlayBayCrystalSfx);
    schema.Operation("PlayWindowClose", &UIMap::PlayWindowClose);
    schema.Operation("PlayWindowOpen", &UIMap::PlayWindowOpen);
    schema.Operation("GetGift", &UIMap::GetGift);
    schema.Operation("ShowDailyBonus", &UIMap::ShowDailyBonus);
}

// Statistics are reset first, then the rating refreshed, then a pending out-of-lives notice shown,
// and the tutorial comes last.
void UIMap::OnStarted() {
    if (auto* statistics = GameStatistic::inst()) statistics->Reset();
    // ratingPanel is held as a plain base panel, so the rating component has to be looked up on
    // its object. The result is null when either the panel or the component is absent.
    if (auto* rating = ratingPanel ? ratingPanel->object().GetComponent<UIRatingPanel>() : nullptr) {
        rating->UpdateStatePlayers();
        rating->UpdateStateGroups();
    }
    // The flag is static and so outlives the map object that is replaced on a scene change. It is
    // cleared even when the panel is not assigned, otherwise the request would linger until some
    // later map start.
    if (canShowNoLives) {
        if (noMoreLivesPanel) noMoreLivesPanel->Show();
        canShowNoLives = false;
    }
    // Load comes before Notify so that the EnterMap event reaches a tutorial whose state has
    // already been loaded.
    if (TutorialMan::inst) {
        TutorialMan::inst->Load();
        TutorialMan::inst->Notify(TutorialEvent::EnterMap);
        Log::Info("Load TutorialMan from UIMAP");
    }
}

void UIMap::SelectLevel(int index) {
    if (LevelManager::inst) LevelManager::inst->selectLevel(index);
}

// A second press during a scene switch stops here, before it can reach the lives check or request
// another load. A new map object begins with loading false.
void UIMap::StartLevel() {
    if (loading || !GameSave::inst) return;
    StartLevel(GameSave::inst->currentLevel());
}

// The checks run in a fixed order: lives first, then the catalogue, and only then are the save and
// the selection changed. A refused start therefore leaves the replay flag, the selected level and
// loading as they were. The level argument is used only for the selection; both checks look at the
// save.
void UIMap::StartLevel(int level) {
    if (!GameSave::inst) return;
    GameSave& save = *GameSave::inst;
    if (!save.canPlay()) {
        if (noMoreLivesPanel) noMoreLivesPanel->Show();
        Analitics::SendEvent("NoLive", {{"lvl", save.currentLevel()}});
        return;
    }
    // The saved progress decides, not the level asked for: see the catalogue's spare last level.
    int levels = LevelManager::inst ? LevelManager::inst->GetLevelsCount(0) : 0;
    // With 50 levels, a saved index of 48 gives 49 >= 50 and the level starts, while 49 gives 50
    // >= 50 and brings up the notice. Without a LevelManager the count is 0, so the notice appears
    // for a saved index of 0 or more.
    if (save.currentLevel() + 1 >= levels) {
        if (noMoreLevels) noMoreLevels->Show();
        return;
    }
    // Cleared before the switch so that a level started from the map does not carry a replay mark
    // left by an earlier one.
    save.root()->levelStat.replay = false;
    if (LevelManager::inst) LevelManager::inst->selectLevel(level);
    // Set before the load is requested, so that presses arriving during the switch are already
    // ignored by StartLevel().
    loading = true;
    if (LoadingMenager* switcher = LoadingMenager::inst()) {
        switcher->Load(kLevelScene);
    } else {
        engine().LoadScene(kLevelScene);
    }
    // Both refusals return earlier, so the tutorial hears PlayGame only when a load has been
    // requested.
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::PlayGame);
}

// Both offer panels are hidden whichever of them led here, so that the result does not share the
// screen with an offer. A life and any other reward have separate result panels, and neither
// stands in for the other when it is missing.
void UIMap::GotReward(bool life) {
    if (rewardVideoPanel) rewardVideoPanel->Hide();
    if (moreLifesPanel) moreLifesPanel->Hide();
    if (life) {
        if (gotFreeLife) gotFreeLife->Show();
    } else if (yourRewardPanel) {
        yourRewardPanel->Show();
    }
}

// The notice closes even when no link could be opened, so the player is not left stuck behind it.
void UIMap::CheckStore() {
    if (Links* links = engine().Service<Links>(); links && !storeLink.empty()) links->Open(storeLink);
    if (noMoreLevels) noMoreLevels->Hide();
}

// Without a SocialManager the platform counts as mobile. A vk or fb build whose scene has no
// settingsPanelVk falls back to the common settings panel.
void UIMap::OpenSettings() {
    auto social = SocialManager::inst ? SocialManager::inst->social : SocialManager::SocialType::mobile;
    bool web = social == SocialManager::SocialType::vk || social == SocialManager::SocialType::fb;
    if (web && settingsPanelVk) {
        settingsPanelVk->Show();
    } else if (settingsPanel) {
        settingsPanel->Show();
    }
}

void UIMap::OnGetMoreLifesClick() {
    if (moreLifesExtendPanel) moreLifesExtendPanel->Show();
}

// Reads the balance and writes back the sum, so 250 coins become 1250.
void UIMap::OnMoneyPlusBtnClick() {
    if (GameSave::inst) GameSave::inst->numMoney(GameSave::inst->numMoney() + kDeveloperCoins);
}

void UIMap::PlaySfxBtnClick() {
    if (Sounds* sounds = Sounds::inst()) sounds->ButtonClick();
}

void UIMap::PlayBayCrystalSfx() {
    if (Sounds* sounds = Sounds::inst()) sounds->Play("buying_crystal");
}

void UIMap::PlayWindowClose() {
    if (Sounds* sounds = Sounds::inst()) sounds->Play("window_close_ed");
}

void UIMap::PlayWindowOpen() {
    if (Sounds* sounds = Sounds::inst()) sounds->Play("window_open_ed");
}

void UIMap::ShowDailyBonus() {
    if (!GameSave::inst) return;
    GameSave::inst->lastBonus("11/09/2016");
    auto last = DateTime::Parse(GameSave::inst->lastBonus());
    DateTime today = engine().clock().Now().date();
    double days = last ? today.SecondsSince(*last) / 86'400.0 : 0;
    Log::Info("lasttime:{} total days:{}", last ? last->ToText() : std::string(), days);
}

// The source is stored on the map and on the current crystal panel before the page is shown, so
// that code running on Show already finds the new value. The map's own copy is kept even when
// there is no crystal panel.
void UIMap::OpenShop(const std::string& sourceId) {
    shopSource = sourceId;
    if (UICrystalPanel::current) UICrystalPanel::current->source_id = sourceId;
    if (moneyPanel) moneyPanel->Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMap, "UIMap")
