#pragma once
// The board's effects director: one component of the level scene, `current` while enabled. The
// rules and the board view call its static operations when something on the board should be
// seen: a piece becomes a bonus piece (OnAddBonus, its marker), a bonus fires (ShowBonusFx: flying
// line pieces and the shock wave beside a line, an explosion and a radial push for bombs and
// airplanes), a piece is removed (OnJewelDestroy), two pieces swap (SwapFx), a piece lands
// (Jump), a hint plays, a tile goes (DestroyTile). Copies fly to the level's HUD when they count
// for a goal, a star or coins (ReqFlyTo, ShowStar, MoneyFlyTo; FxManagerFlights.cpp), and scores
// float up from their cells (ShowScoreFx).
//
// Effects are timed steps on an object's effect runner (GetEffectProc) and live with the object
// they animate: the director keeps no state but `lastDestroyPos` and `appleDestroyPos`, the start
// of the flights. Templates come from the director's `assets`, else from the object pool's table.
// Without a director (the rules' tests) every operation does nothing and answers none, so the
// pieces stay where the rules put them.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "match3/Match3Types.h"
#include "match3/model/Index.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

class Assets;
class GameField;
class Jewel;
namespace tartlet {
class Random;
}

namespace Fx {

class EffectProc;

class FxManager : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FxManager>& schema);

    /// The enabled director.
    static tartlet::Ref<FxManager> current;
    /// Where the latest removal happened (world); flights of goal items start there.
    static inline glm::vec3 lastDestroyPos{0};

    /// The object's effect runner, added when it has none.
    static EffectProc& GetEffectProc(tartlet::Object& object);
    /// A copy of the named template (director's table, else the pool's), or none.
    static tartlet::Object* Create(std::string_view name, tartlet::Object* parent);
    static bool HasTemplate(std::string_view name);
    /// After `seconds` on the runner, the copy goes back to its pool (or is destroyed).
    static void RemoveAfter(EffectProc& runner, tartlet::Object& copy, float seconds);
    /// A sprite of the director's table, or none.
    static tartlet::SpriteRef GetSprite(std::string_view name);

    /// Where the latest damaged apple was (world); the apple goal's flights start there.
    static inline glm::vec3 appleDestroyPos{0};

    /// The hint over a bonus piece: the bomb highlight at the world position, when there is one.
    static void ShowBombHint(glm::vec3 position);
    /// The hint over a bonus piece: the highlight, then the piece pulses (0.9, 1.1, 1 in 0.8 s).
    static void ShowBombHint(tartlet::Object& object);

    // ---- pieces (FxManagerPieces.cpp)
    /// Drops the object's effects where they are, when it has a runner.
    static void ClearFx(tartlet::Object& object);
    /// Finishes the object's effects at once, when it has a runner.
    static void DoneFx(tartlet::Object& object);
    /// The "special" overlay as a child of the piece.
    static void AddSpatial(tartlet::Object& piece);
    /// The removal look by piece type (a burst in its colour, or its own effect for garbage,
    /// cookies and nuts); marks the piece destroyed and releases it.
    static void OnJewelDestroy(Jewel& piece);
    /// A down item leaves: lastDestroyPos := its point; it shrinks to nothing in 0.2 s.
    static void DestroyJewelDown(Jewel& piece);
    /// "SwapFx" midway between two board-local points under `parent`, for `duration` seconds;
    /// turned upright for a vertical swap.
    static void SwapFx(float duration, glm::vec2 start, glm::vec2 end, tartlet::Object& parent);
    /// The piece's picture nudges along the wind and back, 1.2 s.
    static void MoveJewelByWind(tartlet::Object& object, Match3::Wind wind);
    /// The landing bounce along the cell's wind, 0.85 s.
    static void Jump(tartlet::Object& object, Match3::Wind wind);
    /// The unit vector of a wind; down for any value but left, right and up.
    static glm::vec3 GetWindDirection(Match3::Wind wind);
    /// Every active sprite of the object fades in or out together over timeFx; the start shows at once.
    static void Fade(tartlet::Object& object, bool isIn, float timeFx);
    /// A portal marker pops to 1.05 and back in 0.1 s.
    static void PortalScale(tartlet::Object& marker);
    /// A wind marker moves to `end` (local) in 1 / pointCount s.
    static void MoveWind(tartlet::Object& marker, glm::vec3 end, int pointCount);
    /// The layer's pooled removal effect (layer name + "Fx") at the tile, back to the pool in 3 s.
    static void DestroyTile(tartlet::Object& tile, Match3::CellFlag layer);
    static void DestroyTile(glm::vec3 position, glm::vec3 scale, Match3::CellFlag layer);

    // ---- looks the obstacle rules start (FxManagerObstacles.cpp). Like DestroyTile these need only
    // the object pool, not the director: the growing spread, the basket run and the down items play
    // them in the rules' own tests too.
    /// A copy of the named template that is not taken from the pool's free list (it is destroyed,
    /// not given back), under `parent` (none: the scene root); none without the template.
    static tartlet::Object* CreateCopy(std::string_view name, tartlet::Object* parent = nullptr);
    /// The picture of a colour for flights to and from the board: the pool's "t_matchElem" + colour
    /// when it has one (the level's variant), else the piece's own picture.
    static tartlet::SpriteRef ColourSprite(int colour);
    /// Puts the sprite on the object's sprite renderer, drawn at `order`; nothing without either.
    static void ShowSprite(tartlet::Object& object, const tartlet::SpriteRef& sprite, int order);
    /// The removal look of a down item: its running effects finish, then it shrinks to nothing.
    static void ShrinkAway(tartlet::Object& piece, float seconds);
    /// A pulse of the piece: twice to 1.3 and back, 1.6 s.
    static void ShowHint(tartlet::Object& object);
    /// Two pieces nudge toward each other from their board-local rest points.
    static void ShowHint2(tartlet::Object& a, tartlet::Object& b, glm::vec3 restA, glm::vec3 restB);
    static void _HintMove(tartlet::Object& object, glm::vec2 direction, glm::vec3 rest);
    /// A wiggle of the piece about the view axis, twice.
    static void ShowHint3(tartlet::Object& object);
    /// "damage" particles fly from lastDestroyPos to the opponent.
    static void Damage();
    /// "stepToBonus" particles fly onto a piece.
    static void StepToBonus(tartlet::Object& piece);
    /// A UI element bumps 5 units up and back in 0.1 s.
    static void OnChangeReq(tartlet::Object& object);

    // ---- flights to the HUD (FxManagerFlights.cpp)
    /// A goal copy, placed at its icon, flies from lastDestroyPos to it; the icon bumps; 1.6 s.
    static void ReqFlyTo(tartlet::Object& copy, tartlet::Object& icon);
    /// The same from appleDestroyPos, on a shorter path of 0.6 s.
    static void ReqAppleFlyTo(tartlet::Object& copy, tartlet::Object& icon);
    /// A score star grows at lastDestroyPos and flies to its marker at `target` (world).
    static void ShowStar(tartlet::Object& star, glm::vec3 target);
    /// A coin, placed at its icon, swings from `start` along the left of the screen to the icon.
    static void MoneyFlyTo(tartlet::Object& coin, tartlet::Object& icon, tartlet::Object& start);
    /// The object flies to the end object's position in 1 s and is removed.
    static void StarFlyTo(tartlet::Object& object, tartlet::Object& end);
    /// A food copy, placed at its icon, arcs from `start` to the icon.
    static void FoodFlyTo(tartlet::Object& food, tartlet::Object& icon, tartlet::Object& start);
    /// "ScoreFlyFx" showing the score in `colour` at the world point for 1 s.
    static void ShowScoreFx(int score, glm::vec3 point, glm::vec4 colour);
    /// pivot + the rotation by Euler angles (degrees) of point - pivot.
    static glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 angles);
    /// The marker of the piece's bonus kind, as a child of the piece.
    static void OnAddBonus(GameField& gf, int itr);
    /// The look of a bonus firing at a cell.
    static void ShowBonusFx(GameField& gf, Match3::BonusType bonusType, Match3::Index index);
    /// One flying line piece from `start` to `end` (board-local) under `parent`.
    static tartlet::Object* CreatePartBonus(std::string_view name, tartlet::Object& parent, glm::vec2 start,
                                            glm::vec2 end, Match3::Direction direction);
    /// The lines beside a line bonus are pushed away from it and come back.
    static void AddLineFx(GameField& gf, Match3::Index index, Match3::BonusType bonusType);
    /// An explosion at the cell and a push of every piece away from it.
    static void AddBombFx(GameField& gf, Match3::Index index, std::string_view name);
    /// A push by `force` (world) and back, unless the object is animating already.
    static void AddWaveFx(tartlet::Object& object, glm::vec2 force);
    /// The airplane's path: a coil of `step` + 1 points from start to end turning either way.
    static std::vector<glm::vec3> FindSpiralPos(glm::vec3 start, glm::vec3 end, int step, tartlet::Random& random);
    /// Where a line piece from the cell stops: the first cookie met, else beyond the board.
    static glm::vec2 GetLineEnd(const GameField& gf, Match3::Index index, Match3::Direction direction);

    tartlet::Ref<Assets> assets;
    /// Where score numbers go: the level UI's effect layer (the scene's "FxLayer" when not set),
    /// else the director's object.
    tartlet::Ref<tartlet::Object> fxContainer;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Fx
