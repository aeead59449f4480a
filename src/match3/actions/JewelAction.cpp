#include "match3/actions/JewelAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "engine/core/Object.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <memory>

namespace Match3 {

JewelAction::JewelAction(int itr, tartlet::Object* target) : itr(itr), target(target) {}

TimeJewelAction::TimeJewelAction(float time, int itr, tartlet::Object* target)
    : JewelAction(itr, target), totalLifeTime(time) {}

SwapJewelsAction::SwapJewelsAction(float time, bool back, GameField& gf, int itr1, int itr2)
    : TimeJewelAction(time, itr1), itr2(itr2), isBack(back) {
    // Queued before the board view exchanges its pieces: each piece moves to the other cell's
    // point over `time`, in board-local units (the pieces are children of the board).
    // TODO(effects): the swap effect (Fx::FxManager::SwapFx), piece 1 shrinking to 0.5 and piece 2
    // growing to 1.5 on the "UpJewel" layer and back.
    const Field& field = *gf.field;
    if (!field.IsValidItr(itr1) || !field.IsValidItr(itr2)) return;
    auto moveTo = [&](Jewel* piece, int cell) {
        if (!piece) return;
        auto move = std::make_shared<Fx::FxMoveTo>(&piece->object(), time);
        move->isLocal = true;
        move->to = gf.IndexToWorldPoint(field.ItrToIndex(cell));
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(piece->object());
        runner.DoneEffects();
        runner.AddEffect(move);
    };
    moveTo(gf.GetJewel(itr1), itr2);
    moveTo(gf.GetJewel(itr2), itr1);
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
        // TODO(effects): finish the piece's running effects and fly it to the gathering point over
        // `time` (Fx::FxMoveTo), once the effect runner exists.
        indexes.push_back(cells[k]);
    }
}

}  // namespace Match3
