/*
 * Ends a level in two steps: ShowPanel takes the verdict and score, clears the board's extras and
 * schedules _ShowPanel, which records the win or loss and queues the matching panel. settling_ and
 * settled_ let each step take effect once, while won_ and score_ carry the verdict across the
 * delay. The panels' buttons then reach the click handlers, several of which share disableBtn
 * through Once, and which leave by loading "Game" or "Map". The feed post and the usage report
 * stand outside that path and read the selected level for themselves.
 */
#include "board/ui/UISammaryPanel.h"

#include "board/GameField.h"
#include "board/boosters/UIAdvicePanel.h"
#include "board/boosters/UIBonusDescription.h"
#include "board/panels/UILevelResultWin.h"
#include "board/ui/GameUI.h"
#include "board/ui/SceneSwitch.h"
#include "core/panels/UIBackPanel.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "match3/Match3Readers.h"
#include "match3/boosters/ItemManager.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "meta/crown/CrownController.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/TutorialMan.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"

namespace {

constexpr std::string_view kScore = "t_score";
/// After this progress (0-based, before the win is recorded) a win sends tournament stars.
constexpr int kTournamentProgress = 20;
/// From this level number (1-based) a win asks the server for crowns.
constexpr int kCrownLevelNumber = 20;

// The index is 0-based, so code that needs a level number adds 1. Without a level manager it reads
// as 0, the first level.
int SelectedLevel() {
    return LevelManager::inst ? LevelManager::inst->selectLevel() : 0;
}

// A scene without statistics reads every counter as 0, so the result still settles and the usage
// report is still sent.
float StatValue(std::string_view name) {
    Exp::Info::Statistic* stats = GameStatistic::inst();
    return stats ? stats->GetStatValue(name) : 0;
}

void LoadScene(const std::string& name) {
    SwitchScene(tartlet::Engine::current(), name);
}

// The share's pauses: after the social layer is ready, and after the login and the post.
constexpr float kAfterInit = 1.0f;
constexpr float kAfterLogin = 0.1f;

// The instance is tested here too, so callers may dereference GameServer::inst as soon as this
// returns true.
bool ServerConnected() {
    return tartlet::GameServer::inst && tartlet::GameServer::inst->isConnected;
}

}  // namespace

// ShowPanel schedules _ShowPanel by its string name, so the name registered here and the one
// passed to Invoke must stay the same.
void UISammaryPanel::Describe(tartlet::Schema<UISammaryPanel>& schema) {
    schema.Field("winPanel", &UISammaryPanel::winPanel);
    schema.Field("losePanel", &UISammaryPanel::losePanel);
    schema.Field("noMoreLevels", &UISammaryPanel::noMoreLevels);
    schema.Operation("ShowPanel", &UISammaryPanel::ShowPanel);
    schema.Operation("_ShowPanel", &UISammaryPanel::_ShowPanel);
    schema.Operation("OnReplayClick", &UISammaryPanel::OnReplayClick);
    schema.Operation("Click", &UISammaryPanel::Click);
    schema.Operation("LoadMap", &UISammaryPanel::LoadMap);
    schema.Operation("OnNextClick", &UISammaryPanel::OnNextClick);
    schema.Operation("OnCloseClick", &UISammaryPanel::OnCloseClick);
    schema.Operation("OnNextLevelClick", &UISammaryPanel::OnNextLevelClick);
    schema.Operation("PostToFeed", &UISammaryPanel::PostToFeed);
}

// The first press takes the flag and gets true; later presses get false until ShowPanel or
// _ShowPanel clears it.
bool UISammaryPanel::Once() {
    if (disableBtn) return false;
    disableBtn = true;
    return true;
}

// settling_ is set before any other work, so a second end of the level returns at once.
// GameUI::OnEndGame reads the same flag and then leaves out its offer and reward as well.
void UISammaryPanel::ShowPanel() {
    if (settling_) return;
    settling_ = true;
    disableBtn = false;
    if (ItemManager::inst) ItemManager::inst->selectItem = ItemManager::ItemType::None;
    if (UIBonusDescription::inst) UIBonusDescription::inst->Hide();
    // A lesson card of the board must not stay over the result panels.
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->LeaveLevel();
    Level* level = Level::current.get();
    // A level that never started has no goals, which would read as all met.
    won_ = level && level->mainReq && level->isCompleteAllReq();
    // The score is taken together with the verdict: SettleWon later saves this same number, so the
    // saved score and the stars computed below agree whatever the counter does during the delay.
    score_ = static_cast<int>(StatValue(kScore));
    if (won_) {
        const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
        // Without level data the win still counts, with 0 stars.
        const int stars = data ? data->GetStarsByScore(score_) : 0;
        GameResults::Set(stars);
        // This is the player's progress, not the selected level, read before SettleWon records the
        // win. The comparison is strict: progress 20 sends nothing, 21 is the first that does. A
        // replay of an early level also sends once progress is past 20.
        const int progress = GameSave::inst ? GameSave::inst->currentLevel() : 0;
        if (progress > kTournamentProgress && ServerConnected()) tartlet::GameServer::inst->SetTournamentStars(stars);
    }
    if (tartlet::UIBackPanel* dimmer = tartlet::UIBackPanel::current()) dimmer->Hide();
    if (GameUI::current && GameUI::current->MainPanel) GameUI::current->MainPanel->Hide();
    if (Match3::Match3Logic::inst) Match3::Match3Logic::inst->HideWinds();
    if (level && level->gameField) {
        // The selection is dropped only on a board active in the hierarchy, while HideFx is sent
        // in either case.
        tartlet::Object& board = level->gameField->object();
        if (board.activeInHierarchy()) level->gameField->OnUnselectJewel();
        // The board's hide animation, where the board view has it.
        board.SendMessage("HideFx");
    }
    // A paused level can arrive here with a time scale of 0. Normal time is restored before the
    // settling is scheduled, so the delay cannot hang on a stopped clock.
    engine().time().timeScale = 1;
    Invoke("_ShowPanel", kSettleDelay);
}

