#pragma once
// RIFF WAVE files to and from clips. Reading takes 8-, 16-, 24- and 32-bit PCM and 32-bit float,
// in the plain or the extensible layout, and skips chunks it does not know; anything else, or a
// file cut short, is refused with a reason, never a crash. Writing makes 16-bit PCM. The baked
// sounds and the pet's recordings both go through here.

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tartlet {

class WavFile {
public:
    /// A clip, or none and the reason.
    struct Result {
        ClipPtr clip;
        std::string error;
        explicit operator bool() const { return clip != nullptr; }
    };

    /// Reads a file; the clip is named after the file's stem.
    static Result Read(const std::filesystem::path& path);
    static Result Parse(std::span<const std::uint8_t> bytes, std::string name);

    /// Writes 16-bit PCM (samples beyond [-1, 1] are clipped). The file is written aside and
    /// renamed, so a reader sees the old file or the new one. Returns the reason on failure,
    /// else an empty string.
    static std::string Write(const std::filesystem::path& path, const AudioClip& clip);
    static std::vector<std::uint8_t> Encode(const AudioClip& clip);
};

}  // namespace tartlet
