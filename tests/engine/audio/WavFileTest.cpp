/*
 * Round-trips clips through WAV files and feeds the reader hand-built and damaged bytes. Two small
 * helpers lay out a file field by field, so a test can make layouts that the writer here does not
 * produce. Failures come back as text and not as exceptions: a read result is false and carries
 * its reason, and a write returns an empty string on success. Tests that touch the disk use the
 * temporary folder, with the process id in the name.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace tartlet;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as WAV files require: 0xFFFE in two bytes becomes FE FF. The width is
// given apart from the value so that 24-bit samples can be written too.
void Put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
// Chunk tags go in without the terminating zero, which would shift each field after them.
void Put(Bytes& out, const char* tag) {
    out.insert(out.end(), tag, tag + std::strlen(tag));
}

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tartlet-wav-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace

TEST(WavFile, WriteThenReadGivesTheSameClipTo16Bits) {
    // Stereo at an odd rate, with samples beyond full scale that must come back clipped.
    std::vector<float> samples{0.0f, 1.0f, -1.0f, 0.5f, -0.25f, 2.0f, -3.0f, 0.001f};
    const AudioClip clip("voice", 2, 22050, samples);
    const auto path = TempPath("round.wav");
    ASSERT_EQ(WavFile::Write(path, clip), "");

    const WavFile::Result read = WavFile::Read(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(read) << read.error;
    // The name comes from the file, without folder and extension; the "voice" given to the clip is
    // not read back.
    EXPECT_EQ(read.clip->name(), "tartlet-wav-" + std::to_string(::getpid()) + "-round");
    EXPECT_EQ(read.clip->channels(), 2);
    EXPECT_EQ(read.clip->frequency(), 22050);
    // Eight samples in two channels make four frames.
    ASSERT_EQ(read.clip->frames(), 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // One step of 16-bit sound is allowed as rounding error. The samples 2 and -3 are expected
        // as 1 and -1.
        EXPECT_NEAR(read.clip->samples()[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 32767) << "sample " << i;
    }
    // The name with .part added must not be left behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST(WavFile, ReadsWhatOtherWritersMake) {
    // 24-bit in the extensible layout, a chunk before the format, an odd-sized chunk with its pad
    // byte, and a stray byte after the data.
    Bytes file;
    Put(file, "RIFF");
    // The overall size is left at 0, so the reader has to find its way by the chunk sizes instead.
    Put(file, 0, 4);
    Put(file, "WAVE");
    Put(file, "LIST");
    // The size counts the three bytes of content but not the pad byte. A reader that missed the
    // pad would look for the next tag one byte too early.
    Put(file, 3, 4);
    Put(file, "abc");
    file.push_back(0);  // pad
    Put(file, "fmt ");
    // 16 bytes of plain format, 2 for the extension size and 22 of extension make 40.
    Put(file, 40, 4);
    // 0xFFFE marks the extensible layout, in which the real format is given by the sub-format
    // further down.
    Put(file, 0xFFFE, 2);
    Put(file, 1, 2);  // channels
    Put(file, 48000, 4);
    Put(file, 48000 * 3, 4);
    Put(file, 3, 2);   // block
    Put(file, 24, 2);  // bits
    Put(file, 22, 2);  // extension size
    Put(file, 24, 2);  // valid bits
    Put(file, 4, 4);   // channel mask
    Put(file, 1, 2);   // sub-format: PCM, then the rest of its GUID
    for (int i = 0; i < 14; ++i) file.push_back(0);
    Put(file, "data");
    // Two mono samples of three bytes each. Full scale is 2^23, so 0x400000 is 0.5, and 0x800000
    // must be read as negative to give -1.
    Put(file, 6, 4);
    Put(file, 0x400000, 3);  // +0.5
    Put(file, 0x800000, 3);  // -1
    file.push_back(0x7F);

    const WavFile::Result read = WavFile::Parse(file, "odd");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.clip->frequency(), 48000);
    ASSERT_EQ(read.clip->frames(), 2);
    EXPECT_FLOAT_EQ(read.clip->samples()[0], 0.5f);
    EXPECT_FLOAT_EQ(read.clip->samples()[1], -1.0f);
}

TEST(WavFile, RefusesDamagedFilesWithAReason) {
    const Bytes good = WavFile::Encode(AudioClip("x", 1, 44100, std::vector<float>(100, 0.25f)));
    // Overwrites a field in a copy, low byte first, so that each case differs from a readable file
    // in one place only.
    auto changed = [&](std::size_t at, std::uint32_t value, int bytes) {
        Bytes copy = good;
        for (int i = 0; i < bytes; ++i)
            copy[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        return copy;
    };
    // The plain layout: fmt chunk at 12 (tag 20, channels 22, rate 24, block 32, bits 34), data at 36.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut short", Bytes(good.begin(), good.begin() + 10)},
        {"garbage", Bytes(64, 0xAB)},
        {"not WAVE", changed(8, 0x45564157 ^ 0x20, 4)},
        {"fmt chunk cut short", Bytes(good.begin(), good.begin() + 30)},
        {"data cut short", Bytes(good.begin(), good.end() - 1)},
        {"fmt size past the end", changed(16, 0x7FFFFFFF, 4)},
        {"compressed format", changed(20, 0x55, 2)},
        {"no channels", changed(22, 0, 2)},
        {"zero rate", changed(24, 0, 4)},
        {"block size mismatch", changed(32, 7, 2)},
        {"odd bit depth", changed(34, 12, 2)},
        {"no data chunk", Bytes(good.begin(), good.begin() + 36)},
        {"no fmt chunk", changed(12, 0x786F6F66, 4)},
    };
    for (const auto& c : cases) {
        const WavFile::Result read = WavFile::Parse(c.bytes, "bad");
        EXPECT_FALSE(read) << c.what;
        // A refusal has to come with a reason; its wording is left free.
        EXPECT_FALSE(read.error.empty()) << c.what;
    }
    // Shows that the refusals above come from the damage and not from the file they started with.
    EXPECT_TRUE(WavFile::Parse(good, "good")) << "the unchanged file reads";
}

TEST(WavFile, AMissingOrUnwritableFileIsAnError) {
    EXPECT_FALSE(WavFile::Read(TempPath("none.wav")));
    const AudioClip clip("x", 1, 8000, {0.0f});
    // Write does not create missing folders: it returns its error text.
    EXPECT_NE(WavFile::Write(TempPath("no-such-dir") / "x.wav", clip), "");
}
