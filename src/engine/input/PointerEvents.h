#pragma once
// What the pointer tells the objects it touches. The PointerSystem finds the front-most thing under
// the pointer (a UI graphic, else a world collider) and calls these on the components of that
// object or of its nearest parent that has them: a button's icon passes its press to the button.
//
// A press goes to the nearest IPointerDown; its release to the same component as IPointerUp, and
// as IPointerClick to the nearest click handler when the pointer is still over it (or hardly
// moved) and did not drag. Once the pointer moves further than a small threshold while pressed, the nearest drag
// handler (IBeginDrag / IDrag / IEndDrag) takes over and no click follows. Enter and exit go to
// every handler on the way from the hovered object up to the root, as the pointer comes and goes.
// The wheel goes to the nearest IScroll under the pointer. All positions are window pixels.

#include "engine/core/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace tartlet {

class Object;

struct PointerData {
    int pointerId = 0;
    glm::vec2 position{0};       // now, window pixels
    glm::vec2 delta{0};          // since the pointer's last event
    glm::vec2 pressPosition{0};  // where the press began
    glm::vec3 worldPosition{0};  // `position` in the world, through the main camera
    float scroll = 0;            // wheel steps; positive: the content moves down (wheel up)
    bool dragging = false;
    Ref<Object> pressed;  // the object that took the press
    Ref<Object> hovered;  // the front-most object under the pointer
};

class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerData& pointer) = 0;
};
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerData& pointer) = 0;
};
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerData& pointer) = 0;
};
class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerData& pointer) = 0;
};
class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerData& pointer) = 0;
};
/// Told at the press that a drag may follow (a scroll view stops gliding).
class IInitializeDrag {
public:
    virtual ~IInitializeDrag() = default;
    virtual void OnInitializeDrag(PointerData& pointer) = 0;
};
class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerData& pointer) = 0;
};
class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerData& pointer) = 0;
};
class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerData& pointer) = 0;
};
class IScroll {
public:
    virtual ~IScroll() = default;
    virtual void OnScroll(PointerData& pointer) = 0;
};

/// Something that takes typed text while it has the focus (an input field). A press on it gives
/// it the focus; a press anywhere else takes the focus away.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    /// False while it cannot be used (not interactable): a press then leaves the focus empty.
    virtual bool AcceptsFocus() const { return true; }
    virtual void OnFocus() = 0;
    virtual void OnBlur() = 0;
    /// Typed text (UTF-8), backspaces and pasted text of this frame.
    virtual void OnText(const std::string& typed, int backspaces, const std::string& pasted) = 0;
};

}  // namespace tartlet
