/*
 * Ties a goal to one registry callback: Init registers, OnStatChanged updates the value and tests
 * it, and Release unregisters on completion, on Reset and on destruction. A nonzero listener_
 * marks a live registration, so Release may be called repeatedly.
 */
#include "match3/level/Requirement.h"

#include "core/stats/GameStatistic.h"

#include <algorithm>
#include <utility>

Requirement::Requirement(std::string statName, float needVal) : needVal(needVal), statName(std::move(statName)) {}

void Requirement::Init(const tartlet::Handled* owner) {
    Release();
    owner_ = owner;
    Exp::Info::Statistic* registry = GameStatistic::inst();
    if (!registry || statName.empty()) return;
    listener_ = registry->RegisterCallback(statName, [this](float value) { OnStatChanged(value); }, owner);
}

void Requirement::Release() {
    if (listener_ == 0) return;
    if (Exp::Info::Statistic* registry = GameStatistic::inst()) registry->UnregisterCallback(statName, listener_);
    listener_ = 0;
}

void Requirement::Reset(float needValue, bool resetCur) {
    Release();
    if (resetCur) val_ = 0;
    isComplete_ = false;
    needVal = needValue;
    Init(owner_);
}

bool Requirement::CheckComplete(float value) const {
    switch (type) {
    case Type::LargerEqually: return value >= needVal;
    case Type::LessEqually: return value <= needVal;
    case Type::Equally: return value == needVal;
    case Type::Larger: return value > needVal;
    case Type::Less: return value < needVal;
    }
    return false;  // a number outside the five never completes
}

void Requirement::OnStatChanged(float value) {
    // Target 10 and value 12 store 10; the inner max keeps clamp's upper bound from falling below
    // 0 for a negative target.
    val_ = std::clamp(value, 0.0f, std::max(needVal, 0.0f));
    SendChange();
    // The unclamped value is compared.
    if (!isComplete_ && CheckComplete(value)) {
        isComplete_ = true;
        // Released before OnComplete is raised, so a handler that calls Reset keeps its new
        // registration.
        Release();
        OnComplete(*this);
    }
}
