// The sound player: one start per clip per frame, groups drawn from the app's random numbers, the
// first player in use, and the clip components.
#include "SoundsFixture.h"

#include "core/sound/PlaySoundFx.h"
#include "core/sound/Sounds.h"
#include "core/startup/GameEvents.h"

namespace tartlet::testing {
namespace {

// Plays named clips through a Sounds component loaded from a template and judges the result by the
// number of voices the silent Audio has started. The constructor writes the clips and the
// template, and Start loads a scene around them and returns the player in use. A name is looked up
// among the groups first, then among the single clips, and a per-frame guard decides whether the
// clip found may start.
class SoundPlayer : public SoundsTest {
protected:
    SoundPlayer() {
        // Clips go by the last part of their path, so t/land is asked for as "land". x is both a
        // clip and a group with clips, while land is also a group without clips, which gives the
        // lookup both cases to settle.
        for (const char* name : {"t/land", "t/pop", "t/a", "t/b", "t/x", "t/click_2", "t/coins_goin"}) WriteClip(name);
        UseOwnSounds();
        Write("templates/t/Player.yaml", R"(
name: Player
Sounds:
  audioClips: [t/land, t/pop, t/x, t/click_2, t/coins_goin]
  groups:
    - {name: x, audioClips: [t/a, t/b]}
    - {name: land}
)");
    }

    // Extra objects are appended after the player, so a second Sounds in them comes later in the
    // scene and does not become the one in use.
    Sounds& Start(const std::string& more = "") {
        LoadScene("Level", "objects:\n  - {use: t/Player}\n" + more);
        EXPECT_TRUE(Sounds::inst());
        return *Sounds::inst();
    }
};

TEST_F(SoundPlayer, AClipStartsOncePerFrameHoweverItIsAskedFor) {
    Sounds& sounds = Start();
    for (int piece = 0; piece < 3; ++piece) sounds.Play("land");
    // The guard belongs to the clip, not to the way it was requested, so a direct request counts
    // as the fourth landing of this frame.
    sounds.Play(sounds.GetClip("land"));
    EXPECT_EQ(voices(), 1) << "three landings and a direct request in one frame";
    sounds.Play("pop");
    EXPECT_EQ(voices(), 2) << "another clip in the same frame starts too";
    sounds.Play("pop");
    EXPECT_EQ(voices(), 2);

    Frames(1);
    sounds.Play("land");
    sounds.Play("land");
    EXPECT_EQ(voices(), 3) << "the next frame may start it again, once";
    sounds.ButtonClick();
    EXPECT_EQ(voices(), 4);

    sounds.Play("nothing");
    sounds.Play(ClipPtr{});
    EXPECT_EQ(voices(), 4);
    EXPECT_TRUE(logged_.empty()) << "an unknown name and no clip are quiet: " << logged_.front();
}

TEST_F(SoundPlayer, APurchaseAndTheMapEventsPlayTheirCues) {
    Start();
    Frames(1);  // the cues are subscribed when the player starts
    GameEvents::BuySuccess({25, "Decor"});
    EXPECT_EQ(voices(), 1) << "coins_goin";
    GameEvents::OnTapGirl().Raise();  // its clip is not in this player: quiet
    EXPECT_EQ(voices(), 1);
}

TEST_F(SoundPlayer, AGroupPicksWithTheSeededRandomAndWinsOverTheClipOfItsName) {
    Sounds& sounds = Start();
    const std::uint64_t seed = 20260601;
    engine_->random().Seed(seed);
    // A twin generator with the same seed predicts each pick. Every GetClip("x") must use exactly
    // one Range(0, 2) draw, because an extra or missing draw would shift all later picks against
    // the twin.
    Random expected(seed);
    int picked[2] = {0, 0};
    for (int draw = 0; draw < 40; ++draw) {
        ClipPtr clip = sounds.GetClip("x");
        ASSERT_TRUE(clip);
        const int index = expected.Range(0, 2);
        EXPECT_EQ(clip->name(), index == 0 ? "a" : "b") << "draw " << draw;
        ++picked[index];
    }
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], 0);

    // A group without clips falls back to the single clip of its name.
    ASSERT_TRUE(sounds.GetClip("land"));
    EXPECT_EQ(sounds.GetClip("land")->name(), "land");
    ASSERT_TRUE(sounds.GetList("x"));
    EXPECT_EQ(sounds.GetList("x")->size(), 2u);
    EXPECT_FALSE(sounds.GetList("pop"));
    EXPECT_FALSE(sounds.GetClip("a")) << "group members are not single clips";

    // Through a group or directly, each clip still starts once a frame.
    Frames(1);
    for (int more = 0; more < 10; ++more) sounds.Play("x");
    // Ten plays may pick a, b or both. Either starts at most once this frame, and the GetClip
    // calls above started nothing, so the total is one or two.
    EXPECT_LE(voices(), 2);
}

TEST_F(SoundPlayer, TheFirstPlayerIsInUseUntilItIsDestroyed) {
    Sounds& first = Start("  - {name: Second, Sounds: {audioClips: [t/pop]}}\n");
    EXPECT_EQ(&first, Find("Player")->GetComponent<Sounds>());
    Sounds* second = Find("Second")->GetComponent<Sounds>();
    EXPECT_FALSE(second->GetClip("pop")) << "a later player stays silent";

    engine_->Destroy(Find("Player"));
    Frames(1);
    // Second still exists here but is not promoted; the place stays empty until another player is
    // created.
    EXPECT_FALSE(Sounds::inst());
    Object* next = engine_->Instantiate("t/Player");
    ASSERT_TRUE(next);
    EXPECT_EQ(Sounds::inst(), next->GetComponent<Sounds>()) << "the next player created takes over";
}

TEST_F(SoundPlayer, AClipLoaderRefusesASoundThatIsNotThere) {
    Write("templates/t/Bad.yaml", "name: Bad\nSounds: {audioClips: [t/missing]}\n");
    EXPECT_FALSE(engine_->Instantiate("t/Bad"));
    expectedFaults_ = 1;
    ASSERT_FALSE(logged_.empty());
    EXPECT_NE(logged_.back().find("no sound 't/missing'"), std::string::npos) << logged_.back();
}

TEST_F(SoundPlayer, ASoundOnActivationPlaysAfterItsDelayEachTime) {
    Start("  - {name: Chime, active: false, PlaySoundFx: {delay: 0.5, clip: t/pop}}\n");
    Object* chime = Find("Chime");
    for (int activation = 1; activation <= 3; ++activation) {
        // The chime is inactive in the scene, so the delay counts from here. After 27 frames it
        // stands at 0.45 s, short of 0.5, and after 31 at about 0.52 s. The voice total keeps
        // growing over the rounds, so it equals the number of activations played.
        chime->SetActive(true);
        Frames(27);  // 0.45 s
        EXPECT_EQ(voices(), activation - 1) << "activation " << activation << " before its delay";
        Frames(4);
        EXPECT_EQ(voices(), activation) << "activation " << activation << " after its delay";
        chime->SetActive(false);
        Frames(1);
    }
}

}  // namespace
}  // namespace tartlet::testing
