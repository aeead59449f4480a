#pragma once
// The honey rules' component on the board object. Here: the cover list it hands the honey
// renderer (see CoverController); it also draws once, 0.02 s after it starts, with every honey cell.

#include "match3/spread/CoverController.h"

class HoneyController : public CoverController {
public:
    static void Describe(tartlet::Schema<HoneyController>& schema);
    HoneyController() : CoverController(Match3::CellFlag::Honey) {}

    static inline tartlet::Ref<HoneyController> inst;
    /// The honey cells to draw.
    tartlet::Event<const std::vector<int>&> OnHoneyChanged;

    void FirstDraw() { NeedUpdate(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Raise(const std::vector<int>& cells) override { OnHoneyChanged(cells); }
};
