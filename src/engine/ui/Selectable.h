#pragma once
// The base of every widget the pointer uses: buttons, toggles, sliders, dropdowns, input fields.
// It follows the pointer (normal, highlighted while hovered, pressed while held, disabled when not
// interactable, itself or by a canvas group above) and shows the state on its target graphic,
// by tint (`transition: Colour`) or by swapping the sprite of a target image (`SpriteSwap`, over
// the image's own sprite, which code may change meanwhile).
// Whatever the transition, a pressed button or toggle squashes to `pressedScale` and springs
// back: fat buttons give under the finger. The squash runs on real time, so it works while the game is paused.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Colour.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"

#include <glm/vec3.hpp>

namespace tartlet {

class Image;

enum class Transition { None, Colour, SpriteSwap };

class Selectable : public Component, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    static void Describe(Schema<Selectable>& schema);

    /// How far buttons and toggles give when pressed; other widgets keep their size.
    static constexpr float kButtonSquash = 0.94f;

    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    /// Interactable, and every canvas group above allows it.
    bool IsInteractable() const;
    State state() const;
    bool isPressed() const { return pressed_; }

    float pressedScale() const { return pressedScale_; }
    void pressedScale(float value) { pressedScale_ = value; }
    Transition transition() const { return transition_; }
    void transition(Transition value) { transition_ = value; }

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void targetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }

    void OnPointerDown(PointerData& pointer) override;
    void OnPointerUp(PointerData& pointer) override;
    void OnPointerEnter(PointerData& pointer) override;
    void OnPointerExit(PointerData& pointer) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    /// Shows the current state on the target graphic.
    void ShowState();

private:
    void Squash(float deltaTime);

    bool interactable_ = true;
    Transition transition_ = Transition::Colour;
    Ref<Graphic> targetGraphic_;
    Colour normalColour_ = Colour::Rgb(0xffffff);
    Colour highlightedColour_ = Colour::Rgb(0xffffff);
    Colour pressedColour_ = Colour::Rgb(0xe0e0e0);
    Colour disabledColour_{200, 200, 200, 160};
    SpriteRef highlightedSprite_;
    SpriteRef pressedSprite_;
    SpriteRef disabledSprite_;
    float pressedScale_ = 1;
    float squashTime_ = 0.06f;  // seconds to give or spring back

    bool pressed_ = false;
    bool hovered_ = false;
    State shown_ = State::Normal;
    bool shownOnce_ = false;
    float squash_ = 1;  // the current fraction of the rest scale
    glm::vec3 restScale_{1};
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::Transition, "None", "Colour", "SpriteSwap");
