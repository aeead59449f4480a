/*
 * Forwards playback to the voice player under one owner id and keeps the settings for the next
 * start. Calls that need the player lock the weak core first and leave playback alone when it is
 * gone. The clip's voice is remembered in clipVoice_, while one-shots are reached only through the
 * owner id. Volume goes to the player at once; pitch, loop and group are read when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioCore.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

AudioSource::AudioSource(Audio& audio) : core_(audio.core_), id_(audio.core_->nextOwner++) {}

AudioSource::~AudioSource() {
    Release();
}

// The default members hold no core, so the Release inside the assignment has nothing to stop.
AudioSource::AudioSource(AudioSource&& other) noexcept {
    *this = std::move(other);
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other) return *this;
    // Stops this source's voices while their id is still known. The other source's voices play on
    // under the id taken over, and its destructor finds no core to stop them with.
    Release();
    core_ = std::exchange(other.core_, {});
    id_ = std::exchange(other.id_, 0);
    clipVoice_ = std::exchange(other.clipVoice_, 0);
    clip_ = std::move(other.clip_);
    loop_ = other.loop_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    group_ = other.group_;
    startFrame_ = other.startFrame_;
    return *this;
}

void AudioSource::Release() {
    if (auto core = core_.lock()) core->player.StopOwner(id_);
    core_.reset();
    clipVoice_ = 0;
}

void AudioSource::volume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (auto core = core_.lock()) core->player.SetOwnerVolume(id_, volume_);
}

void AudioSource::pitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, VoicePlayer::kMinPitch, VoicePlayer::kMaxPitch) : 1.0f;
}

std::string_view AudioSource::group() const {
    auto core = core_.lock();
    return core ? std::string_view(core->mixer.GroupName(group_)) : std::string_view();
}

void AudioSource::group(std::string_view name) {
    auto core = core_.lock();
    if (!core) return;
    if (auto found = core->mixer.FindGroup(name)) {
        group_ = *found;
    } else {
        Log::Warning("The audio mixer has no group \"{}\"", name);
    }
}

int AudioSource::timeSamples() const {
    auto core = core_.lock();
    if (core && core->player.IsPlaying(clipVoice_)) return core->player.Position(clipVoice_);
    return startFrame_;
}

void AudioSource::timeSamples(int frame) {
    startFrame_ = std::max(frame, 0);
    auto core = core_.lock();
    // A looping voice runs on; the new position is then kept for the next start.
    if (core && !loop_ && core->player.IsPlaying(clipVoice_)) Play();
}

float AudioSource::time() const {
    // Frame 22050 of a 44100 Hz clip is 0.5 seconds; AudioClip keeps the rate at 1 or more, so
    // this cannot divide by zero.
    return clip_ ? static_cast<float>(timeSamples()) / static_cast<float>(clip_->frequency()) : 0.0f;
}

void AudioSource::Play() {
    Start(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    Start(std::max(seconds, 0.0f));
}

void AudioSource::Start(float delay) {
    auto core = core_.lock();
    if (!core) return;
    // Stops the clip's voice alone; StopOwner would take the one-shots with it.
    core->player.Stop(clipVoice_);
    clipVoice_ = core->player.Start({.clip = clip_,
                                     .group = group_,
                                     .sourceVolume = volume_,
                                     .pitch = pitch_,
                                     .loop = loop_,
                                     .startFrame = startFrame_,
                                     .delay = delay,
                                     .owner = id_});
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    auto core = core_.lock();
    if (!core) return;
    // The voice id is dropped, so a later Play leaves this sound running, while Stop and the
    // destructor end it through the owner id.
    core->player.Start({.clip = clip,
                        .group = group_,
                        .sourceVolume = volume_,
                        .volume = std::max(volumeScale, 0.0f),
                        .pitch = pitch_,
                        .owner = id_});
}

void AudioSource::Stop() {
    if (auto core = core_.lock()) core->player.StopOwner(id_);
    clipVoice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto core = core_.lock();
    return core && core->player.OwnerPlaying(id_);
}

void AudioSource::GetOutputData(std::span<float> out) const {
    if (auto core = core_.lock()) {
        core->player.OwnerOutput(id_, out);
    } else {
        // Overwrites the buffer, so a meter does not go on showing old levels.
        std::fill(out.begin(), out.end(), 0.0f);
    }
}

}  // namespace tartlet
