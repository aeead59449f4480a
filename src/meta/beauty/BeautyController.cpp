/*
 * Derives the city's beauty points from the bought catalogue items and places them on a ladder of
 * thresholds. Points are summed on each call, while the level and the progress are pure functions
 * of a points value.
 */
#include "meta/beauty/BeautyController.h"

#include "engine/core/Engine.h"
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

// Counting stops at the first unmet threshold, so the list must ascend. With {0, 50, 120} and
// maxLevel 3, 60 points pass two thresholds and give level 2.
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
    // For the same ladder, 60 points lie between 50 and 120, so the progress is 10 / 70, about
    // 0.14.
    int from = levelsPoint[level - 1];
    int to = levelsPoint[level];
    if (to <= from) return 1.0f;
    return std::clamp(static_cast<float>(points - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

namespace {
int PointsOf(const ShopDataBase* catalogue) {
    if (!catalogue) return 0;
    int points = 0;
    // An item with negative beauty counts as zero and never lowers the total.
    for (const ShopItemData& item : catalogue->items())
        if (item.bought()) points += std::max(0, item.beauty);
    return points;
}
}  // namespace

int BeautyController::CityBeauty() {
    return PointsOf(ShopDataBase::inst.get());
}

int BeautyController::CityBeauty(Engine& engine) {
    // Without a live catalogue the scene is searched, inactive objects included, on each call.
    if (ShopDataBase::inst) return CityBeauty();
    return PointsOf(engine.FindObjectOfType<ShopDataBase>(true));
}

BeautyController* BeautyController::Find(Engine& engine) {
    if (inst) return inst.get();
    return engine.FindObjectOfType<BeautyController>(true);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::BeautyController, "BeautyController")
