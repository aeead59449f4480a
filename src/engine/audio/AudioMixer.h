#pragma once
// The mixer: named groups that sounds play into, and named parameters, in decibels, that set a
// group's volume. 0 dB is full volume, -80 dB and below is silence, and a parameter may lift a
// group above full by up to +20 dB. Settings screens set the parameters by name; audio sources
// name their group. Audio owns one mixer and applies the group volumes to what plays.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kLoudestDb = 20.0f;

    /// 10^(dB/20), and 0 at kSilentDb or below.
    static float DbToLinear(float db);
    /// The inverse; 0 (or less) gives kSilentDb.
    static float LinearToDb(float linear);

    /// Adds a group (or finds it) and returns its index.
    int AddGroup(std::string_view name);
    std::optional<int> FindGroup(std::string_view name) const;
    const std::string& GroupName(int group) const;
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    /// The group's linear volume: the product of the parameters exposed on it.
    float GroupVolume(int group) const;

    /// Exposes a parameter (starting at 0 dB) that sets the volume of a group, added when new.
    void Expose(std::string_view parameter, std::string_view group);
    /// Sets a parameter, clamped to [kSilentDb, kLoudestDb]. An unknown name is logged and
    /// gives false.
    bool SetFloat(std::string_view parameter, float db);
    /// Reads a parameter; false (and `db` untouched) when the name is unknown.
    bool GetFloat(std::string_view parameter, float& db) const;

    /// Called after any volume changes; Audio uses it to update what plays.
    void OnChanged(std::function<void()> listener) { onChanged_ = std::move(listener); }

private:
    struct Parameter {
        std::string name;
        int group;
        float db = 0.0f;
    };
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::string> groups_;
    std::vector<Parameter> parameters_;
    std::function<void()> onChanged_;
};

}  // namespace tartlet