// The buttons are re-armed ahead of the settled_ check, so a repeated call frees them again but
// records nothing twice.
void UISammaryPanel::_ShowPanel() {
    disableBtn = false;
    if (settled_) return;
    settled_ = true;
    if (won_) {
        SettleWon();
    } else {
        SettleLost();
    }
}

// Each step has its own guard, so a scene that lacks the board or the lose panel still records the
// loss and fails the crowns.
void UISammaryPanel::SettleLost() {
    Level* level = Level::current.get();
    if (level && level->gameField) level->gameField->object().SendMessage("GameLost");
    if (losePanel) losePanel->ShowQueue();
    if (GameSave::inst) GameSave::inst->root()->levelStat.Lost();
    if (tartlet::CrownController::inst) tartlet::CrownController::inst->FailCrowns();
}

// Runs once per scene behind settled_, which keeps the life and the boosters from being given
// twice. The result is stored under the selected level, which on a replay need not be the player's
// current one.
void UISammaryPanel::SettleWon() {
    const int levelIndex = SelectedLevel();
    if (GameSave::inst) {
        GameSave::inst->SetResultLevel(levelIndex, score_);
        GameSave::inst->AddLife(1);
    }
    if (winPanel) winPanel->ShowQueue();
    // Rewards come from the selected level's data, each naming its booster by a string that is
    // converted to an item type. No data means no boosters, and the rest of the settling goes on.
    if (const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr) {
        for (const LevelManager::StatData& reward : data->rewards)
            ItemManager::AddItem(ItemManager::StrToItemType(reward.stat), reward.count);
    }
    if (GameSave::inst) GameSave::inst->root()->levelStat.Win();
    // The controller is told of a win at any level number, while the server request below starts
    // at index 19, since 19 + 1 = 20.
    if (tartlet::CrownController::inst) tartlet::CrownController::inst->AddCrown();
    // Offline the request is skipped: the result has already settled.
    if (levelIndex + 1 >= kCrownLevelNumber && ServerConnected()) tartlet::GameServer::inst->GetCorons();
}

void UISammaryPanel::OnReplayClick() {
    if (!Once()) return;
    // On the last life a booster is proposed before the replay. With more lives, or with no
    // booster to propose, the press goes straight on to Click.
    if (GameSave::inst && GameSave::inst->isOneLife()) {
        auto* advice = dynamic_cast<UIAdvicePanel*>(GameUI::current ? GameUI::current->advicePanel.get() : nullptr);
        if (!advice) return;
        // The advice panel proposes a booster the player owns; closing it calls Click. It takes
        // the lose panel's place: two result cards stacked would show two ways out.
        if (advice->isBooster()) {
            advice->ShowSwap();
            return;
        }
    }
    Click();
}

// Does not ask Once: after the advice panel closes, the flag is still held by the replay press
// that opened it, and a check here would refuse the replay.
void UISammaryPanel::Click() {
    // Marks the coming attempt as a replay; ShowEffect clears the same mark when it moves on to
    // another level.
    if (GameSave::inst) GameSave::inst->root()->levelStat.replay = true;
    if (GameSave::inst && GameSave::inst->canPlay()) {
        LoadScene("Game");
        return;
    }
    // Set before the load because this object goes with its scene, while the static lasts into the
    // map.
    tartlet::UIMap::canShowNoLives = true;
    LoadMap();
}

// Has no guard against repeated presses of its own; OnNextClick and OnCloseClick ask Once before
// coming here.
void UISammaryPanel::LoadMap() {
    if (losePanel) losePanel->Hide();
    LoadScene("Map");
}

void UISammaryPanel::OnNextClick() {
    if (winPanel) winPanel->Hide();
    if (Once()) LoadMap();
}

