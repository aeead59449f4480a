/*
 * Keeps the volumes in the preferences and pushes them to the mixer as decibels. Nothing is
 * cached: each query reads the preference again, and the mute queries are worked out from it.
 * Storing and mixing look up their services separately, so the lack of one does not stop the
 * other.
 */
#include "core/sound/SoundVolume.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kMusicParameter = "music";
constexpr std::string_view kSoundParameter = "sfx";
constexpr std::string_view kVoiceParameter = "ossikVoice";
constexpr float kRangeDb = 80.0f;

tartlet::Preferences* Prefs() {
    return tartlet::Engine::hasCurrent() ? tartlet::Engine::current().Service<tartlet::Preferences>() : nullptr;
}

// Takes a volume from 0 to 1 and converts it here, so callers must not pass decibels.
void SetMixer(std::string_view parameter, float volume) {
    if (!tartlet::Engine::hasCurrent()) return;
    if (tartlet::Audio* audio = tartlet::Engine::current().Service<tartlet::Audio>()) {
        audio->mixer().SetFloat(parameter, SoundVolume::ToDecibels(volume));
    }
}

// Without preferences the answer is full volume, so the mute queries then report sound as on.
float Stored(std::string_view key) {
    tartlet::Preferences* prefs = Prefs();
    return prefs ? prefs->GetFloat(key, SoundVolume::kFullVolume) : SoundVolume::kFullVolume;
}

void Store(std::string_view key, float volume) {
    if (tartlet::Preferences* prefs = Prefs()) prefs->SetFloat(key, volume);
}

}  // namespace

// NaN is tested apart because std::clamp would hand it back unchanged; it counts as silence. For
// example, 0.25 has the root 0.5 and gives 0.5 * 80 - 80 = -40 dB.
float SoundVolume::ToDecibels(float volume) {
    // A volume outside [0, 1] (a hand-edited preference) would give a root of a negative number.
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return std::sqrt(clamped) * kRangeDb - kRangeDb;
}

float SoundVolume::music() {
    return Stored(kMusicKey);
}

float SoundVolume::sound() {
    return Stored(kSoundKey);
}

void SoundVolume::SetMusic(float volume) {
    Store(kMusicKey, volume);
    SetMixer(kMusicParameter, volume);
}

void SoundVolume::SetSound(float volume) {
    Store(kSoundKey, volume);
    SetMixer(kSoundParameter, volume);
    SetVoice(volume);
}

void SoundVolume::SetVoice(float volume) {
    SetMixer(kVoiceParameter, volume);
}

bool SoundVolume::musicMute() {
    return music() == 0.0f;
}

bool SoundVolume::soudMute() {
    return sound() == 0.0f;
}

void SoundVolume::Restore() {
    // Goes to the mixer directly instead of through SetSound and SetMusic, so restoring does not
    // write the preferences again.
    SetMixer(kSoundParameter, sound());
    SetMixer(kMusicParameter, music());
    SetVoice(sound());
}
