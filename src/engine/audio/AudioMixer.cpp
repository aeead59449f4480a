/*
 * Keeps groups and decibel parameters in two flat lists and works out a group's linear volume from
 * them on request. Expose and SetFloat change the lists first and then call the listener, which
 * can so read the new volumes. Groups are only appended, so an index once handed out stays valid.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

float AudioMixer::DbToLinear(float db) {
    if (!(db > kSilentDb)) return 0.0f;  // also catches NaN
    // -20 dB gives 0.1, and the +20 dB ceiling gives 10.
    return std::pow(10.0f, std::min(db, kLoudestDb) / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    if (!(linear > 0.0f)) return kSilentDb;
    return std::clamp(20.0f * std::log10(linear), kSilentDb, kLoudestDb);
}

int AudioMixer::AddGroup(std::string_view name) {
    if (auto found = FindGroup(name)) return *found;
    groups_.emplace_back(name);
    return static_cast<int>(groups_.size()) - 1;
}

std::optional<int> AudioMixer::FindGroup(std::string_view name) const {
    const auto it = std::find(groups_.begin(), groups_.end(), name);
    if (it == groups_.end()) return std::nullopt;
    return static_cast<int>(it - groups_.begin());
}

const std::string& AudioMixer::GroupName(int group) const {
    static const std::string none;
    return group >= 0 && group < GroupCount() ? groups_[static_cast<std::size_t>(group)] : none;
}

float AudioMixer::GroupVolume(int group) const {
    float volume = 1.0f;
    for (const Parameter& parameter : parameters_) {
        // Parameters on one group multiply: -20 dB and +20 dB give 0.1 * 10 = 1. A group without
        // parameters stays at 1.
        if (parameter.group == group) volume *= DbToLinear(parameter.db);
    }
    return volume;
}

void AudioMixer::Expose(std::string_view parameter, std::string_view group) {
    const int index = AddGroup(group);
    if (Parameter* existing = FindParameter(parameter)) {
        // Only the group changes; the parameter keeps the level it was set to.
        existing->group = index;
    } else {
        parameters_.push_back({std::string(parameter), index});
    }
    if (onChanged_) onChanged_();
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    Parameter* parameter = FindParameter(name);
    if (!parameter) {
        Log::Warning("The audio mixer has no parameter \"{}\"", name);
        return false;
    }
    // std::clamp would let NaN through, so it becomes silence first.
    parameter->db = std::isnan(db) ? kSilentDb : std::clamp(db, kSilentDb, kLoudestDb);
    if (onChanged_) onChanged_();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
    const Parameter* parameter = FindParameter(name);
    if (!parameter) return false;
    db = parameter->db;
    return true;
}

// The pointer leads into the vector, so it holds only until a parameter is added.
AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    const auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    return const_cast<AudioMixer*>(this)->FindParameter(name);
}

}  // namespace tartlet
