#pragma once
// A place that plays sound, as a scene object has: one clip of its own (played, looped, stopped)
// and any number of one-shots on top, all at its volume and pitch and into its mixer group.
// Components own one; Audio makes them. Without a device it still knows what it plays and for
// how long, and a source whose Audio is gone, or a default-made one, does nothing at all.
// Destroying a source stops what it plays.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tartlet {

class Audio;
struct AudioCore;

class AudioSource {
public:
    AudioSource() = default;
    explicit AudioSource(Audio& audio);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const ClipPtr& clip() const { return clip_; }
    void clip(ClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void loop(bool loop) { loop_ = loop; }
    /// Linear, 0 to 1; applies at once to what plays.
    float volume() const { return volume_; }
    void volume(float volume);
    /// 1 is as recorded, 2 an octave up (and twice as fast); applies from the next start.
    float pitch() const { return pitch_; }
    void pitch(float pitch);
    /// The mixer group it plays into; an unknown name is logged and changes nothing.
    std::string_view group() const;
    void group(std::string_view name);

    /// While the clip plays, where it is, in frames; otherwise where the next Play starts.
    /// Setting it while the clip plays once restarts it there.
    int timeSamples() const;
    void timeSamples(int frame);
    /// The same in seconds.
    float time() const;

    /// Starts the clip from the start position (the clip that played before stops; one-shots go on).
    void Play();
    void PlayDelayed(float seconds);
    /// Plays a clip once, mixed with whatever this source plays, at volume() * volumeScale.
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// The clip or a one-shot sounds, or a delayed start is pending.
    bool isPlaying() const;

    /// The most recent output of this source (the device's first channel, after all volumes),
    /// newest last, for level meters. Zeros without a device.
    void GetOutputData(std::span<float> out) const;

private:
    void Start(float delay);
    void Release();

    std::weak_ptr<AudioCore> core_;
    std::uint64_t id_ = 0;
    std::uint64_t clipVoice_ = 0;
    ClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int group_ = 0;
    int startFrame_ = 0;
};

}  // namespace tartlet
