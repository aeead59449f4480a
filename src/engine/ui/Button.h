#pragma once
// A button: a click (press and release over it, without dragging) raises `onClick` while it is
// interactable. Data binds the calls (`onClick: Popup.Hide`, see Callback.h); code adds listeners.
//
//   - name: Play
//     Image: {sprite: kit/button_green, type: Sliced}
//     Button: {transition: SpriteSwap, pressedSprite: kit/button_green_pressed, onClick: LevelStart.Play}

#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

namespace tartlet {

class Button : public Selectable, public IPointerClick {
public:
    static void Describe(Schema<Button>& schema);
    Button() { pressedScale(kButtonSquash); }

    Callback<> onClick;

    /// Raises onClick as a click would (when interactable).
    void Click();

    void OnPointerClick(PointerData& pointer) override;
};

}  // namespace tartlet
