#pragma once
// City beauty: every bought home item adds its beauty points (ShopItemData::beauty) to the city, and
// the points climb a ladder of levels. The first BeautyController created is `inst`; the shop's
// beauty meter (UIBeautyPanel) reads the points and levels from it, and a locked area would name
// the level it needs (UIPopupBeautyCloudPanel). Points are not stored: they follow from the bought
// items in the integer store, so they survive a restart and never drift from what was bought.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class Engine;

class BeautyController : public Component {
public:
    static void Describe(Schema<BeautyController>& schema);
    static inline Ref<BeautyController> inst;

    /// The level reached with these points: 1 below the second threshold (and always with fewer
    /// than two thresholds), at most `maxLevel`.
    int GetBeautyLevel(int points) const;
    /// The share of the way from the points' level to the next one, 0..1; 1 at the top level.
    float LevelProgress(int points) const;
    /// The beauty points of every bought catalogue item.
    static int CityBeauty();
    /// The same from an engine's scene, also before the shop (which holds the catalogue and the
    /// controller, inactive until first opened) has ever been created.
    static int CityBeauty(Engine& engine);
    /// `inst`, or the scene's controller while the shop has not been opened yet.
    static BeautyController* Find(Engine& engine);

    /// Points needed for each level, ascending: entry i opens level i + 1 (entry 0 is usually 0).
    std::vector<int> levelsPoint;
    int maxLevel = 1;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace tartlet
