#pragma once
// A fresh engine with a silent Audio service over a sounds folder: the test's own folder, where
// WriteClip makes short tones, or the game's baked sounds. Silent audio still counts the voices it
// starts, which is how these tests see what played.

#include "CoreFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/WavFile.h"

#include <cmath>

namespace tartlet::testing {

class SoundsTest : public CoreTest {
protected:
    static constexpr int kRate = 44100;

    ~SoundsTest() override { engine_.reset(); }

    void UseSoundsFolder(const std::filesystem::path& folder) {
        audio_ = std::make_unique<Audio>(AudioOptions{.soundsFolder = folder, .silent = true});
        engine_->SetService<Audio>(audio_.get());
    }
    void UseOwnSounds() { UseSoundsFolder(root_ / "sounds"); }
    void UseShippedSounds() {
        UseSoundsFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "sounds");
    }

    /// A tenth of a second of a quiet tone at sounds/<name>.wav.
    void WriteClip(const std::string& name) {
        std::vector<float> samples(kRate / 10);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
        const auto path = root_ / "sounds" / (name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        ASSERT_EQ(WavFile::Write(path, AudioClip(path.stem().string(), 1, kRate, samples)), "");
    }

    int voices() const { return audio_->voiceCount(); }

    std::unique_ptr<Audio> audio_;
};

}  // namespace tartlet::testing
