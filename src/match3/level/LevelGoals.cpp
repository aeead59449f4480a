// What the level screens and the rules ask of the level's goals.
#include "match3/level/Level.h"

#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/levels/LevelManager.h"

// The pointer is borrowed: `requirements` owns the goal, so it is valid only while that entry
// stays in the list.
Requirement* Level::GetRequirement(std::string_view statName) const {
    for (const auto& goal : requirements) {
        if (goal->statName == statName) return goal.get();
    }
    return nullptr;
}

// Reads `current` rather than a passed level, so it is empty outside one. Goals whose cells
// airplanes already head for are still listed, unlike in GetNotCompleteReqs.
std::vector<std::string> Level::OpenGoalNames() {
    std::vector<std::string> names;
    if (Level* level = current.get()) {
        for (const auto& goal : level->requirements) {
            if (!goal->isComplete()) names.push_back(goal->statName);
        }
    }
    return names;
}

bool Level::IsCompleteReq(std::string_view statName) const {
    const Requirement* goal = GetRequirement(statName);
    // A missing goal and an open one both give false.
    return goal && goal->isComplete();
}

std::vector<Requirement*> Level::GetReqs() const {
    std::vector<Requirement*> goals;
    for (const auto& goal : requirements) goals.push_back(goal.get());
    return goals;
}

std::vector<Requirement*> Level::GetNotCompleteReqs() const {
    std::vector<Requirement*> open;
    const Match3::AirplaneController* airplanes = Match3::AirplaneController::inst.get();
    for (const auto& goal : requirements) {
        if (goal->isComplete()) continue;
        // A goal whose every cell an airplane already heads for has nothing left to serve.
        if (airplanes && airplanes->IsContainsReq(goal->statName)) continue;
        open.push_back(goal.get());
    }
    return open;
}

Requirement* Level::GetRandomNotCompleteReq() const {
    std::vector<Requirement*> open = GetNotCompleteReqs();
    if (open.empty()) return nullptr;
    // The early return keeps the range from being empty; with three open goals the index is 0, 1
    // or 2.
    return open[engine().random().Range(0, static_cast<int>(open.size()))];
}

Requirement* Level::GetRandomNotCompleteReqNutPriority() const {
    // The list already leaves out a down-item goal that airplanes fully serve, so such a goal gets
    // no priority here.
    for (Requirement* goal : GetNotCompleteReqs()) {
        if (goal->statName == kDownStat) return goal;
    }
    return GetRandomNotCompleteReq();
}

bool Level::isCompleteAllReq() const {
    for (const auto& goal : requirements) {
        if (!goal->isComplete()) return false;
    }
    return true;
}

int Level::leftSteps() const {
    // The cast drops the fraction: 0.4 seconds left reads as 0 while isOutSteps is still false.
    return mainReq ? static_cast<int>(mainReq->leftVal()) : 0;
}

bool Level::isOutSteps() const {
    return mainReq && mainReq->isComplete();
}

bool Level::isTimeMainReq() const {
    return mainReq && mainReq->statName == kTimeStat;
}

float Level::percentComplete() const {
    float done = 0;
    float need = 0;
    for (const auto& goal : requirements) {
        // Each value is capped at its own target, so surplus on one goal cannot cover another:
        // targets 10 and 10 with counts 15 and 5 give 15 / 20 = 0.75.
        done += goal->val();
        need += goal->needVal;
    }
    // Nothing to collect counts as all collected.
    return need > 0 ? done / need : 1.0f;
}

float Level::totalGoals() const {
    float left = 0;
    for (const auto& goal : requirements) left += goal->leftVal();
    return left;
}

int Level::stars() const {
    LevelManager* levels = LevelManager::inst.get();
    const LevelManager::LevelData* data = levels ? levels->selectLevelData() : nullptr;
    Exp::Info::Statistic* stats = GameStatistic::inst();
    // Zero stars also stands for no selected level data or no statistics registry.
    if (!data || !stats) return 0;
    return data->GetStarsByScore(static_cast<int>(stats->GetStatValue(kScoreStat)));
}
