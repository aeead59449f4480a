#pragma once
// The board mask of the level tutorial: one darkening tile per board cell under `field`, the
// child's place in the list being the cell number, laid out over the board's grid. Show moves the
// mask onto the board of the running level and leaves holes at the listed cells, so they stay
// bright. The last mask created is `inst`; the board steps (UITutorialGameStep) show and hide it.

#include "core/panels/UIBasePanel.h"

#include <vector>

namespace tartlet {

class TutorHand;

class UITutorField : public UIBasePanel {
public:
    static void Describe(Schema<UITutorField>& schema);

    static inline Ref<UITutorField> inst;

    using UIBasePanel::Show;

    /// Darkens every cell but the listed ones (cells outside the tiles are skipped), then shows.
    void Show(const std::vector<int>& highlight);
    /// Whether the tile of a cell darkens it now.
    bool IsDark(int itr) const;

    Ref<Object> field;
    /// The hand of the swap lessons, riding with the mask; may be absent.
    Ref<TutorHand> hand;

protected:
    void OnCreated() override;

private:
    static void TileOn(Object& tile, bool on);
};

}  // namespace tartlet
