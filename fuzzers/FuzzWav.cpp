// WAV bytes as the pet's recordings and the baked sounds arrive: a file either reads as a clip or
// is refused with a reason. A clip that reads must survive being written and read again with
// its length and layout.
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = tartlet::WavFile::Parse(std::span<const std::uint8_t>(data, size), "fuzz");
    if (!read) {
        if (read.error.empty()) std::abort();  // a refusal must say why
        return 0;
    }
    const auto again = tartlet::WavFile::Parse(tartlet::WavFile::Encode(*read.clip), "again");
    if (!again || again.clip->frames() != read.clip->frames() || again.clip->channels() != read.clip->channels())
        std::abort();
    return 0;
}
