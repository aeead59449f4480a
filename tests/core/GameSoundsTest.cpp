// The game's own player and sounds: every cue of the level, the map and the windows has its clip,
// and the cues pick by the kind of match, bonus and layer.
#include "SoundsFixture.h"

#include "core/sound/GameSounds.h"
#include "core/sound/Sounds.h"

namespace tartlet::testing {
namespace {

using Match3::CellFlag;

// Loads the shipped sounds with the player from the scene, so the tests cover the real clip names
// and lists. Cues are judged by how many voices they start, not by which clip is heard.
class GameSoundCues : public SoundsTest {
protected:
    GameSoundCues() {
        UseShippedSounds();
        LoadScene("Preloader", "objects:\n  - {use: core/Sounds}\n");
    }

    /// How many clips a cue started.
    int Started(const std::function<void()>& cue) {
        // Compares the voice count before and after the call. No frame runs in between, so the
        // difference belongs to the cue alone, and cues measured one after another share a frame
        // unless the test advances it.
        const int before = voices();
        cue();
        return voices() - before;
    }
};

TEST_F(GameSoundCues, TheShippedPlayerHasEveryClipTheGameAsksFor) {
    ASSERT_TRUE(Sounds::inst());
    // Clips are found by these exact strings, so odd spellings such as "AddBonusFierst" and
    // "coockies_1" are part of the contract. Correcting one here without renaming the clip in the
    // player would make the lookup fail.
    for (const char* name : {"click_1",
                             "swap_wrong",
                             "swap",
                             "error",
                             "buying_crystal",
                             "AddBonusFierst",
                             "closed",
                             "falling_1_ed",
                             "falling_3_ed",
                             "round_moving",
                             "milk",
                             "hammer_bonus_1",
                             "strawberry_1",
                             "match",
                             "gathering_bomb_1",
                             "energy",
                             "multibonus_accumulation",
                             "fly_element",
                             "super_bomb",
                             "vertical_bomb",
                             "double_bomb",
                             "airplane_bomb",
                             "coockies_1",
                             "coockies_2",
                             "waffles_1",
                             "box_break_1",
                             "box_break_2",
                             "waffles_2",
                             "gift_1",
                             "gift_2",
                             "box_break_3",
                             "break_barrier_2",
                             "move_house",
                             "eat",
                             "open_present",
                             "appear_present",
                             "give_food",
                             "coins_goin",
                             "click_girl",
                             "click_2",
                             "basketStart",
                             "basketEnd",
                             "full_energy01",
                             "out_of_moves",
                             "star_3",
                             "star_4",
                             "window_open_ed",
                             "window_close_ed"}) {
        // EXPECT with the name attached lets the loop go on, so a single run lists each clip that
        // is missing.
        EXPECT_TRUE(Sounds::inst()->GetClip(name)) << name;
    }
    // "match" stands for a list of three clips and not a single one. The ASSERT stops the test
    // before the next line could dereference a null list.
    ASSERT_TRUE(Sounds::inst()->GetList("match"));
    EXPECT_EQ(Sounds::inst()->GetList("match")->size(), 3u);
}

TEST_F(GameSoundCues, CuesFollowTheKindOfMatchBonusAndLayer) {
    int applause = 0;
    // Counts the cheers apart from the sounds, because a cue can start a clip without cheering, as
    // the airplane below does.
    GameSounds::applauseInGame().Add([&] { ++applause; });

    EXPECT_EQ(Started([] { GameSounds::MatchCombo(5, JewelBonusType::Super); }), 1);
    EXPECT_EQ(applause, 1) << "a super bonus made cheers the pet";
    // A clip starts at most once in a frame. Without this step a cue that shares a clip with the
    // one before would count 0 and look as if it had no sound.
    Frames(1);
    EXPECT_EQ(Started([] { GameSounds::MatchCombo(5, JewelBonusType::Airplane); }), 1);
    EXPECT_EQ(applause, 1) << "an airplane made does not";
    Frames(1);
    EXPECT_EQ(Started([] { GameSounds::MatchCombo(4, JewelBonusType::VLine); }), 1);
    EXPECT_EQ(applause, 2) << "a match of four does";
    // A match that makes no bonus starts nothing here, whatever its size.
    EXPECT_EQ(Started([] { GameSounds::MatchCombo(6, JewelBonusType::None); }), 0);

    // A twist bomb shares the line bonus's clip: the second in a frame is silent.
    EXPECT_EQ(Started([] { GameSounds::ApplyBonus(JewelBonusType::VLine); }), 1);
    EXPECT_EQ(Started([] { GameSounds::ApplyBonus(JewelBonusType::TwistBomb); }), 0);
    EXPECT_EQ(Started([] { GameSounds::ApplyBonus(JewelBonusType::Bomb); }), 0);
    // Still the same frame as the line bonus, yet this one sounds: the limit holds for each clip
    // and not for the frame as a whole.
    EXPECT_EQ(Started([] { GameSounds::ApplyBonus(JewelBonusType::DoubleAirplane); }), 1);

    EXPECT_EQ(Started([] { GameSounds::DestroyTile(CellFlag::Lock); }), 0);
    // Flags can be combined, and Brick together with Backing must not fall through to the sound of
    // Brick alone. This is checked before the plain Brick, so the 0 cannot be blamed on the brick
    // clip having just been started.
    EXPECT_EQ(Started([] { GameSounds::DestroyTile(CellFlag::Brick | CellFlag::Backing); }), 0);
    EXPECT_EQ(Started([] { GameSounds::DestroyTile(CellFlag::Brick); }), 1);
    EXPECT_EQ(Started([] { GameSounds::DestroyTile(CellFlag::WallUp); }), 1);
    EXPECT_EQ(Started([] { GameSounds::DestroyTile(CellFlag::WallLeft); }), 0) << "the same wall clip";
}

TEST_F(GameSoundCues, ALandingCascadeStartsOneSoundAFrame) {
    for (int frame = 1; frame <= 3; ++frame) {
        // Twenty landings in one frame add a single voice. The count includes the voices of
        // earlier frames, so it reads 1, 2 and 3 in step with the frame number, and the frame run
        // at the end of each round lets the clip start again.
        for (int piece = 0; piece < 20; ++piece) GameSounds::DropJewel();
        EXPECT_EQ(voices(), frame);
        Frames(1);
    }
}

TEST_F(GameSoundCues, CuesAreSilentWithoutAPlayer) {
    // Removes the object that carries the player and then runs a frame before checking that inst()
    // is empty. The condition avoids dereferencing a null player if the scene did not make one.
    engine_->Destroy(Sounds::inst() ? &Sounds::inst()->object() : nullptr);
    Frames(1);
    ASSERT_FALSE(Sounds::inst());
    // With no player the cues must return quietly instead of going through a null inst(), so
    // scenes without the sound object can still call them.
    GameSounds::TapJewel();
    GameSounds::ApplySuperBonus();
    EXPECT_EQ(voices(), 0);
}

}  // namespace
}  // namespace tartlet::testing
