/*
 * Runs the voice manager against a fake microphone and a real data folder, and checks recording,
 * saving, loading at the next start, and repeating what was said. Samples are queued by the test
 * and reach the manager as frames run, so clip lengths can be checked to the sample. Each test
 * calls Restart first, which stands for a launch of the program.
 */
#include "PetFixture.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "pet/voice/VoiceManager.h"
#include "platform/DataFolder.h"

#include <deque>
#include <fstream>

namespace tartlet::testing {
namespace {

// A microphone that hands out the samples a test gives it.
class FakeMicrophone : public Microphone {
public:
    bool Start(int frequency) override {
        open = true;
        return true;
    }
    void Stop() override { open = false; }
    // Hands out nothing while closed, and fewer samples than asked for when the queue runs dry. It
    // never waits, so the reader has to cope with short reads.
    std::size_t Read(std::span<float> out) override {
        std::size_t n = 0;
        while (open && n < out.size() && !queued.empty()) {
            out[n++] = queued.front();
            queued.pop_front();
        }
        return n;
    }
    void Say(std::size_t samples, float level) { queued.insert(queued.end(), samples, level); }

    bool open = false;
    std::deque<float> queued;
};

class VoiceTest : public PetTest {
protected:
    // Preferences and files outlive this call while the folder, the engine and the scene are built
    // anew, so what is found afterwards came from storage.
    void Restart() {
        folder.reset();
        std::string error;
        folder = DataFolder::Open(root_ / "data", error);
        ASSERT_TRUE(folder) << error;
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<DataFolder>(folder.get());
        engine_->SetService<Microphone>(&microphone);
        LoadScene("Voice", "objects:\n  - name: App\n    children:\n      - use: pet/PetManagers\n");
        Frames(1);
        // Fetched again each time, because the previous manager went away with its engine.
        voice = VoiceManager::inst.get();
        ASSERT_TRUE(voice);
    }
    // The engine holds plain pointers to the folder and the microphone. Members of this class are
    // destroyed before those of the base, so the engine has to go first.
    ~VoiceTest() override { engine_.reset(); }

    std::unique_ptr<DataFolder> folder;
    FakeMicrophone microphone;
    VoiceManager* voice = nullptr;
};

TEST_F(VoiceTest, ARecordingIsSavedAndPlaysAgainAfterARestart) {
    Restart();
    EXPECT_TRUE(voice->hasMicrophone());
    voice->RecAudioStart("Pleasure");
    EXPECT_TRUE(microphone.open);
    microphone.Say(22050, 0.25f);
    Frames(2);
    voice->StopRecord();
    EXPECT_FALSE(microphone.open) << "open only while recording";
    ASSERT_TRUE(voice->savedClip);
    EXPECT_EQ(voice->savedClip->frames(), 22050);
    voice->SavedClip();
    EXPECT_EQ(prefs_.GetInt("defaultPleasure", 0), 1);

    Restart();
    ASSERT_TRUE(voice->recordings().contains("Pleasure")) << "loaded at start";
    EXPECT_EQ(voice->recordings().at("Pleasure")->frames(), 22050);
}

TEST_F(VoiceTest, ACaptureStopsAtItsLengthAndNeverReadsPastIt) {
    Restart();
    voice->timeClip = 1;
    voice->RecAudioStart("Refuse");
    microphone.Say(static_cast<std::size_t>(voice->frequencyClip) * 3, 0.5f);
    // Ten frames are far less than a second, so the capture ends by the number of samples taken,
    // not by the time passed. Three seconds' worth is queued and exactly one is kept.
    for (int i = 0; i < 10; ++i) Frames(1);
    EXPECT_FALSE(voice->recording());
    ASSERT_TRUE(voice->savedClip);
    EXPECT_EQ(voice->savedClip->frames(), voice->frequencyClip);
}

TEST_F(VoiceTest, SavingWithoutACaptureOrAFolderChangesNothing) {
    Restart();
    voice->RecAudioStart("Refuse");
    voice->StopRecord();  // nothing said
    voice->SavedClip();
    EXPECT_FALSE(prefs_.Has("defaultRefuse"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "data" / "Refuse.wav"));
}

TEST_F(VoiceTest, ABrokenRecordingIsSkippedAtStart) {
    // Written before the start, because recordings are loaded then.
    std::filesystem::create_directories(root_ / "data");
    std::ofstream(root_ / "data" / "HitFace.wav") << "not a sound";
    Restart();
    EXPECT_FALSE(voice->recordings().contains("HitFace"));
    // A file that cannot be read as sound is passed over without being counted as a fault.
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(VoiceTest, RepeatAfterMeCapturesWhatIsSaidAndPlaysItBackAfterAPause) {
    Restart();
    voice->RepeatOn();
    EXPECT_TRUE(microphone.open);
    microphone.Say(4410, 0.001f);  // room noise: nothing starts
    Frames(1);
    EXPECT_FALSE(voice->recordRepeatClip);
    microphone.Say(8820, 0.3f);
    Frames(1);
    EXPECT_TRUE(voice->recordRepeatClip);
    // The clip is missing at 0.3 s of silence and there at 0.6 s, so the pause that ends it lies
    // in between. Its 8820 frames are the speech alone, without the noise before or the silence
    // after.
    Seconds(0.3f);
    EXPECT_FALSE(voice->repeatClip) << "still waiting for the pause";
    Seconds(0.3f);
    ASSERT_TRUE(voice->repeatClip);
    EXPECT_EQ(voice->repeatClip->frames(), 8820);
    EXPECT_FALSE(voice->savedClip) << "repeating saves nothing";
    voice->RepeatOff();
    EXPECT_FALSE(microphone.open);
}

TEST(VoiceLoudness, AQuietSourceIsBelowTheReference) {
    // A level of 0.1 is the reference and reads 0. A tenth of it gives 20 x log10(0.1) = -20.
    std::vector<float> loud(VoiceManager::kMeterSamples, 0.1f), quiet(VoiceManager::kMeterSamples, 0.01f);
    EXPECT_NEAR(VoiceManager::DecibelsOf(loud), 0.0f, 0.01f);
    EXPECT_NEAR(VoiceManager::DecibelsOf(quiet), -20.0f, 0.01f);
}

}  // namespace
}  // namespace tartlet::testing
