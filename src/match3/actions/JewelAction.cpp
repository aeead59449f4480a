#include "match3/actions/JewelAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "engine/core/Object.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <memory>

namespace Match3 {

JewelAction::JewelAction(int itr, tartlet::Object* target) : itr(itr), target(target) {}

TimeJewelAction::TimeJewelAction(float time, int itr, tartlet::Object* target)
    : JewelAction(itr, target), totalLifeTime(time) {}

SwapJewelsAction::SwapJewelsAction(float time, bool back, GameField& gf, int itr1, int itr2)
    : TimeJewelAction(time, itr1), itr2(itr2), isBack(back) {
    // Queued before the board view exchanges the cells: the piece of each cell heads for the other.
    // The glide below moves them; with the effects director the piece of cell 2 passes over the
    // piece of cell 1, which ducks under it, and the swap's streak runs between the two cells.
    const int cells[2] = {itr1, itr2};
    for (int k = 0; k < 2; ++k) {
        Jewel* piece = gf.GetJewel(cells[k]);
        if (!piece) continue;
        _glides[k] = {&piece->object(), piece->object().localPosition(),
                      gf.IndexToWorldPoint(gf.field->ItrToIndex(cells[1 - k]))};
    }
    if (!Fx::FxManager::current) return;
    const glm::vec3 point1 = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr1));
    const glm::vec3 point2 = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr2));
    Fx::FxManager::SwapFx(time, glm::vec2(point1), glm::vec2(point2), gf.object());
    // Only the size changes here: one motion per piece, the glide's.
    const auto pass = [time](Jewel* piece, float passScale) {
        if (!piece) return;
        tartlet::Object& object = piece->object();
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(object);
        runner.DoneEffects();
        auto shrink = std::make_shared<Fx::FxScaleTo>(&object, time / 2);
        shrink->to = glm::vec3(passScale);
        runner.AddEffect(shrink);
        auto back = std::make_shared<Fx::FxScaleTo>(&object, time / 2);
        back->to = glm::vec3(1);
        runner.AddEffect(back);
    };
    constexpr float kUnder = 0.5f;
    constexpr float kOver = 1.5f;
    pass(gf.GetJewel(itr1), kUnder);
    pass(gf.GetJewel(itr2), kOver);
}

void SwapJewelsAction::Update(float dt) {
    TimeJewelAction::Update(dt);
    // Clamped, so that the frame in which it ends leaves each piece on its cell.
    const float t = std::min(percent(), 1.0f);
    for (Glide& glide : _glides) {
        if (glide.piece) glide.piece->localPosition(t < 1 ? glide.from + (glide.to - glide.from) * t : glide.to);
    }
}

void CollectBonusAction::FlyToGathering(GameField& gf, Jewel& piece, float time) const {
    // What the piece was doing (a push, a lean) ends first, so that the flight starts from its cell.
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(piece.object());
    runner.DoneEffects();
    auto flight = std::make_shared<Fx::FxMoveTo>(&piece.object(), time);
    flight->isLocal = true;
    flight->to = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr));
    runner.AddEffect(std::move(flight));
}

CollectBonusAction::CollectBonusAction(GameField& gf, const std::vector<int>& cells, float time)
    : TimeJewelAction(time) {
    if (cells.empty()) return;
    itr = cells.front();
    indexes.push_back(itr);
    if (Jewel* gatherer = gf.GetJewel(itr)) {
        gatherer->isDestroy = true;
        gatherer->object().localPosition(gf.IndexToWorldPoint(gf.field->ItrToIndex(itr)));
    }
    for (std::size_t k = 1; k < cells.size(); ++k) {
        Jewel* piece = gf.GetJewel(cells[k]);
        if (!piece || piece->isBonus() || piece->isDestroy) continue;
        piece->isDestroy = true;
        FlyToGathering(gf, *piece, time);
        indexes.push_back(cells[k]);
    }
}

}  // namespace Match3
