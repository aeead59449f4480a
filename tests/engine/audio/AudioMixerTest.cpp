/*
 * Checks how the mixer turns decibels into linear volumes and how named parameters reach the
 * volumes of their groups. A parameter must be exposed before it can be set; setting it clamps the
 * value, changes the volume of its group and tells the change listener. Unknown names are refused
 * with a warning. No audio device takes part, so the tests read the results straight from the
 * mixer.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tartlet;

TEST(AudioMixer, DecibelsMapToLinearVolume) {
    // The rule is 10^(dB / 20), so -20 gives 0.1. At -80 and below the result is exactly 0 rather
    // than 0.0001, and above +20 it stays at 10.
    const struct {
        float db, linear;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-200, 0}, {20, 10}, {60, 10}};
    for (const auto& c : cases) EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-4f) << c.db << " dB";
    // NaN gives silence instead of spreading into the mixed samples.
    EXPECT_EQ(AudioMixer::DbToLinear(NAN), 0.0f);
    EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(AudioMixer::LinearToDb(0.0f), AudioMixer::kSilentDb);
}

TEST(AudioMixer, EachParameterSetsItsOwnGroup) {
    AudioMixer mixer;
    mixer.Expose("sfx", "sfx");
    mixer.Expose("music", "music");
    // This parameter and its group have different names, which shows that the two are separate
    // name spaces.
    mixer.Expose("ossikVoice", "voice");
    int changes = 0;
    mixer.OnChanged([&] { ++changes; });

    // A settings slider at v sets sqrt(v) * 80 - 80 dB.
    const struct {
        const char* parameter;
        float setting;
        float linear;
    } cases[] = {{"sfx", 1.0f, 1.0f}, {"music", 0.0f, 0.0f}, {"ossikVoice", 0.25f, 0.01f}, {"music", 0.5625f, 0.1f}};
    for (const auto& c : cases) {
        // A setting of 0.25 gives 0.5 * 80 - 80 = -40 dB, a volume of 0.01; 0.5625 gives -20 dB, a
        // volume of 0.1.
        ASSERT_TRUE(mixer.SetFloat(c.parameter, std::sqrt(c.setting) * 80 - 80));
        float db = 1;
        ASSERT_TRUE(mixer.GetFloat(c.parameter, db));
        const int group = *mixer.FindGroup(c.parameter == std::string("ossikVoice") ? "voice" : c.parameter);
        EXPECT_NEAR(mixer.GroupVolume(group), c.linear, 1e-4f) << c.parameter << " at " << c.setting;
        EXPECT_NEAR(db, std::sqrt(c.setting) * 80 - 80, 1e-4f);
    }
    // One notice for each SetFloat, including the second one for music.
    EXPECT_EQ(changes, 4);
    EXPECT_NEAR(mixer.GroupVolume(*mixer.FindGroup("sfx")), 1.0f, 1e-6f) << "the others left it alone";

    ASSERT_TRUE(mixer.SetFloat("sfx", -300));
    float db = 0;
    mixer.GetFloat("sfx", db);
    EXPECT_EQ(db, AudioMixer::kSilentDb) << "clamped";
}

TEST(AudioMixer, AnUnknownParameterIsLoggedAndChangesNothing) {
    AudioMixer mixer;
    mixer.Expose("sfx", "sfx");
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_FALSE(mixer.SetFloat("voice", -10));
    // The sink refers to the local list of warnings, so it has to be taken out before the test
    // returns. Doing it here also keeps anything GetFloat logs out of the count.
    Log::SetSink({});
    float db = 5;
    EXPECT_FALSE(mixer.GetFloat("voice", db));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(db, 5);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("voice"), std::string::npos);
}
