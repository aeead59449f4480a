/*
 * Routes a value from an id to its counters and keeps the persistent ones in step with PlayerData.
 * SendVar finds the id's list and calls Inc on each counter, whose fold result goes to the curVal
 * setter, where saving and announcing happen. Ownership lies in order_; the maps by id and by name
 * hold plain pointers to the same counters. Counters must be added before Load, since it walks
 * those already registered.
 */
#include "core/stats/Statistic.h"

#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Values.h"

namespace Exp::Info {

Stat::Stat(std::string name, StatDelegate func, bool temporary, float defVal)
    : curValue_(defVal), func_(func), defaultVal_(defVal), name_(std::move(name)), temporary_(temporary) {}

void Stat::curVal(float value) {
    if (value == curValue_) return;
    // The new value is in place before Save and OnChange, so listeners of either the store or the
    // counter can read it.
    curValue_ = value;
    Save();
    OnChange.Raise(curValue_);
}

void Stat::Reset() {
    if (temporary_) curValue_ = defaultVal_;
    OnChange.Raise(curValue_);
}

void Stat::Load() {
    if (!temporary_) curValue_ = PlayerData::Get(name_);
}

void Stat::Save() {
    // SaturatingInt truncates toward zero, as the store has always kept these counters.
    if (!temporary_) PlayerData::Set(name_, tartlet::SaturatingInt(curValue_));
}

Stat& Statistic::AddStat(std::string_view id, std::unique_ptr<Stat> stat) {
    // Checked before anything is stored. On a clash the passed counter is destroyed with the call
    // and is not linked to the id; the caller gets the older one.
    if (Stat* taken = GetStatByName(stat->name())) {
        tartlet::Log::Error("Statistic.AddStat - the name '{}' is taken; the second definition is ignored",
                            stat->name());
        return *taken;
    }
    Stat& added = *order_.emplace_back(std::move(stat));
    SafeGetStats(id).push_back(&added);
    stats.emplace(added.name(), &added);
    return added;
}

std::vector<Stat*>& Statistic::SafeGetStats(std::string_view id) {
    auto found = dicStatID.find(id);
    if (found == dicStatID.end()) found = dicStatID.emplace(std::string(id), std::vector<Stat*>{}).first;
    return found->second;
}

// Unlike SafeGetStats it adds no entry, so sending to an unknown id leaves the map as it was.
const std::vector<Stat*>* Statistic::GetStats(std::string_view id) const {
    auto found = dicStatID.find(id);
    return found == dicStatID.end() ? nullptr : &found->second;
}

void Statistic::SendVar(std::string_view id, float val) {
    const std::vector<Stat*>* list = GetStats(id);
    if (!list) return;
    // Counters are only ever added at start-up, so the list does not change under the walk.
    for (Stat* stat : *list) stat->Inc(val);
}

Stat* Statistic::GetStatByName(std::string_view name) const {
    auto found = stats.find(name);
    return found == stats.end() ? nullptr : found->second;
}

float Statistic::GetStatValue(std::string_view name) const {
    if (Stat* stat = GetStatByName(name)) return stat->curVal();
    tartlet::Log::Warning("Stat is Null! {}", name);
    return 0;
}

tartlet::ListenerId Statistic::RegisterCallback(std::string_view name, Callback callback,
                                                const tartlet::Handled* owner) {
    Stat* stat = GetStatByName(name);
    return stat ? stat->OnChange.Add(std::move(callback), owner) : 0;
}

void Statistic::UnregisterCallback(std::string_view name, tartlet::ListenerId listener) {
    if (Stat* stat = GetStatByName(name)) stat->OnChange.Remove(listener);
}

void Statistic::Load() {
    for (const auto& stat : order_) stat->Load();
}

void Statistic::Save() {
    for (const auto& stat : order_) stat->Save();
}

void Statistic::Reset() {
    for (const auto& stat : order_) stat->Reset();
}

}  // namespace Exp::Info
