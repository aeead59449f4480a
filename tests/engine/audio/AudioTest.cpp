/*
 * Plays clips through the audio system and checks what is sounding, where it is and how loud. Most
 * tests use silent audio, whose time moves only through Update, so positions and endings can be
 * computed exactly from the seconds passed in. One test opens a real SDL device with the dummy
 * driver and measures its output against group volumes, waiting in real time. The fixture writes
 * its own tones to disk and collects warnings; the last test loads the game's own sounds instead.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <unistd.h>

using namespace tartlet;

namespace {

constexpr int kRate = 44100;

// A 440 Hz sine. Both lengths used by the fixture hold whole periods, 220 and 440, so the looped
// tone joins its own start without a jump and the RMS of the tone is its amplitude divided by √2.
std::vector<float> Tone(float seconds, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
    }
    return samples;
}

// The squares are summed in double so that long buffers lose no precision. An empty span gives 0
// instead of a division by zero.
float Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / double(samples.size())));
}

/// A sounds folder with a half-second tone ("ui/beep") and a one-second loop ("music/hum").
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("tartlet-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "ui");
        std::filesystem::create_directories(folder / "music");
        ASSERT_EQ(WavFile::Write(folder / "ui/beep.wav", AudioClip("beep", 1, kRate, Tone(0.5f, 0.5f))), "");
        ASSERT_EQ(WavFile::Write(folder / "music/hum.wav", AudioClip("hum", 1, kRate, Tone(1.0f, 0.5f))), "");
        // The sink is global and captures this fixture, so TearDown must reset it before the
        // fixture is gone.
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::SetSink({});
        std::filesystem::remove_all(folder);
    }
    AudioOptions Options(bool silent) const { return {.soundsFolder = folder, .silent = silent}; }

    std::filesystem::path folder;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(AudioTest, SilentAudioKeepsTrackOfWhatWouldPlay) {
    Audio audio(Options(true));
    ASSERT_TRUE(audio.silent());
    ASSERT_EQ(audio.PreloadAll(), 2);
    const ClipPtr beep = audio.Clip("ui/beep");
    ASSERT_TRUE(beep);
    // The clip is named after its file alone, while it is looked up by its path in the sounds
    // folder without the extension.
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_NEAR(beep->length(), 0.5f, 1e-3f);

    AudioSource source = audio.CreateSource();
    source.clip(beep);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    audio.Update(0.25f);
    EXPECT_NEAR(source.time(), 0.25f, 0.01f);
    // Filled with ones so that a level of 0 proves the call wrote to the buffer.
    std::vector<float> output(1024, 1.0f);
    source.GetOutputData(output);
    EXPECT_EQ(Rms(output), 0.0f) << "silence is what a silent device outputs";
    // 0.25 + 0.3 s passes the end of the half-second clip.
    audio.Update(0.3f);
    EXPECT_FALSE(source.isPlaying()) << "ends when its clip would have";

    source.loop(true);
    source.Play();
    // Twenty times the length of the clip in a single step, so looping must cope with an update
    // longer than the clip.
    audio.Update(10.0f);
    EXPECT_TRUE(source.isPlaying()) << "a loop goes on";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop(false);
    source.pitch(2.0f);
    // Play starts from the position set here. At double pitch 0.1 s covers 0.2 s of the clip, 0.25
    // to 0.45, and the next 0.03 s takes it to 0.51, past the end.
    source.timeSamples(kRate / 4);
    source.Play();
    audio.Update(0.1f);
    EXPECT_NEAR(source.time(), 0.45f, 0.01f) << "from a quarter second on, at twice the speed";
    audio.Update(0.03f);
    EXPECT_FALSE(source.isPlaying());
    source.pitch(1.0f);
    source.timeSamples(0);

    source.PlayDelayed(1.0f);
    audio.Update(0.9f);
    EXPECT_TRUE(source.isPlaying()) << "a pending start counts";
    // The position stays at 0 until the delay has run out.
    EXPECT_EQ(source.timeSamples(), 0);
    audio.Update(0.2f);
    // The updates add up to 1.7 s, beyond the 1 s delay plus the 0.5 s clip.
    audio.Update(0.6f);
    EXPECT_FALSE(source.isPlaying());

    source.PlayOneShot(beep, 0.5f);
    // The source's own clip has ended by now, so this is the one-shot: isPlaying counts those as
    // well.
    EXPECT_TRUE(source.isPlaying());
    audio.PlayOneShot(beep, "voice");
    // Playing no clip, here and on the source below, does nothing and logs nothing; the check for
    // warnings at the end covers both.
    audio.PlayOneShot(nullptr);
    source.clip(nullptr);
    source.Play();
    audio.Pause(true);
    // A second is twice the length of the one-shot, which would have ended had the pause not held
    // it.
    audio.Update(1.0f);
    EXPECT_TRUE(source.isPlaying()) << "no time passes while paused";
    audio.Pause(false);
    audio.Update(1.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(AudioTest, MusicCrossFadesAndTheSameTuneGoesOn) {
    Audio audio(Options(true));
    const ClipPtr hum = audio.Clip("music/hum");
    const ClipPtr beep = audio.Clip("ui/beep");
    audio.PlayMusic(hum);
    EXPECT_EQ(audio.music(), hum);
    audio.Update(1.0f);
    audio.PlayMusic(hum);  // a scene that asks again does not restart it
    EXPECT_EQ(audio.voiceCount(), 1);

    audio.PlayMusic(beep, 1.0f);
    EXPECT_EQ(audio.music(), beep);
    audio.Update(0.5f);
    EXPECT_EQ(audio.voiceCount(), 2) << "both sound while they cross";
    audio.Update(0.6f);
    EXPECT_EQ(audio.voiceCount(), 1) << "the old one ends with its fade";
    // The tune is only half a second long, so it is still the music after 5 s because music loops
    // without being told to.
    audio.Update(5.0f);
    EXPECT_EQ(audio.music(), beep) << "music loops";

    audio.PlayMusic(hum, 1.0f);
    audio.Update(0.5f);
    audio.PlayMusic(beep, 1.0f);  // changed its mind: the fading tune comes back
    // Two and not three: the tune that was fading out is taken up again instead of being started
    // as a second voice.
    EXPECT_EQ(audio.voiceCount(), 2);
    audio.Update(1.1f);
    EXPECT_EQ(audio.voiceCount(), 1);
    EXPECT_EQ(audio.music(), beep);

    // A fade of 0 ends the voice inside the call, with no Update needed.
    audio.StopMusic(0);
    EXPECT_EQ(audio.music(), nullptr);
    EXPECT_EQ(audio.voiceCount(), 0);
    audio.PlayMusic(nullptr);
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndGivesNone) {
    Audio audio(Options(true));
    EXPECT_EQ(audio.Clip("ui/nothing"), nullptr);
    EXPECT_EQ(audio.Clip("ui/nothing"), nullptr);
    // The failed lookup is remembered, so the second request is quiet.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ui/nothing"), std::string::npos);

    // A name may not leave the sounds folder; the tone is there, one level up.
    std::filesystem::copy_file(folder / "ui/beep.wav", folder.parent_path() / "tartlet-escape.wav",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string escape = "../" + folder.parent_path().filename().string() + "/tartlet-escape";
    // The file exists at that place, so the null comes from refusing the name and not from a
    // missing file.
    EXPECT_EQ(audio.Clip("../tartlet-escape"), nullptr);
    EXPECT_EQ(audio.Clip("/etc/passwd"), nullptr);
    EXPECT_EQ(audio.Clip(""), nullptr);
    // This copy lies outside the fixture's folder, so TearDown would not remove it.
    std::filesystem::remove(folder.parent_path() / "tartlet-escape.wav");
    // The missing clip above gave one warning, and each of the three refused names adds its own.
    EXPECT_EQ(warnings.size(), 4u);

    const std::string names[] = {"ui/beep", "ui/nothing"};
    // Preload returns how many clips it could load, so the missing one is not counted and does not
    // stop the other.
    EXPECT_EQ(audio.Preload(names), 1);
}

TEST_F(AudioTest, ASourceOutlivingItsAudioDoesNothing) {
    AudioSource source;
    {
        // The inner scope destroys the audio while the source is still playing and its handle
        // lives on outside.
        Audio audio(Options(true));
        source = audio.CreateSource();
        source.clip(audio.Clip("ui/beep"));
        source.Play();
    }
    source.Play();
    source.Stop();
    source.group("sfx");
    EXPECT_FALSE(source.isPlaying());
    // With its audio gone, a source keeps no settings: the group given just above is not stored.
    EXPECT_EQ(source.group(), "");
}

TEST_F(AudioTest, TheDeviceOutputFollowsTheGroupVolume) {
    // The dummy driver mixes in real time and plays nowhere, however the test is started.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Made after the variable is set, because SDL looks at it when audio is opened.
    Audio audio(Options(false));
    if (audio.silent()) GTEST_SKIP() << "no audio device (run with SDL_AUDIODRIVER=dummy)";
    AudioSource source = audio.CreateSource();
    source.clip(audio.Clip("music/hum"));
    source.loop(true);
    source.group("voice");
    EXPECT_EQ(source.group(), "voice");

    // Waits until the mixer has run long enough to fill the meter (a muted source never does),
    // then measures it.
    auto level = [&] {
        std::vector<float> output(1024);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
        // Sleeping comes first so that the mixer gets time to run before the first read. A first
        // sample of 0 counts as not filled yet; the deadline ends the wait for a muted source,
        // which then measures as silence.
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            source.GetOutputData(output);
        } while (output.front() == 0.0f && std::chrono::steady_clock::now() < deadline);
        return Rms(output);
    };
    // Runs frames (of real time: the device plays in it) until the condition holds.
    auto endsSoon = [&](auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            audio.Update(0.02f);
        }
        // Asked once more after the loop, so running out of time returns false and fails the
        // caller's check.
        return condition();
    };
    // The RMS of a sine is its amplitude over √2, about 0.354 here. At -6.0206 dB the volume is
    // 0.5, so 0.177 is expected.
    const float toneRms = 0.5f / std::sqrt(2.0f);
    source.Play();
    EXPECT_NEAR(level(), toneRms, 0.02f);

    ASSERT_TRUE(audio.mixer().SetFloat("ossikVoice", -6.0206f));
    source.Play();
    EXPECT_NEAR(level(), toneRms / 2, 0.02f);

    ASSERT_TRUE(audio.mixer().SetFloat("sfx", -80));  // another group's parameter
    source.Play();
    // The level is unchanged, since sfx does not reach a source in the voice group.
    EXPECT_NEAR(level(), toneRms / 2, 0.02f);

    ASSERT_TRUE(audio.mixer().SetFloat("ossikVoice", -80));       // while it plays
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the meter forgets the louder part
    // No Play comes between the change and this measurement: a new group volume reaches a source
    // that is already sounding.
    EXPECT_LT(level(), 0.001f);
    // A muted source still runs and still counts as playing.
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    // The second half of the tone, an octave up.
    source.group("music");
    source.loop(false);
    source.clip(audio.Clip("ui/beep"));
    source.pitch(2.0f);
    source.timeSamples(kRate / 4);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Full level again, because the music group was touched by neither voice nor sfx.
    EXPECT_NEAR(level(), toneRms, 0.03f);
    // Only 0.25 s of the tone is left and double pitch halves that to 0.125 s, well within the
    // three seconds allowed.
    EXPECT_TRUE(endsSoon([&] { return !source.isPlaying(); }));

    // More one-shots than channels: the rest play unheard and still end.
    const ClipPtr beep = audio.Clip("ui/beep");
    for (int i = 0; i < 40; ++i) audio.PlayOneShot(beep);
    // Voices without a channel are counted too, so the number can exceed what is heard.
    EXPECT_EQ(audio.voiceCount(), 40);
    EXPECT_TRUE(endsSoon([&] { return audio.voiceCount() == 0; }));
}

TEST(BakedSounds, AllLoadAndAreSoft) {
    // The path is worked out from the running program, one folder above its own, so the test does
    // not depend on the working directory.
    const auto sounds = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets/sounds";
    Audio audio({.soundsFolder = sounds, .silent = true});
    ASSERT_GE(audio.PreloadAll(), 10);
    const char* loops[] = {"music/map", "music/level"};
    const char* oneShots[] = {"ui/click",      "ui/toggle", "ui/popup_open", "ui/popup_close",
                              "ui/reward_fly", "ui/coin",   "ui/error",      "ui/star"};
    auto check = [&](const char* name, float minLength, float maxLength) {
        // A failed ASSERT leaves only this lambda, so the remaining names are still checked.
        const ClipPtr clip = audio.Clip(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), kRate) << name;
        EXPECT_GE(clip->length(), minLength) << name;
        EXPECT_LE(clip->length(), maxLength) << name;
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::abs(s));
        // The loudest sample has to lie between about 0.158 (-16 dB) and 0.398 (-8 dB) of full
        // scale.
        EXPECT_LE(peak, AudioMixer::DbToLinear(-8.0f)) << name << " is too loud";
        EXPECT_GE(peak, AudioMixer::DbToLinear(-16.0f)) << name << " is too quiet";
    };
    for (const char* name : loops) check(name, 30.0f, 40.0f);
    for (const char* name : oneShots) check(name, 0.05f, 2.0f);
}
