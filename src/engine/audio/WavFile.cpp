/*
 * Turns RIFF WAVE bytes into float clips and clips into bytes. Read loads a file and hands it to
 * Parse, which walks the chunks, has ReadFormat check the format, and decodes samples only once
 * both the format and the data are found. Write goes the other way: Encode builds the complete
 * file in memory before the disk is touched. Failures come back as text beside an empty clip, or
 * as the returned string when writing. Numbers are put together byte by byte, low byte first, so
 * the host's byte order does not matter.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace tartlet {
namespace {

// The RIFF tag, a 32-bit size and the WAVE tag.
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;
// In the extensible layout the real format tag is the first two bytes of the sub-format GUID,
// which starts here.
constexpr std::size_t kSubFormatOffset = 24;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
// The limit also keeps the rate within an int, to which Parse casts it.
constexpr std::uint32_t kMaxFrequency = 768000;
// Far longer than any sound the game plays; a bigger file is a mistake, not a clip.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Full scale is 32767, not 32768, because +1.0 must fit a signed 16-bit value.
constexpr float kPcm16Scale = 32767.0f;

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before the shift; as an int, a high top byte would run into
    // the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Needs four readable bytes at p and a tag of four characters, hence the trailing space in "fmt ".
bool Tag(const std::uint8_t* p, std::string_view tag) {
    return std::memcmp(p, tag.data(), 4) == 0;
}

struct Format {
    bool isFloat = false;
    int channels = 0;
    std::uint32_t frequency = 0;
    int bits = 0;
    int blockAlign = 0;
};

/// Reads the format chunk, or gives the reason it cannot be played.
std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk, std::string& error) {
    // The length is checked before any field is read, and again below for the longer extensible
    // layout.
    if (chunk.size() < kPlainFormatBytes) {
        error = "the fmt chunk is too short";
        return std::nullopt;
    }
    const std::uint8_t* p = chunk.data();
    std::uint16_t tag = U16(p);
    if (tag == kFormatExtensible) {
        if (chunk.size() < kExtensibleFormatBytes) {
            error = "the extensible fmt chunk is too short";
            return std::nullopt;
        }
        tag = U16(p + kSubFormatOffset);
    }
    Format format;
    format.channels = U16(p + 2);
    format.frequency = U32(p + 4);
    format.blockAlign = U16(p + 12);
    format.bits = U16(p + 14);
    format.isFloat = tag == kFormatFloat;
    const bool pcmBits = format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
    if (!(tag == kFormatPcm && pcmBits) && !(tag == kFormatFloat && format.bits == 32)) {
        error = "unsupported sample format " + std::to_string(tag) + " with " + std::to_string(format.bits) + " bits";
        return std::nullopt;
    }
    if (format.channels < 1 || format.channels > kMaxChannels) {
        error = "unsupported channel count " + std::to_string(format.channels);
        return std::nullopt;
    }
    if (format.frequency < 1 || format.frequency > kMaxFrequency) {
        error = "unsupported sample rate " + std::to_string(format.frequency);
        return std::nullopt;
    }
    // Stereo 16-bit must give 2 * 16 / 8 = 4. Parse relies on this twice: it divides by the block
    // size, which the checks above make at least 1, and it steps through samples as tightly
    // packed.
    if (format.blockAlign != format.channels * format.bits / 8) {
        error = "the block size does not match the channels and bits";
        return std::nullopt;
    }
    return format;
}

// Integer samples map to [-1, 1): a 16-bit -32768 becomes -1 and 32767 falls just short of 1.
// Float samples keep their value, even beyond that range.
float DecodeSample(const std::uint8_t* p, const Format& format) {
    switch (format.bits) {
    // 8-bit WAVE samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about
    // 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
    case 24: {
        // Shift the three bytes to the top of 32 bits so the sign comes along.
        const auto value =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 | static_cast<std::uint32_t>(p[1]) << 16 |
                                      static_cast<std::uint32_t>(p[2]) << 24);
        // The bytes 00 00 40 become 0x40000000, which gives 0.5.
        return static_cast<float>(value) / 2147483648.0f;
    }
    // ReadFormat lets no other size through, so this is 32 bits, float or integer.
    default: {
        const std::uint32_t bits = U32(p);
        if (format.isFloat) {
            float value;
            std::memcpy(&value, &bits, sizeof value);
            // NaN and infinity become silence here, so they cannot spread into later sums.
            return std::isfinite(value) ? value : 0.0f;
        }
        return static_cast<float>(static_cast<std::int32_t>(bits)) / 2147483648.0f;
    }
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

// The size in the RIFF header is not consulted; the length of `bytes` sets the bounds.
WavFile::Result WavFile::Parse(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() < kRiffHeaderBytes) return {nullptr, "too short for a RIFF header"};
    if (!Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) return {nullptr, "not a RIFF WAVE file"};

    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::string error;
    std::size_t pos = kRiffHeaderBytes;
    // pos never exceeds the size here, so the unsigned subtraction cannot wrap. Fewer than eight
    // leftover bytes end the walk.
    while (bytes.size() - pos >= kChunkHeaderBytes) {
        const std::uint8_t* header = bytes.data() + pos;
        const std::size_t size = U32(header + 4);
        pos += kChunkHeaderBytes;
        const bool isFormat = Tag(header, "fmt ");
        const bool isData = Tag(header, "data");
        // Compared with what remains, rather than adding size to pos, so a huge size cannot
        // overflow.
        if (size > bytes.size() - pos) {
            if (isFormat || isData)
                return {nullptr, "the file is cut short inside its " + std::string(isData ? "data" : "fmt") + " chunk"};
            break;  // a damaged trailing chunk of no interest
        }
        const auto chunk = bytes.subspan(pos, size);
        // The first chunk of each kind counts and repeats are skipped. The data may come before
        // the format, since decoding waits until the walk is over.
        if (isFormat && !format) {
            format = ReadFormat(chunk, error);
            if (!format) return {nullptr, error};
        } else if (isData && !haveData) {
            data = chunk;
            haveData = true;
        }
        // A 5-byte chunk moves pos by 6.
        pos += size + (size & 1);  // chunks are padded to an even size
        // An odd last chunk without its padding byte leaves pos one past the end, where the loop's
        // subtraction would wrap.
        if (pos > bytes.size()) break;
    }
    if (!format) return {nullptr, "no fmt chunk"};
    if (!haveData) return {nullptr, "no data chunk"};

    // Rounds down, so an incomplete last frame is dropped: 10 bytes in blocks of 4 make 2 frames.
    // Empty data gives a clip with no frames.
    const std::size_t frames = data.size() / static_cast<std::size_t>(format->blockAlign);
    const int bytesPerSample = format->bits / 8;
    std::vector<float> samples(frames * static_cast<std::size_t>(format->channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = DecodeSample(data.data() + i * static_cast<std::size_t>(bytesPerSample), *format);
    }
    return {std::make_shared<AudioClip>(std::move(name), format->channels, static_cast<int>(format->frequency),
                                        std::move(samples)),
            {}};
}

WavFile::Result WavFile::Read(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {nullptr, "cannot read " + path.string() + ": " + ec.message()};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileBytes) return {nullptr, path.string() + " is too large for a sound"};
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that did not open is caught here too, because reading from a failed stream fails.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return {nullptr, "cannot read " + path.string()};
    }
    Result result = Parse(bytes, path.stem().string());
    // Parse sees only bytes, so the path is added to its reason here.
    if (!result) result.error = path.string() + ": " + result.error;
    return result;
}

std::vector<std::uint8_t> WavFile::Encode(const AudioClip& clip) {
    constexpr std::uint16_t kBits = 16;
    // What follows the RIFF size field, apart from the samples: 4 for WAVE, 8 + 16 for the fmt
    // chunk and 8 for the data header.
    constexpr std::uint32_t kHeaderAfterRiffSize = 36;
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto frequency = static_cast<std::uint32_t>(clip.frequency());
    const std::uint16_t blockAlign = channels * (kBits / 8);
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * (kBits / 8));

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderAfterRiffSize + kChunkHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    // The size leaves out the RIFF tag and itself: 100 stereo frames are 400 data bytes, so 436 is
    // written.
    Put32(out, kHeaderAfterRiffSize + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kPlainFormatBytes);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, frequency);
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    Put32(out, frequency * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBits);
    PutTag(out, "data");
    // 16-bit samples always make an even size, so no padding byte has to follow.
    Put32(out, dataBytes);
    for (float sample : clip.samples()) {
        const float clipped = std::clamp(std::isfinite(sample) ? sample : 0.0f, -1.0f, 1.0f);
        // 0.5 scales to 16383.5 and rounds to 16384. The cast through int16_t keeps a negative
        // sample's two's complement bits.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * kPcm16Scale))));
    }
    return out;
}

std::string WavFile::Write(const std::filesystem::path& path, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = Encode(clip);
    // Adding to the full name keeps the side file in the target's directory, so the rename does
    // not have to cross file systems.
    std::filesystem::path aside = path;
    aside += ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also sees errors from the last bytes, as
        // well as a failed open.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(aside, ignored);
            return "cannot write " + aside.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(aside, path, ec);
    if (ec) {
        // Built before the removal, which reuses ec and would overwrite the cause.
        std::string reason = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(aside, ec);
        return reason;
    }
    return {};
}

}  // namespace tartlet
