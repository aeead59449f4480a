/*
 * Trims a clip's samples to whole frames when it is made, and copies stretches out by frame.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace tartlet {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 1)),
      samples_(std::move(samples)) {
    // Seven stereo samples become six.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::size_t AudioClip::CopySamples(std::span<float> out, int offsetFrames) const {
    if (offsetFrames < 0 || offsetFrames >= frames()) return 0;
    // Frame 8 of a stereo clip starts at sample 16; the check above keeps this index inside the
    // data.
    const auto first = static_cast<std::size_t>(offsetFrames) * static_cast<std::size_t>(channels_);
    const std::size_t count = std::min(out.size(), samples_.size() - first);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(first), count, out.begin());
    return count;
}

}  // namespace tartlet
