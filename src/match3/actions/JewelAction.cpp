#include "match3/actions/JewelAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "engine/core/Object.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

namespace Match3 {

JewelAction::JewelAction(int itr, tartlet::Object* target) : itr(itr), target(target) {}

TimeJewelAction::TimeJewelAction(float time, int itr, tartlet::Object* target)
    : JewelAction(itr, target), totalLifeTime(time) {}

SwapJewelsAction::SwapJewelsAction(float time, bool back, GameField& gf, int itr1, int itr2)
    : TimeJewelAction(time, itr1), itr2(itr2), isBack(back) {
    // Made before the board view exchanges the two slots: piece 1 is still in cell 1. The piece
    // of cell 2 passes over the piece of cell 1, which ducks under it. Without the effects
    // director (the rules' tests) the pieces stay where they are.
    if (!Fx::FxManager::current) return;
    const glm::vec3 point1 = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr1));
    const glm::vec3 point2 = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr2));
    Fx::FxManager::SwapFx(time, glm::vec2(point1), glm::vec2(point2), gf.object());
    const auto fly = [time](Jewel* piece, glm::vec3 to, float passScale) {
        if (!piece) return;
        tartlet::Object& object = piece->object();
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(object);
        runner.DoneEffects();
        auto move = std::make_shared<Fx::FxMoveTo>(&object, time);
        move->isLocal = true;
        move->to = to;
        move->isNext = true;  // moves while it changes size
        runner.AddEffect(move);
        auto pass = std::make_shared<Fx::FxScaleTo>(&object, time / 2);
        pass->to = glm::vec3(passScale);
        runner.AddEffect(pass);
        auto back = std::make_shared<Fx::FxScaleTo>(&object, time / 2);
        back->to = glm::vec3(1);
        runner.AddEffect(back);
    };
    constexpr float kUnder = 0.5f;
    constexpr float kOver = 1.5f;
    fly(gf.GetJewel(itr1), point2, kUnder);
    fly(gf.GetJewel(itr2), point1, kOver);
}

CollectBonusAction::CollectBonusAction(GameField& gf, const std::vector<int>& cells, float time)
    : TimeJewelAction(time) {
    if (cells.empty()) return;
    itr = cells.front();
    const glm::vec3 gatherPoint = gf.IndexToWorldPoint(gf.field->ItrToIndex(itr));
    indexes.push_back(itr);
    if (Jewel* gatherer = gf.GetJewel(itr)) {
        gatherer->isDestroy = true;
        gatherer->object().localPosition(gf.IndexToWorldPoint(gf.field->ItrToIndex(itr)));
    }
    for (std::size_t k = 1; k < cells.size(); ++k) {
        Jewel* piece = gf.GetJewel(cells[k]);
        if (!piece || piece->isBonus() || piece->isDestroy) continue;
        piece->isDestroy = true;
        indexes.push_back(cells[k]);
        if (!Fx::FxManager::current) continue;
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(piece->object());
        runner.DoneEffects();
        auto move = std::make_shared<Fx::FxMoveTo>(&piece->object(), time);
        move->isLocal = true;
        move->to = gatherPoint;
        runner.AddEffect(move);
    }
}

}  // namespace Match3
