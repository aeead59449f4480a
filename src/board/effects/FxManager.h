#pragma once
// The board's effects director: one component of the level scene, `current` while enabled. The
// rules call its static operations when something on the board should be seen: a piece becomes a
// bonus piece (OnAddBonus, its marker), a bonus fires (ShowBonusFx: flying line pieces and the
// shock wave beside a line, an explosion and a radial push for bombs and airplanes). Effects are
// timed steps on an object's effect runner (GetEffectProc); templates come from the director's
// `assets`, else from the object pool's table. Without a director (the rules' tests) every
// operation does nothing and answers none.
//
// Only the operations that the bonuses need are here; the rest of the director (removals,
// swaps, score numbers, flights to the HUD) is still to come.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "match3/Match3Types.h"
#include "match3/model/Index.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

class Assets;
class GameField;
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
    /// A sprite of the director's table, or none.
    static tartlet::SpriteRef GetSprite(std::string_view name);

    /// The hint over a bonus piece: the bomb highlight at the world position, when there is one.
    static void ShowBombHint(glm::vec3 position);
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

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Fx
