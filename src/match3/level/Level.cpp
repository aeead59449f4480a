#include "match3/level/Level.h"

#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/level/Requirement.h"
#include "match3/levels/LevelManager.h"
#include "online/Analitics.h"

namespace {

constexpr std::string_view kSteps = "t_steps";
constexpr std::string_view kTime = "t_time";
constexpr std::string_view kStars = "t_stars";
constexpr std::string_view kScore = "t_score";

}  // namespace

Level::Level() = default;
Level::~Level() = default;

void Level::Describe(tartlet::Schema<Level>& schema) {
    schema.Field("gameField", &Level::gameField);
    schema.Field("stepsAddOfBuy", &Level::stepsAddOfBuy);
    schema.Operation("StartLevel", &Level::StartLevel);
}

void Level::OnEnabled() {
    current = this;
}

void Level::OnDisabled() {
    if (current.get() == this) current.reset();
}

void Level::StartLevel() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->Reset();
    BuildRequirements();
    if (gameField) gameField->SetActive(true);
    if (LevelManager::inst && GameSave::inst) GameSave::inst->root()->levelStat.Try(LevelManager::inst->selectLevel());
    started_ = true;
}

void Level::BuildRequirements() {
    for (const RequirementPtr& req : requirements) req->Release();
    requirements.clear();
    mainReq.reset();
    const LevelManager::LevelData* data = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (!data) {
        tartlet::Log::Error("Level - no level selected");
        return;
    }
    isBattle = data->isBattle;
    for (const LevelManager::StatData& goal : data->requirements) {
        auto req = std::make_shared<Requirement>(goal.stat, static_cast<float>(goal.count));
        if (goal.stat == kStars) {
            req->statName = kScore;
            req->needVal = static_cast<float>(data->GetScoreByStars(goal.count));
        }
        req->Init();
        if (goal.stat == kSteps || goal.stat == kTime) {
            if (!mainReq) mainReq = std::move(req);
        } else {
            requirements.push_back(std::move(req));
        }
    }
}

bool Level::isCompleteAllReq() const {
    for (const RequirementPtr& req : requirements) {
        if (!req->isComplete) return false;
    }
    return true;
}

bool Level::isOutSteps() const {
    return mainReq && mainReq->isComplete;
}

bool Level::isTimeMainReq() const {
    return mainReq && mainReq->statName == kTime;
}

float Level::leftSteps() const {
    return mainReq ? mainReq->leftVal() : 0;
}

float Level::percentComplete() const {
    float done = 0;
    float need = 0;
    for (const RequirementPtr& req : requirements) {
        done += req->val;
        need += req->needVal;
    }
    return need > 0 ? done / need : 1;
}

void Level::Pause(bool pause) {
    engine().time().timeScale = pause ? 0.0f : 1.0f;
    if (gameField) gameField->SendMessage("Pause", tartlet::Value(pause));
}

void Level::AddSteps(int steps) {
    if (!mainReq) return;
    mainReq->needVal += static_cast<float>(steps);
    mainReq->isComplete = false;
    mainReq->Init();
    mainReq->OnChange.Raise(mainReq.get());
}

bool Level::TryAddSteps(int price) {
    if (!GameSave::inst || !GameSave::inst->TrySpendMoney(price)) return false;
    tartlet::Analitics::CoinsSpent("add_steps", "match3", "add_steps", price);
    AddSteps(stepsAddOfBuy);
    Pause(false);
    if (gameField) gameField->SendMessage("ResumeGame");
    ++addStepsCount;
    const int progress = GameSave::inst->currentLevel();
    tartlet::Analitics::SendEvent("AddSteps",
                                  {{"level", progress + 1}, {"add_step_" + std::to_string(addStepsCount), 1}});
    return true;
}

TARTLET_COMPONENT(Level)
