// The attempt: start, reset, bought moves, pause and play time.
#include "match3/level/Level.h"

#include "board/GameField.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/level/Params.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "online/Analitics.h"
#include "pet/anim/AnimationController.h"

#include <utility>

namespace {
// The board object of a level scene, when the level names none.
constexpr std::string_view kBoardObject = "GameField";
}  // namespace

void Level::Describe(tartlet::Schema<Level>& schema) {
    schema.Field("gameField", &Level::gameField);
    schema.Field("autoStart", &Level::autoStart);
    schema.Operation("StartLevel", &Level::StartLevel);
    schema.Operation("Reset", &Level::Reset);
    schema.Operation("AddSteps", &Level::AddSteps);
    schema.Operation("Pause", &Level::Pause);
}
TARTLET_COMPONENT(Level)

bool Level::IsAllGoalsComplete() {
    // False when no level is enabled.
    return current && current->isCompleteAllReq();
}

void Level::OnEnabled() {
    current = this;
}

void Level::OnDisabled() {
    // If another level has already taken the place, it keeps it.
    if (current.get() == this) current.reset();
}

void Level::OnStarted() {
    if (!gameField) {
        tartlet::Object* board = engine().scene().Find(kBoardObject);
        gameField = board ? board->GetComponent<GameField>() : nullptr;
    }
    if (autoStart) StartLevel();
}

void Level::OnDestroyed() {
    ReleaseAll();
}

// Called before the goals are replaced and when the level is destroyed, because their handlers
// hold a pointer to this level.
void Level::ReleaseAll() {
    if (mainReq) mainReq->Release();
    for (auto& goal : requirements) goal->Release();
}

void Level::StartLevel() {
    // The statistics are cleared before MakeGoals, so that the new goals don't start from the last
    // attempt's counts.
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->Reset();
    if (gameField) gameField->object().SetActive(true);
    MakeGoals();
    // The board's activation has created its airplane table: airplanes fly to this level's goals.
    if (Match3::AirplaneController::inst) Match3::AirplaneController::inst->incompleteGoals = &Level::OpenGoalNames;
    addStepsCount = 0;
    if (GameSave::inst && GameSave::inst->root()) GameSave::inst->root()->levelStat.Try(index);
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayHelloInGame();
    OnLevelStarted();
    OnGoalsChanged();
}

// The change handler is attached before Init, so a change raised during Init is heard. The goal
// lives on the heap: moving the slot into `requirements` later leaves the returned reference
// valid.
Requirement& Level::Follow(std::unique_ptr<Requirement>& slot, std::string statName, float target) {
    slot = std::make_unique<Requirement>(std::move(statName), target);
    slot->OnChange.Add([this](Requirement&) { OnGoalsChanged(); });
    slot->Init(this);
    return *slot;
}

void Level::MakeGoals() {
    ReleaseAll();
    requirements.clear();
    // Made even when no level is selected, so mainReq is set after every start; without data it
    // simply follows no statistic.
    mainReq = std::make_unique<Requirement>();
    mainReq->OnComplete.Add([this](Requirement& req) { OnMainComplete(req); });
    mainReq->OnChange.Add([this](Requirement&) { OnGoalsChanged(); });
    _levelBudget = 0;

    LevelManager* levels = LevelManager::inst.get();
    index = levels ? levels->selectLevel() : -1;
    const LevelManager::LevelData* data = levels ? levels->selectLevelData() : nullptr;
    isBattle = data && data->isBattle;
    if (!data) {
        tartlet::Log::Warning("Level.StartLevel - no level selected; the level has no goals");
        return;
    }
    bool haveBudget = false;
    for (const LevelManager::StatData& entry : data->requirements) {
        if (entry.stat == kStepsStat || entry.stat == kTimeStat) {
            // A level names one budget; a second one would end it by whichever runs out first,
            // which no level means, so the first is kept.
            if (haveBudget) {
                tartlet::Log::Warning("Level.StartLevel - a second budget '{}' is ignored", entry.stat);
                continue;
            }
            haveBudget = true;
            // Kept apart from needVal, which grows with added moves. A level of 30 moves with 5
            // added has needVal 35 and _levelBudget 30.
            _levelBudget = static_cast<float>(entry.count);
            mainReq->statName = entry.stat;
            mainReq->needVal = _levelBudget;
            mainReq->Init(this);
            continue;
        }
        std::unique_ptr<Requirement> goal;
        // A star goal is followed as a score goal: its target is the score at which the level
        // gives that many stars.
        if (entry.stat == kStarsStat) {
            Follow(goal, std::string(kScoreStat), static_cast<float>(data->GetScoreByStars(entry.count)));
        } else {
            Follow(goal, entry.stat, static_cast<float>(entry.count));
        }
        goal->OnComplete.Add([this](Requirement& req) { OnGoalComplete(req); });
        requirements.push_back(std::move(goal));
    }
}

