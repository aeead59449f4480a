/*
 * Maps each cue to a clip name and hands it to Play, the one place here that looks up the sound
 * player. Swaps, matches, fired bonuses and removed layers choose the name from their argument;
 * the other cues that sound have a fixed one. The only shared state is the applause event, which
 * MatchCombo raises whether or not a player exists.
 */
#include "core/sound/GameSounds.h"

#include "core/AppScoped.h"
#include "core/sound/Sounds.h"

#include <utility>

namespace {

struct GameSoundsState {
    tartlet::Event<> applauseInGame;
};

constexpr const char* kGatherBonus = "gathering_bomb_1";
constexpr const char* kLineBonus = "vertical_bomb";
constexpr const char* kDoubleBomb = "double_bomb";
constexpr const char* kAirplane = "airplane_bomb";

/// The sound of each obstacle layer that has one when it is removed.
constexpr std::pair<Match3::CellFlag, const char*> kLayerSounds[] = {
    {Match3::CellFlag::Backing, "waffles_1"},      {Match3::CellFlag::Brick, "box_break_1"},
    {Match3::CellFlag::Brick2, "box_break_2"},     {Match3::CellFlag::Backing2, "waffles_2"},
    {Match3::CellFlag::Backing3, "waffles_2"},     {Match3::CellFlag::Gift, "gift_1"},
    {Match3::CellFlag::Gift2, "gift_2"},           {Match3::CellFlag::Brick3, "box_break_3"},
    {Match3::CellFlag::WallUp, "break_barrier_2"}, {Match3::CellFlag::WallLeft, "break_barrier_2"},
};

}  // namespace

// The player is looked up at each call, so a cue that comes before there is one is dropped, not
// kept for later.
void GameSounds::Play(const char* name) {
    if (Sounds* sounds = Sounds::inst()) sounds->Play(name);
}

// Raisers and listeners get a reference to the same event, so a listener must add itself to this
// reference, not to a copy.
tartlet::Event<>& GameSounds::applauseInGame() {
    return AppScoped<GameSoundsState>::Get().applauseInGame;
}

void GameSounds::TapJewel() {
    Play("click_1");
}
void GameSounds::SwapJewel(bool back) {
    Play(back ? "swap_wrong" : "swap");
}
void GameSounds::ErrorSwap() {
    Play("error");
}
void GameSounds::BayCrystals() {
    Play("buying_crystal");
}
void GameSounds::Fly() {
    Play("AddBonusFierst");
}
void GameSounds::OneGoal() {
    Play("closed");
}
void GameSounds::DropJewel() {
    Play("falling_1_ed");
}
void GameSounds::DropNewJewel() {
    Play("falling_3_ed");
}
void GameSounds::SwapCell() {
    Play("round_moving");
}
void GameSounds::JewelDown() {
    Play("milk");
}
void GameSounds::Hammer() {
    Play("hammer_bonus_1");
}
void GameSounds::Strawberry() {
    Play("strawberry_1");
}
void GameSounds::PlayMatch() {
    Play("match");
}
void GameSounds::AddEnergy() {
    Play("energy");
}
void GameSounds::AddSuper() {
    Play("multibonus_accumulation");
}
void GameSounds::MoveReqElem() {
    Play("fly_element");
}
void GameSounds::ApplySuperBonus() {
    Play("super_bomb");
}
void GameSounds::PlayVline() {
    Play(kLineBonus);
}
void GameSounds::PlayDoubleBomb() {
    Play(kDoubleBomb);
}
void GameSounds::PlayCookieFierst() {
    Play("coockies_1");
}
void GameSounds::PlayCookieNext() {
    Play("coockies_2");
}

void GameSounds::MatchCombo(int count, JewelBonusType bonusType) {
    using enum JewelBonusType;
    // Three pieces are settled before the bonus type is looked at: (3, Bomb) plays the plain match
    // sound and raises no applause.
    if (count == 3) {
        Play("match");
        return;
    }
    // Four pieces cheer whatever the bonus; for other counts the type decides. So (4, None) and
    // (5, Bomb) both play the gather sound and raise applause, while (5, Airplane) falls through
    // to the last test and gets the sound alone, and (5, HLine) is silent.
    if (count == 4 || bonusType == Bomb || bonusType == DoubleBomb || bonusType == FirstBomb || bonusType == Super) {
        Play(kGatherBonus);
        applauseInGame().Raise();
        return;
    }
    if (bonusType == Bomb2 || bonusType == Bomb3 || bonusType == Bomb4 || bonusType == Airplane) Play(kGatherBonus);
}

// Kinds that share a clip share a case. A kind without a case, such as Super, ends in the default
// and plays nothing, so a new kind stays silent until it is listed here.
void GameSounds::ApplyBonus(JewelBonusType bonusType) {
    switch (bonusType) {
    case JewelBonusType::HLine:
    case JewelBonusType::VLine:
    case JewelBonusType::Cross:
    case JewelBonusType::TwistBomb: Play(kLineBonus); break;
    case JewelBonusType::DoubleBomb:
    case JewelBonusType::DoubleBomb2:
    case JewelBonusType::FirstBomb: Play(kDoubleBomb); break;
    case JewelBonusType::Airplane:
    case JewelBonusType::DoubleAirplane: Play(kAirplane); break;
    default: break;
    }
}

void GameSounds::DestroyTile(Match3::CellFlag flag) {
    for (const auto& [layer, name] : kLayerSounds) {
        // The whole value is compared, not single bits, so Brick combined with Gift equals no
        // entry and the loop ends without a sound.
        if (flag == layer) {
            Play(name);
            return;
        }
    }
}
