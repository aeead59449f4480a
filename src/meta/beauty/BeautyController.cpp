#include "meta/beauty/BeautyController.h"

#include "engine/data/Readers.h"
#include "meta/shop/ShopDataBase.h"

#include <algorithm>

namespace tartlet {

void BeautyController::Describe(Schema<BeautyController>& schema) {
    schema.Field("levelsPoint", &BeautyController::levelsPoint);
    schema.Field("maxLevel", &BeautyController::maxLevel);
}

void BeautyController::OnCreated() {
    if (!inst) inst = this;  // the first controller wins
}

void BeautyController::OnDestroyed() {
    if (inst.get() == this) inst.reset();
}

int BeautyController::GetBeautyLevel(int points) const {
    if (levelsPoint.size() < 2) return 1;
    int reached = 0;
    for (int threshold : levelsPoint) {
        if (points < threshold) break;
        ++reached;
    }
    return std::clamp(reached, 1, std::max(1, maxLevel));
}

float BeautyController::LevelProgress(int points) const {
    int level = GetBeautyLevel(points);
    // Level n runs from threshold n-1 to threshold n; past the ladder or at the cap the meter is full.
    if (level >= maxLevel || static_cast<std::size_t>(level) >= levelsPoint.size()) return 1.0f;
    int from = levelsPoint[level - 1];
    int to = levelsPoint[level];
    if (to <= from) return 1.0f;
    return std::clamp(static_cast<float>(points - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

int BeautyController::CityBeauty() {
    if (!ShopDataBase::inst) return 0;
    int points = 0;
    for (const ShopItemData& item : ShopDataBase::inst->items())
        if (item.bought()) points += std::max(0, item.beauty);
    return points;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::BeautyController, "BeautyController")
