#pragma once
// What actually sounds. A voice is one clip playing once or in a loop, at a volume and a pitch,
// into a mixer group, for an owner (an audio source, the music, or nobody). With a device each
// voice takes one of the mixer channels; with none, or when every channel is taken, it is a
// virtual voice that only counts time, so the game sees the same starts and ends either way.
//
// Audio and AudioSource are the only callers, on the main thread; VoiceDevice is the device.

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceDevice.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tartlet {

struct VoiceRequest {
    ClipPtr clip;
    int group = 0;
    float sourceVolume = 1.0f;  // the owner's volume, which it may change while this plays
    float volume = 1.0f;        // this voice's own scale (a one-shot's, a music fade)
    float pitch = 1.0f;         // 2 plays an octave up and twice as fast
    bool loop = false;
    int startFrame = 0;  // where a voice that plays once begins; a loop always plays whole
    float delay = 0.0f;  // seconds before it starts
    std::uint64_t owner = 0;
};

class VoicePlayer {
public:
    using VoiceId = std::uint64_t;
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 4.0f;

    /// Opens the audio device unless told to be silent. No device, or one already held by another
    /// player, leaves it silent.
    explicit VoicePlayer(bool silent);
    ~VoicePlayer();
    VoicePlayer(const VoicePlayer&) = delete;
    VoicePlayer& operator=(const VoicePlayer&) = delete;

    bool silent() const { return device_ == nullptr; }

    /// Makes the device's copy of a clip now, so that its first start does no work.
    void Prepare(const ClipPtr& clip);
    /// Starts a voice (after its delay); 0 for no clip.
    VoiceId Start(VoiceRequest request);
    void Stop(VoiceId voice);
    void StopOwner(std::uint64_t owner);
    /// Started and still sounding, or waiting for its delay.
    bool IsPlaying(VoiceId voice) const;
    bool OwnerPlaying(std::uint64_t owner) const;
    /// Where the voice is in its clip, in frames; 0 when it is not playing.
    int Position(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);
    void SetOwnerVolume(std::uint64_t owner, float volume);
    /// Linear volume of each mixer group, by index.
    void SetGroupVolumes(std::vector<float> volumes);

    /// Once a frame, with real time: starts delayed voices, ends finished ones.
    void Update(float seconds);
    void Pause(bool paused);
    bool paused() const { return paused_; }

    /// The owner's most recent output on the device's first channel, after gain, summed over its
    /// voices, newest last. Zeros where nothing sounded, and always when silent.
    void OwnerOutput(std::uint64_t owner, std::span<float> out) const;
    int VoiceCount() const;

private:
    struct Voice {
        VoiceId id = 0;
        VoiceRequest request;
        bool started = false;
        double position = 0.0;  // in clip frames
        int channel = -1;       // -1: virtual
    };

    void Begin(Voice& voice);
    void End(Voice& voice);
    bool Sounding(const Voice& voice) const;
    float Gain(const Voice& voice) const;
    void RefreshGains();
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;

    std::unique_ptr<VoiceDevice> device_;
    std::vector<Voice> voices_;
    std::vector<float> groupVolumes_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
};

}  // namespace tartlet
