#pragma once
// The jelly rules' component on the board object. Here: the cover list it hands the jelly
// renderer (see CoverController).

#include "match3/spread/CoverController.h"

class JellyController : public CoverController {
public:
    static void Describe(tartlet::Schema<JellyController>& schema);
    JellyController() : CoverController(Match3::CellFlag::Jelly) {}

    static inline tartlet::Ref<JellyController> inst;
    /// The jelly cells to draw.
    tartlet::Event<const std::vector<int>&> OnChanged;

protected:
    void OnCreated() override;
    void Raise(const std::vector<int>& cells) override { OnChanged(cells); }
};
