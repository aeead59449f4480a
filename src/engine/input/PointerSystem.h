#pragma once
// Turns the frame's pointer events into calls on the objects under the pointer (see
// PointerEvents.h), at the start of the frame. What the pointer hits is the front-most drawable
// of the last drawn frame (Graphics::FrontToBack) that says it is hit, inside its clip, with no
// canvas group above it letting rays through; only when no UI is hit do world colliders get the
// pointer, the front-most first (higher sorting layer and order of a drawable on the collider's
// object, then the nearer z). A press that lands on UI stays with UI until its release, so it
// never reaches the world behind.
//
// With multi-touch off (the default) one pointer at a time is followed: the first that presses,
// until it is released; others are ignored meanwhile. The mouse hovering counts too.
//
// It also holds the focus for typed text: a press on an ITextTarget gives it the focus and asks
// the window for text input through `textInput`; typed text, backspace and paste (the clipboard
// through `clipboard`) then go to it. The app sets both hooks from its window.

#include "engine/core/Engine.h"
#include "engine/input/PointerEvents.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tartlet {

class Collider2D;

class PointerSystem : public EngineSystem {
public:
    /// How far (window pixels on a 960 pixel tall window, scaled with it) a press moves before it drags.
    static constexpr float kDragThreshold = 10;

    explicit PointerSystem(Engine& engine);
    ~PointerSystem() override;
    PointerSystem(const PointerSystem&) = delete;

    bool multiTouch = false;
    /// Starts (true) or stops (false) the window's text input: the on-screen keyboard.
    std::function<void(bool)> textInput;
    /// The window's clipboard text, for paste.
    std::function<std::string()> clipboard;

    /// Where the pointer was last seen, window pixels.
    glm::vec2 position() const { return position_; }
    /// Whether some followed pointer is down.
    bool isPressed() const;
    /// Whether the back key (Esc) was pressed in this frame.
    bool backPressed() const { return backPressed_; }

    /// The front-most UI object that the pointer would hit at a window point, or none.
    Object* UiObjectAt(glm::vec2 pixel) const;
    /// The front-most world collider at a window point, or none.
    Collider2D* ColliderAt(glm::vec2 pixel) const;
    bool IsOverUi(glm::vec2 pixel) const { return UiObjectAt(pixel) != nullptr; }

    /// The component that has the focus for typed text, or none.
    Component* focused() const { return focused_.get(); }
    /// Gives the focus to a component that is an ITextTarget (none: takes it away).
    void Focus(Component* target);

    void OnInput(const InputFrame& input) override;

private:
    struct Pointer {
        PointerData data;
        bool down = false;
        bool eligibleForClick = false;
        std::vector<Ref<Object>> hoverChain;  // hovered object and its parents
        Ref<Component> downHandler;
        Ref<Component> clickHandler;
        Ref<Component> dragHandler;
    };

    void Handle(const PointerEvent& event);
    void Press(Pointer& pointer);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void Hover(Pointer& pointer, Object* hit);
    void Scroll(float wheel);
    void DeliverText(const InputFrame& input);
    void SetTextInput(bool on);
    Object* HitAt(glm::vec2 pixel) const;
    float DragThreshold() const;
    glm::vec3 ToWorld(glm::vec2 pixel) const;

    Engine& engine_;
    std::map<int, Pointer> pointers_;
    int followed_ = -1;  // the pointer that owns the press without multi-touch
    glm::vec2 position_{0};
    bool backPressed_ = false;
    Ref<Component> focused_;
    bool textInputOn_ = false;  // the window's text input was started for the focus
};

}  // namespace tartlet
