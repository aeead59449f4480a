/*
 * Answers the driver's questions about an object by asking a shared list of readers about its
 * components. Each question goes through FirstOf, which takes components in their order and, for
 * each one, readers in the order they were added; the first answer wins. An empty optional means
 * "not mine, ask on", so a reader leaves alone whatever it does not know. The list starts with the
 * reader for the engine's own UI, and AddReader extends it for the whole process.
 */
#include "app/drive/ObjectView.h"

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace tartlet::drive {
namespace {

/// How many parents up a label may sit below the button it names (label, then icon group).
constexpr int kLabelDepth = 2;

ViewReader UiReader() {
    ViewReader reader;
    reader.text = [](const Component& component) -> std::optional<std::string> {
        if (const auto* text = dynamic_cast<const Text*>(&component)) return text->text();
        return std::nullopt;
    };
    reader.rect = [](const Component& component, const Graphics&) -> std::optional<PixelRect> {
        const auto* rect = dynamic_cast<const Rect*>(&component);
        glm::vec4 bounds;
        if (!rect || !rect->PixelBounds(bounds)) return std::nullopt;
        // The bounds hold a corner and a size: 10, 20, 100, 40 becomes the corners 10, 20 and 110,
        // 60.
        return PixelRect{{bounds.x, bounds.y}, {bounds.x + bounds.z, bounds.y + bounds.w}};
    };
    reader.pressable = [](const Component& component) -> std::optional<bool> {
        if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) return selectable->IsInteractable();
        return std::nullopt;
    };
    return reader;
}

std::vector<ViewReader>& Readers() {
    // Built on first use, so a reader can be added even during static initialisation.
    static std::vector<ViewReader> readers{UiReader()};
    return readers;
}

template <typename R, typename F>
std::optional<R> FirstOf(const Object& object, F&& ask) {
    for (const auto& component : object.components()) {
        if (component->isDestroying()) continue;
        for (const ViewReader& reader : Readers()) {
            // This tests whether there is an answer, not its value: a pressable answer of false
            // also ends the search.
            if (std::optional<R> answer = ask(reader, *component)) return answer;
        }
    }
    return std::nullopt;
}

}  // namespace

void ObjectView::AddReader(ViewReader reader) {
    // Must not be called from inside a reader, since growing the vector can move it while FirstOf
    // walks it.
    Readers().push_back(std::move(reader));
}

std::optional<std::string> ObjectView::TextOf(const Object& object) {
    return FirstOf<std::string>(object, [](const ViewReader& reader, const Component& component) {
        return reader.text ? reader.text(component) : std::nullopt;
    });
}

std::optional<PixelRect> ObjectView::RectOf(const Object& object, const Graphics& graphics) {
    return FirstOf<PixelRect>(object, [&](const ViewReader& reader, const Component& component) {
        return reader.rect ? reader.rect(component, graphics) : std::nullopt;
    });
}

glm::vec2 ObjectView::TapPoint(const Object& object, const Graphics& graphics) {
    if (std::optional<PixelRect> rect = RectOf(object, graphics)) return rect->centre();
    glm::vec4 pixel = graphics.WorldToPixels() * glm::vec4(object.position(), 1);
    return {pixel.x, pixel.y};
}

/// Whether the object takes presses (none: it does not), and whether it takes them now.
static std::optional<bool> PressableNow(const Object& object) {
    return FirstOf<bool>(object, [](const ViewReader& reader, const Component& component) -> std::optional<bool> {
        // A disabled component is passed over as if absent, so an object whose only button
        // component is disabled counts as not pressable.
        if (!reader.pressable || !component.enabled()) return std::nullopt;
        return reader.pressable(component);
    });
}

bool ObjectView::IsPressable(const Object& object) {
    return PressableNow(object).has_value();
}

bool ObjectView::IsInteractable(const Object& object) {
    return PressableNow(object).value_or(true);
}

Object& ObjectView::PressTarget(Object& label) {
    Object* at = &label;
    // Tries the label, its parent and its grandparent; a button three levels up is not found, and
    // the label itself is returned.
    for (int depth = 0; at && depth <= kLabelDepth; ++depth, at = at->parent()) {
        if (IsPressable(*at)) return *at;
    }
    return label;
}

}  // namespace tartlet::drive
