#include "match3/actions/JewelAction.h"

#include "board/GameField.h"
#include "engine/core/Object.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace Match3 {

JewelAction::JewelAction(int itr, tartlet::Object* target) : itr(itr), target(target) {}

TimeJewelAction::TimeJewelAction(float time, int itr, tartlet::Object* target)
    : JewelAction(itr, target), totalLifeTime(time) {}

SwapJewelsAction::SwapJewelsAction(float time, bool back, GameField& gf, int itr1, int itr2)
    : TimeJewelAction(time, itr1), itr2(itr2), isBack(back) {
    // Queued before the board view exchanges the cells: the piece of each cell heads for the other.
    // TODO(effects): piece 2 passes over piece 1 with the swap effect (Fx::FxManager::SwapFx),
    // piece 1 shrinking to 0.5 and piece 2 growing to 1.5 on the "UpJewel" layer and back.
    const int cells[2] = {itr1, itr2};
    for (int k = 0; k < 2; ++k) {
        Jewel* piece = gf.GetJewel(cells[k]);
        if (!piece) continue;
        _glides[k] = {&piece->object(), piece->object().localPosition(),
                      gf.IndexToWorldPoint(gf.field->ItrToIndex(cells[1 - k]))};
    }
}

void SwapJewelsAction::Update(float dt) {
    TimeJewelAction::Update(dt);
    // Clamped, so that the frame in which it ends leaves each piece on its cell.
    const float t = std::min(percent(), 1.0f);
    for (Glide& glide : _glides) {
        if (glide.piece) glide.piece->localPosition(t < 1 ? glide.from + (glide.to - glide.from) * t : glide.to);
    }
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
