#pragma once
// A part of the home map that the kitchen's cosiness opens: a cloud in the world (a 2D collider
// takes the tap) covers it until the bought items' beauty points (BeautyController::CityBeauty)
// reach `beuty`. Tapping the cloud tells what the area needs (UIPopupBeautyCloudPanel::ShowPart, with the beauty level
// those points reach). The cover is settled when the map starts and again whenever a purchase succeeds, so an item
// bought in the shop opens the area without a reload.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace tartlet {

class BeautyCloud : public Component, public IPointerClick {
public:
    static void Describe(Schema<BeautyCloud>& schema);

    /// Bound to the cloud's button: the locked area's message; nothing once it is open.
    void OnClick();
    void OnPointerClick(PointerData&) override { OnClick(); }
    /// Shows the cover while the points fall short of `beuty`.
    void Refresh();
    bool locked() const;

    /// The area's number in the message.
    int area = 1;
    /// The beauty points that open the area.
    int beuty = 10;
    Ref<Object> cloud;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};

}  // namespace tartlet
