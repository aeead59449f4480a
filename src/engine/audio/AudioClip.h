#pragma once
// A sound held in memory: interleaved float samples in [-1, 1] with their channel count and rate.
// Clips come from WAV files (Audio loads them by name, WavFile reads and writes them) or from code
// (a recording). They are shared and never change once made, so a playing voice simply keeps its
// clip alive. The device's own copy of a clip is made and cached by the player, not here.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tartlet {

class AudioClip {
public:
    /// A trailing partial frame (samples not a multiple of channels) is dropped; channels and
    /// frequency below 1 become 1.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    /// Frames a second (a frame is one sample of each channel).
    int frequency() const { return frequency_; }
    /// Length in frames; typical engines call these "samples".
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }

    /// All samples, interleaved.
    std::span<const float> samples() const { return samples_; }

    /// Copies interleaved samples starting at frame `offsetFrames` into `out`; returns how many
    /// floats were copied (fewer when the clip ends first, 0 for an offset outside it).
    std::size_t CopySamples(std::span<float> out, int offsetFrames = 0) const;

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tartlet
