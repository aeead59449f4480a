#pragma once
// How the driver sees one object on the screen: the text it shows, the rectangle it covers in
// window pixels, and which object a press on it really means. Components that know these things
// (a UI text, a rectangle, a button) are read through a list of ViewReaders, so the driver depends
// on no particular widget; this file installs the reader of the engine's UI (Text, Rect and every
// Selectable), and a test can add one for a component of its own. Without a rectangle, an object
// sits at its world position as the main camera projects it.

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace tartlet {
class Component;
class Graphics;
class Object;
}  // namespace tartlet

namespace tartlet::drive {

/// A rectangle in window pixels, y down.
struct PixelRect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

/// What one kind of component tells the driver; any part may be empty.
struct ViewReader {
    std::function<std::optional<std::string>(const Component&)> text;
    std::function<std::optional<PixelRect>(const Component&, const Graphics&)> rect;
    /// For a button, toggle or other thing that takes a press: whether it takes one now.
    std::function<std::optional<bool>(const Component&)> pressable;
};

class ObjectView {
public:
    static void AddReader(ViewReader reader);

    /// The text that the object's own components show, if any.
    static std::optional<std::string> TextOf(const Object& object);
    static std::optional<PixelRect> RectOf(const Object& object, const Graphics& graphics);
    /// Where a tap on the object lands: the centre of its rectangle, else its projected position.
    static glm::vec2 TapPoint(const Object& object, const Graphics& graphics);
    static bool IsPressable(const Object& object);
    /// False when the object takes presses but not now (a disabled button).
    static bool IsInteractable(const Object& object);
    /// The object that a tap on a label means: the nearest pressable ancestor (a button's label
    /// names the button), else the label itself.
    static Object& PressTarget(Object& label);
};

}  // namespace tartlet::drive
