#pragma once
// The named sound cues of a level: what the board, the boosters and the level screens play when
// something happens ("a piece landed", "a line bonus fired"). Each cue is one clip name, or a
// choice of names by the kind of match, bonus or obstacle layer, asked of Sounds::inst() by
// name; with no player every cue does nothing. The clips start under the player's once-a-frame
// rule, so cues of a cascade may be raised freely.
//
// A big match also cheers the pet on: applauseInGame() is raised, and the pet's level controller
// listens while it exists.

#include "core/types/CellFlag.h"
#include "core/types/JewelBonusType.h"
#include "engine/core/Event.h"

class GameSounds {
public:
    static void TapJewel();
    /// A swap is queued; `back` when it undoes a swap that made no match.
    static void SwapJewel(bool back);
    static void ErrorSwap();
    static void BayCrystals();
    static void Fly();
    static void OneGoal();
    static void CloudClose() {}
    static void CloudOpen() {}
    static void DropJewel();
    static void DropNewJewel();
    static void SwapCell();
    static void JewelDown();
    static void Hammer();
    static void Strawberry();
    static void PlayMatch();
    /// A match is destroyed: `count` pieces, making a bonus of `bonusType` (None for none).
    static void MatchCombo(int count, JewelBonusType bonusType);
    static void AddEnergy();
    static void AddSuper();
    static void MoveReqElem();
    static void ApplySuperBonus();
    static void PlayVline();
    static void PlayDoubleBomb();
    /// A bonus of that kind fires.
    static void ApplyBonus(JewelBonusType bonusType);
    static void PlayApplause(int id) {}
    static void PlayCookieFierst();
    static void PlayCookieNext();
    /// One obstacle layer of a cell is removed; other layers, and sets of several, are silent.
    static void DestroyTile(Match3::CellFlag flag);

    /// Raised by a big match, for the pet's applause in the level.
    static tartlet::Event<>& applauseInGame();

private:
    static void Play(const char* name);
};