// The board gets the same message as for a win; whoever hears it has to ask whether the goals are
// complete.
void Level::OnMainComplete(Requirement&) {
    SendToBoard("EndGame");
}

void Level::OnGoalComplete(Requirement&) {
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayVictoryInGame();
    // Each goal reached is celebrated, but only the one that completes the set ends the level.
    if (isCompleteAllReq()) SendToBoard("EndGame");
}

void Level::SendToBoard(std::string_view message, bool withFlag, bool flag) {
    if (!gameField) {
        tartlet::Log::Warning("Level - no board to send '{}' to", message);
        return;
    }
    if (withFlag) {
        gameField->object().SendMessage(message, flag);
    } else {
        gameField->object().SendMessage(message);
    }
}

// The goal objects are kept and only set back, so their handlers stay attached. Statistics come
// first, then goals and budget, and the board last, so that its components start again on fresh
// values.
void Level::Reset() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->Reset();
    for (auto& goal : requirements) goal->Reset(goal->needVal, true);
    // The level's own budget: moves bought or won by an extra-moves tile belong to the last attempt.
    if (mainReq) mainReq->Reset(_levelBudget, true);
    addStepsCount = 0;
    OnLevelStarted();
    OnGoalsChanged();
    SendToBoard("Reset");
}

void Level::AddSteps(int count) {
    if (!mainReq) return;
    // Only needVal rises; _levelBudget stays, so the added moves are gone after Reset.
    mainReq->Reset(mainReq->needVal + static_cast<float>(count), false);
    OnGoalsChanged();
}

bool Level::TryAddSteps(int price) {
    // The payment comes first: if it fails nothing has changed, neither the budget nor the pause.
    if (!GameSave::inst || !GameSave::inst->TrySpendMoney(price)) return false;
    tartlet::Analitics::CoinsSpent("add_steps", "match3", "add_steps", price);
    AddSteps(Params::stepsToAdd());
    // Time has to run again before the board is told to go on.
    Pause(false);
    SendToBoard("ResumeGame");
    // Raised before the event, so the first purchase of an attempt is reported as add_step_1.
    ++addStepsCount;
    tartlet::Analitics::SendEvent(
        "AddSteps", {{"level", GameSave::inst->currentLevel() + 1}, {"add_step_" + std::to_string(addStepsCount), 1}});
    return true;
}

void Level::Pause(bool pause) {
    // The time scale belongs to the whole engine, not just the board, so whatever runs on scaled
    // time stops as well.
    engine().time().timeScale = pause ? 0.0f : 1.0f;
    SendToBoard("Pause", true, pause);
}

// Play time counts only until the goals are complete. In a paused frame dt is 0 and nothing is
// sent.
void Level::OnFrame() {
    if (isCompleteAllReq()) return;
    const float dt = engine().time().deltaTime;
    if (dt > 0) GameStatistic::SendVar(StatID::LevelTime, dt);
}

// Null when the level has no board or the board carries no rules engine; callers must check.
Match3::Match3Logic* Level::GetLogic() const {
    return gameField ? gameField->object().GetComponent<Match3::Match3Logic>() : nullptr;
}
