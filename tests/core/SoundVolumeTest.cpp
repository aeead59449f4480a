// The player's volumes: stored in the preferences, set on the mixer in decibels, and brought back
// at the next start, the pet's voice included.
#include "CoreFixture.h"

#include "../platform/StandIns.h"

#include "core/sound/SoundVolume.h"
#include "engine/audio/Audio.h"
#include "platform/Preferences.h"

#include <cmath>
#include <map>
#include <variant>

namespace tartlet::testing {
namespace {

// Runs SoundVolume's static functions against in-memory preferences and a silent mixer. A set
// volume lands in both places, and Restore carries the stored values to a new mixer. StartApp
// plays the restart: it replaces engine and mixer but keeps preferences_, so what a test finds
// after Restore came through the preferences.
class SoundVolumes : public CoreTest {
protected:
    SoundVolumes() { StartApp(); }
    // The engine holds raw pointers to audio_ and preferences_, which die before the base class's
    // engine_, so it has to go first.
    ~SoundVolumes() override { engine_.reset(); }

    /// A fresh engine and mixer over the same preferences, as a restart makes.
    void StartApp() {
        // The old engine goes before the Audio it points to is replaced.
        engine_.reset();
        audio_ = std::make_unique<Audio>(AudioOptions{.soundsFolder = root_, .silent = true});
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&preferences_);
        engine_->SetService<Audio>(audio_.get());
    }

    float Db(std::string_view parameter) {
        // Starts at 1 because the tests expect 0 dB or less, so an unwritten value cannot pass.
        float db = 1;
        EXPECT_TRUE(audio_->mixer().GetFloat(parameter, db)) << parameter;
        return db;
    }

    MemoryPreferences preferences_;
    std::unique_ptr<Audio> audio_;
};

TEST_F(SoundVolumes, AVolumeSetsTheMixerOnASquareRootScale) {
    // Decibels are 80 * sqrt(volume) - 80 with the volume held to 0..1: 0.25 gives 80 * 0.5 - 80 =
    // -40.
    for (auto [volume, db] : {std::pair{1.0f, 0.0f}, {0.25f, -40.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}, {2.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(SoundVolume::ToDecibels(volume), db) << volume;
    }
    EXPECT_FLOAT_EQ(SoundVolume::ToDecibels(std::nanf("")), -80.0f);

    SoundVolume::SetMusic(0.25f);
    SoundVolume::SetSound(0.64f);
    EXPECT_FLOAT_EQ(Db("music"), -40.0f);
    EXPECT_FLOAT_EQ(Db("sfx"), -16.0f);
    EXPECT_FLOAT_EQ(Db("ossikVoice"), -16.0f) << "the pet's voice follows the effects";
    // The key holds the volume itself, not a flag; the fallback of -1 would expose a missing key.
    EXPECT_FLOAT_EQ(preferences_.GetFloat("musicMute", -1), 0.25f);
    EXPECT_FLOAT_EQ(preferences_.GetFloat("sfxMute", -1), 0.64f);

    SoundVolume::SetVoice(0);
    EXPECT_FLOAT_EQ(Db("ossikVoice"), -80.0f);
    EXPECT_FLOAT_EQ(preferences_.GetFloat("sfxMute", -1), 0.64f) << "the voice alone is not stored";
}

TEST_F(SoundVolumes, AMutedPlayerStaysMutedPetIncludedAfterARestart) {
    EXPECT_FALSE(SoundVolume::soudMute()) << "full volume before anything is stored";
    SoundVolume::soudMute(false);  // the toggle writes the sense of sound on: false mutes
    EXPECT_TRUE(SoundVolume::soudMute());
    EXPECT_FLOAT_EQ(Db("ossikVoice"), -80.0f);

    StartApp();
    EXPECT_FLOAT_EQ(Db("ossikVoice"), 0.0f) << "a fresh mixer";
    SoundVolume::Restore();
    EXPECT_FLOAT_EQ(Db("sfx"), -80.0f);
    EXPECT_FLOAT_EQ(Db("ossikVoice"), -80.0f);
    EXPECT_FLOAT_EQ(Db("music"), 0.0f) << "music was never set";

    SoundVolume::soudMute(true);
    SoundVolume::musicMute(false);
    EXPECT_FALSE(SoundVolume::soudMute());
    EXPECT_TRUE(SoundVolume::musicMute());
    StartApp();
    SoundVolume::Restore();
    // The voice has no stored value of its own, so it returns with the effects.
    EXPECT_FLOAT_EQ(Db("ossikVoice"), 0.0f);
    EXPECT_FLOAT_EQ(Db("music"), -80.0f);
}

}  // namespace
}  // namespace tartlet::testing
