#pragma once
// Finding what a script names, and checking that a tap on it would land where a player's would.
// A name is an object's name or the end of its path ("Close", "Shop/Popup/Close"); a quoted label
// is a text on screen, and tapping it means the button it belongs to. A tap is only allowed on
// an object that is visible (active, on screen, drawn in the last frame) and not covered: what
// the pointer system would give the press at the tap point (the front-most UI that takes presses,
// else the front-most world collider) must be the object, below it, or a parent that takes presses
// for it. A button that takes presses but not now (not interactable) refuses the tap too.

#include "app/drive/Registry.h"
#include "app/drive/Script.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace tartlet {
class Engine;
class Graphics;
class Object;
}  // namespace tartlet

namespace tartlet::drive {

class Targets {
public:
    Targets(Engine& engine, const Graphics& graphics) : engine_(engine), graphics_(graphics) {}

    /// Every live object of the scene and of the objects kept across loads, in tree order.
    std::vector<Object*> All(bool activeOnly) const;
    /// By name or by the end of the path.
    std::vector<Object*> Named(std::string_view name, bool activeOnly) const;
    /// Active objects whose own text reads `label` (or holds it, when `partial`).
    std::vector<Object*> Labelled(std::string_view label, bool partial) const;

    /// Active, on screen, and drawn in the last frame if anything below it draws.
    Verdict Visible(const Object& object) const;
    /// The one visible object that a token names; for a label, the button it belongs to.
    /// Throws DriveError when there is none, or more than one.
    Object& One(const Token& token) const;
    /// Where a tap on `target` lands, in window pixels. Throws when it is not visible or covered.
    glm::vec2 CheckTap(const Object& target) const;
    /// What a press at `pixel` reaches, as the pointer system decides: the front-most UI that
    /// takes presses, else the front-most world collider; none for nothing.
    Object* HitAt(glm::vec2 pixel) const;
    /// Whether some drawable of `object` or below it takes a press at `pixel`, in front or not.
    bool HitsAt(const Object& object, glm::vec2 pixel) const;

    glm::vec2 screenSize() const;
    bool OnScreen(glm::vec2 pixel) const;

private:
    Engine& engine_;
    const Graphics& graphics_;
};

/// True when `object` is `ancestor` or below it.
bool IsWithin(const Object& object, const Object& ancestor);
/// "x,y" rounded, for messages.
std::string PixelText(glm::vec2 pixel);

}  // namespace tartlet::drive
