#include "match3/level/Requirement.h"

#include "core/stats/GameStatistic.h"

#include <algorithm>

void Requirement::Init() {
    Release();
    Exp::Info::Statistic* stats = GameStatistic::inst();
    if (!stats) return;
    if (const Exp::Info::Stat* stat = stats->GetStatByName(statName)) val = std::clamp(stat->curVal(), 0.0f, needVal);
    listener_ = stats->RegisterCallback(statName, [this](float value) { OnStatChanged(value); });
}

void Requirement::Release() {
    if (listener_ == 0) return;
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->UnregisterCallback(statName, listener_);
    listener_ = 0;
}

void Requirement::OnStatChanged(float value) {
    val = std::clamp(value, 0.0f, needVal);
    OnChange.Raise(this);
    if (isComplete || value < needVal) return;
    isComplete = true;
    Release();
    OnComplete.Raise(this);
}
