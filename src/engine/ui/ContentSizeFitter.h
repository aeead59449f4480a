#pragma once
// Sizes its own rectangle to what its content asks: the preferred (or minimum) size that its
// layout group or graphic gives, on either axis or both. The usual use is the content of a
// scroll view, a column of rows that grows with every row added, or a label's plate that grows
// with its text. Leave an axis Unconstrained to size it by anchors as usual.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/ui/LayoutPass.h"

namespace tartlet {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutSelfSizer {
public:
    static void Describe(Schema<ContentSizeFitter>& schema);

    FitMode horizontalFit() const { return horizontal_; }
    void horizontalFit(FitMode mode) { horizontal_ = mode; }
    FitMode verticalFit() const { return vertical_; }
    void verticalFit(FitMode mode) { vertical_ = mode; }

    void FitSelf(int axis, LayoutPass& pass) override;

protected:
    void OnCreated() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::FitMode, "Unconstrained", "MinSize", "PreferredSize");
