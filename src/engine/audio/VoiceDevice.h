#pragma once
// The audio device under the voice player: SDL_mixer's channels, each playing one clip that it
// holds in the device's format (converted once per clip and pitch, then kept while the clip
// lives). VoicePlayer is its only caller, on the main thread.
//
// For every busy channel SDL_mixer runs a small effect of ours on its own thread: it applies the
// channel's gain (ramped across a buffer, so that changes never click) and keeps the channel's
// recent output for level meters. The gain and that output are the only state both threads touch.

#include "engine/audio/AudioClip.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

namespace tartlet {

class VoiceDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kTapFrames = 4096;  // recent output kept for each channel

    /// The device, or none (logged) when there is none or another VoiceDevice holds it:
    /// SDL_mixer is one global mixer, and two owners would fight over its channels.
    static std::unique_ptr<VoiceDevice> Open();
    ~VoiceDevice();
    VoiceDevice(const VoiceDevice&) = delete;
    VoiceDevice& operator=(const VoiceDevice&) = delete;

    /// Converts the clip for the device now, so that its first start does no work.
    void Prepare(const ClipPtr& clip) { Chunk(clip, 1.0f); }
    /// Plays a clip on a free channel, from a frame of the clip (a loop always plays whole);
    /// returns the channel, or -1 when none is free or the clip cannot play.
    int Play(const ClipPtr& clip, float pitch, int startFrame, bool loop, float gain);
    /// Stops a channel and frees it; the caller keeps the clip alive until then.
    void Halt(int channel);
    bool Playing(int channel) const;
    void SetGain(int channel, float gain);
    void Pause(bool paused);
    /// Adds the channel's most recent output on the first device channel to `out`, newest last.
    void AddOutput(int channel, std::span<float> out) const;

    /// One channel as our effect sees it.
    struct Slot {
        std::atomic<float> gain{0.0f};  // written by the main thread
        std::atomic<bool> fresh{true};  // start at the gain instead of ramping up to it
        float applied = 0.0f;           // SDL_mixer's thread only
        mutable std::mutex tapMutex;
        std::array<float, kTapFrames> tap{};
        std::size_t tapWritten = 0;
    };

private:
    struct Converted;  // a clip in the device's format
    struct View;       // a converted clip from a start frame on

    VoiceDevice();
    Converted* Chunk(const ClipPtr& clip, float pitch);
    int FreeChannel() const;

    std::array<Slot, kChannels> slots_;
    std::array<bool, kChannels> busy_{};
    std::array<std::unique_ptr<View>, kChannels> views_;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Converted>> chunks_;
    bool paused_ = false;
};

}  // namespace tartlet