void UISammaryPanel::OnCloseClick() {
    if (Once()) LoadMap();
}

bool UISammaryPanel::HasNextLevel() {
    const int progress = GameSave::inst ? GameSave::inst->currentLevel() : 0;
    return LevelManager::inst && progress + 1 < LevelManager::inst->GetLevelsCount(0);
}

void UISammaryPanel::OnNextLevelClick() {
    // The win panel's own return to the map would overtake the next level: stop it, but only
    // when the next level will really be loaded.
    if (winPanel && HasNextLevel()) winPanel->CancelReturn();
    StartRoutine(ShowEffect());
}

// The star effect is started as a separate routine and not awaited, so the 3.5 s wait runs beside
// it. Whether a next level exists is asked again after the wait, and if there is none the
// noMoreLevels panel shows.
tartlet::Routine UISammaryPanel::ShowEffect() {
    if (winPanel) StartRoutine(winPanel->StarCreateFx());
    co_await tartlet::Seconds(kNextLevelDelay);
    if (HasNextLevel()) {
        if (GameSave::inst) GameSave::inst->root()->levelStat.replay = false;
        // The selection must move to the saved progress before the load, since the new scene reads
        // the selected level, as BGLocation does for its backdrop.
        if (LevelManager::inst && GameSave::inst) LevelManager::inst->selectLevel(GameSave::inst->currentLevel());
        LoadScene("Game");
    } else if (noMoreLevels) {
        noMoreLevels->Show();
    }
}

void UISammaryPanel::PostToFeed() {
    StartRoutine(WaitPostToFeed());
}

// A player already logged in goes straight to the post. Otherwise the social layer is initialised
// and logged in first, in that order. The manager is read afresh from inst after each wait because
// it may be gone by then, which also ends the waiting loops.
tartlet::Routine UISammaryPanel::WaitPostToFeed() {
    tartlet::SocialManager* social = tartlet::SocialManager::inst.get();
    if (social && !social->isLoggin) {
        social->Init();
        while (tartlet::SocialManager::inst && !tartlet::SocialManager::inst->isInit) co_await tartlet::NextFrame();
        tartlet::Log::Info("WaitInit - End init SocialManager");
        co_await tartlet::Seconds(kAfterInit);
        if (!tartlet::SocialManager::inst) co_return;
        tartlet::SocialManager::inst->Login();
        while (tartlet::SocialManager::inst && !tartlet::SocialManager::inst->isLoggin) co_await tartlet::NextFrame();
        co_await tartlet::Seconds(kAfterLogin);
        if (tartlet::ParseMenager::inst) co_await tartlet::ParseMenager::inst->PreloaderInit();
    }
    // The post names the 1-based number: index 4 is announced as level 5.
    const int number = SelectedLevel() + 1;
    std::string message;
    // The localized text is a template that receives the number; if the key is missing, the fixed
    // Russian sentence is posted.
    if (Localization::TryGetText("PostToFeedLevel", message)) {
        message = tartlet::Format(message, number);
    } else {
        message = "Я закончил " + std::to_string(number) + " уровень";
    }
    if (tartlet::SocialManager::inst) tartlet::SocialManager::inst->PostToFeed(message);
    co_await tartlet::Seconds(kAfterLogin);
}

void UISammaryPanel::SendStatistic() {
    tartlet::AnaliticsData data;
    // None serves as the end of the range, so it must stay after every real booster in the enum,
    // and the values must run from 0 without gaps. The enum names form the counter keys, so
    // renaming a value changes which counter is read.
    for (int k = 0; k < static_cast<int>(ItemType::None); ++k) {
        const std::string name = tartlet::EnumName(static_cast<ItemType>(k));
        data.emplace_back(name, StatValue("t_i" + name));
    }
    const GameSave::LevelStat* stat = GameSave::inst ? &GameSave::inst->root()->levelStat : nullptr;
    const int tryCount = stat ? stat->tryCount : 0;
    data.emplace_back("level", SelectedLevel() + 1);
    data.emplace_back("try_count", tryCount);
    // The counter's name begins with the Cyrillic capital Es (U+0421), not a Latin C.
    data.emplace_back("crystal", StatValue("t_Сrystal"));
    tartlet::Analitics::SendEvent("UseInvPowerup", data);
    // The list is reused for the second event; without clearing it, the booster counts would be
    // sent again among the bonuses.
    data.clear();
    // Starts at 1, which leaves the enum's value 0 out of the report.
    for (int k = 1; k < Match3::kBonusTypeCount; ++k) {
        const std::string name = tartlet::EnumName(static_cast<Match3::BonusType>(k));
        data.emplace_back(name, StatValue("t_b" + name));
    }
    data.emplace_back("level", SelectedLevel() + 1);
    data.emplace_back("try_count", tryCount);
    tartlet::Analitics::SendEvent("UsePowerup", data);
}

TARTLET_COMPONENT(UISammaryPanel)
