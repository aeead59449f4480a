#include "app/drive/ObjectView.h"

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace tartlet::drive {
namespace {

/// How many parents up a label may sit below the button it names (label, then icon group).
constexpr int kLabelDepth = 2;

std::vector<ViewReader>& Readers() {
    // TODO: add the readers of the engine's UI text, rectangle and button when the UI lands.
    static std::vector<ViewReader> readers;
    return readers;
}

template <typename R, typename F>
std::optional<R> FirstOf(const Object& object, F&& ask) {
    for (const auto& component : object.components()) {
        if (component->isDestroying()) continue;
        for (const ViewReader& reader : Readers()) {
            if (std::optional<R> answer = ask(reader, *component)) return answer;
        }
    }
    return std::nullopt;
}

}  // namespace

void ObjectView::AddReader(ViewReader reader) {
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

bool ObjectView::IsPressable(const Object& object) {
    return FirstOf<bool>(object,
                         [](const ViewReader& reader, const Component& component) -> std::optional<bool> {
                             if (reader.pressable && reader.pressable(component) && component.enabled()) return true;
                             return std::nullopt;
                         })
        .value_or(false);
}

Object& ObjectView::PressTarget(Object& label) {
    Object* at = &label;
    for (int depth = 0; at && depth <= kLabelDepth; ++depth, at = at->parent()) {
        if (IsPressable(*at)) return *at;
    }
    return label;
}

}  // namespace tartlet::drive
