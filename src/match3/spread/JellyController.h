#pragma once
// Jelly: a cover of up to three grades that holds the piece under it and does not grow. Its
// controller only keeps the list of jelly cells for the jelly renderer.
//
// One per level scene, on or under the board object; it becomes `inst` when created. The board
// view calls FetchCells while it builds a level, the cell-damage rules call Remove when the last
// grade of a cell goes, and the renderer listens to OnChanged, raised at most once a frame in the
// late frame after a change, with the covered cells in a reused list (use it during the call only).

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

class GameField;

class JellyController : public tartlet::Component {
public:
    static tartlet::Ref<JellyController> inst;
    static void Describe(tartlet::Schema<JellyController>& schema);

    /// The jelly cells to draw.
    tartlet::Event<const std::vector<int>&> OnChanged;

    /// Every cell with the Jelly layer, in cell order; the cover is drawn again.
    void FetchCells();
    /// The last grade of the cell went; a cell not in the list changes nothing.
    void Remove(int itr);
    void NeedUpdate() { _needsUpdate = true; }

    const std::vector<int>& itrs() const { return _itrs; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    tartlet::Ref<GameField> _gf;
    std::vector<int> _itrs;
    bool _needsUpdate = false;
    std::vector<int> _tmp;
};
