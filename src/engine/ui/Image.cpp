#include "engine/ui/Image.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tartlet {
namespace {

/// More pieces than this for one wrapped or tiled image means tiles too small to see: skip it.
constexpr float kMaxPieces = 4096;
constexpr std::string_view kMaterialPrefix = "material.";

}  // namespace

std::optional<float> MaterialNumbers::Get(std::string_view name) const {
    for (const auto& [key, value] : values) {
        if (key == name) return value;
    }
    return std::nullopt;
}

void MaterialNumbers::Set(std::string_view name, float value) {
    for (auto& [key, held] : values) {
        if (key == name) {
            held = value;
            return;
        }
    }
    values.emplace_back(std::string(name), value);
}

void DataReader<MaterialNumbers>::Read(const DataNode& node, MaterialNumbers& out, LoadContext&) {
    out.values.clear();
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail("material: expected a map of name to number");
    for (const auto& [key, value] : node.entries) out.Set(key, value.AsFloat());
}

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Image::sprite_);
    schema.Field("type", &Image::type_);
    schema.Field("fillMethod", &Image::fillMethod_);
    schema.Field("fillOrigin", &Image::fillOrigin_);
    schema.Field("fillAmount", &Image::fillAmount_);
    schema.Field("fillClockwise", &Image::fillClockwise_);
    schema.Field("preserveAspect", &Image::preserveAspect_);
    schema.Field("spriteScale", &Image::spriteScale_);
    schema.Field("textureOffset", &Image::textureOffset_);
    schema.Field("textureScale", &Image::textureScale_);
    schema.Field("material", &Image::material_);
    schema.Operation("SetNativeSize", &Image::SetNativeSize);
}
TARTLET_COMPONENT(Image)

const SpriteRef& Image::Shown() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
}

void Image::fillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    rect().SetSize(0, static_cast<float>(sprite_.info->width));
    rect().SetSize(1, static_cast<float>(sprite_.info->height));
}

LayoutSizes Image::LayoutSizesFor(int axis, LayoutPass&) {
    if (!sprite_) return {};
    const float size = static_cast<float>(axis == 0 ? sprite_.info->width : sprite_.info->height);
    return {0, size, 0};
}

Box Image::PictureBox() const {
    Box box = rect().rect();
    const SpriteRef& shown = Shown();
    if (!preserveAspect_ || !shown || shown.info->width <= 0 || shown.info->height <= 0) return box;
    if (type_ != ImageType::Simple && type_ != ImageType::Filled) return box;
    const float aspect = static_cast<float>(shown.info->width) / static_cast<float>(shown.info->height);
    glm::vec2 fitted = box.size;
    if (box.size.x > box.size.y * aspect) {
        fitted.x = box.size.y * aspect;
    } else {
        fitted.y = aspect > 0 ? box.size.x / aspect : 0.0f;
    }
    return {box.centre() - fitted * 0.5f, fitted};
}

glm::vec2 Image::SpriteUV(const DrawContext& context, glm::vec2 fraction) const {
    SpriteLibrary* library = context.graphics.sprites;
    if (!Shown() || !library) return fraction;
    const auto& info = *Shown().info;
    return library->UV(info, {fraction.x * static_cast<float>(info.width), (1 - fraction.y) * info.height});
}

void Image::Draw(DrawContext& context) {
    const Box box = PictureBox();
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const glm::mat4 toPixels = context.ToPixels(object());
    const Colour colour = DrawColour();
    if (context.Tinted(colour).a == 0) return;
    if (!Shown() || !context.graphics.sprites) {
        if (!Shown()) context.Quad(toPixels, box.min, box.max(), kWhiteTexture, {0, 0}, {1, 1}, colour);
        return;
    }
    const SpriteInfo& info = *Shown().info;
    const bool moved = textureOffset_ != glm::vec2(0) || textureScale_ != glm::vec2(1);
    switch (type_) {
    case ImageType::Simple:
        if (moved) {
            DrawWrapped(context, toPixels, box, textureOffset_, textureScale_ / box.size, colour);
        } else {
            context.Sprite(toPixels, info, box.min, box.max(), colour, false);
        }
        break;
    case ImageType::Sliced: context.Sprite(toPixels, info, box.min, box.max(), colour, true, spriteScale_); break;
    case ImageType::Tiled: {
        const glm::vec2 tile = glm::vec2(info.width, info.height) * spriteScale_;
        if (tile.x > 0 && tile.y > 0) DrawWrapped(context, toPixels, box, textureOffset_, textureScale_ / tile, colour);
        break;
    }
    case ImageType::Filled: DrawFilled(context, toPixels, box, colour); break;
    }
}

void Image::DrawWrapped(DrawContext& context, const glm::mat4& toPixels, const Box& box, glm::vec2 uvStart,
                        glm::vec2 uvPerUnit, Colour colour) const {
    if (!(uvPerUnit.x > 0) || !(uvPerUnit.y > 0)) return;
    const glm::vec2 uvEnd = uvStart + box.size * uvPerUnit;
    const glm::vec2 first = glm::floor(uvStart), last = glm::ceil(uvEnd);
    if ((last.x - first.x) * (last.y - first.y) > kMaxPieces) return;
    const TextureId texture = context.graphics.sprites->TextureOf(*Shown().info);
    // One piece per repeat of the picture that the rectangle shows, cut at the repeats' edges.
    for (float cellY = first.y; cellY < last.y; ++cellY) {
        const float v0 = std::max(uvStart.y, cellY), v1 = std::min(uvEnd.y, cellY + 1);
        if (v1 <= v0) continue;
        for (float cellX = first.x; cellX < last.x; ++cellX) {
            const float u0 = std::max(uvStart.x, cellX), u1 = std::min(uvEnd.x, cellX + 1);
            if (u1 <= u0) continue;
            const glm::vec2 lo = box.min + (glm::vec2(u0, v0) - uvStart) / uvPerUnit;
            const glm::vec2 hi = box.min + (glm::vec2(u1, v1) - uvStart) / uvPerUnit;
            context.Quad(toPixels, lo, hi, texture, SpriteUV(context, {u0 - cellX, v1 - cellY}),
                         SpriteUV(context, {u1 - cellX, v0 - cellY}), colour);
        }
    }
}

void Image::DrawFilled(DrawContext& context, const glm::mat4& toPixels, const Box& box, Colour colour) const {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360 && fillAmount_ < 1) {
        DrawRadial(context, toPixels, box, colour);
        return;
    }
    glm::vec2 from(0), to(1);  // the shown part, as fractions of the picture
    if (fillMethod_ == FillMethod::Horizontal) {
        if (fillOrigin_ == FillOrigin::Right) {
            from.x = 1 - fillAmount_;
        } else {
            to.x = fillAmount_;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        if (fillOrigin_ == FillOrigin::Top) {
            from.y = 1 - fillAmount_;
        } else {
            to.y = fillAmount_;
        }
    }
    const TextureId texture = context.graphics.sprites->TextureOf(*Shown().info);
    context.Quad(toPixels, box.min + from * box.size, box.min + to * box.size, texture,
                 SpriteUV(context, {from.x, to.y}), SpriteUV(context, {to.x, from.y}), colour);
}

void Image::DrawRadial(DrawContext& context, const glm::mat4& toPixels, const Box& box, Colour colour) const {
    // A fan from the centre through the rectangle's edge, from the origin's side round by the
    // amount; the corners in between are points of it, so every piece is straight.
    constexpr float kPi = std::numbers::pi_v<float>;
    float start = 0;
    switch (fillOrigin_) {
    case FillOrigin::Bottom: start = -kPi / 2; break;
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Top: start = kPi / 2; break;
    case FillOrigin::Left: start = kPi; break;
    }
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 2 * kPi;
    const glm::vec2 centre = box.centre(), half = box.size * 0.5f;

    std::vector<float> steps = {0, sweep};  // angles from the start, in the sweep's direction
    for (glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        float angle = (std::atan2(corner.y * half.y, corner.x * half.x) - start) * direction;
        angle = std::fmod(angle, 2 * kPi);
        if (angle < 0) angle += 2 * kPi;
        if (angle > 0 && angle < sweep) steps.push_back(angle);
    }
    std::sort(steps.begin(), steps.end());

    auto edgePoint = [&](float step) {
        const float angle = start + direction * step;
        const glm::vec2 ray(std::cos(angle), std::sin(angle));
        const float tx = std::fabs(ray.x) > 1e-6f ? half.x / std::fabs(ray.x) : std::numeric_limits<float>::max();
        const float ty = std::fabs(ray.y) > 1e-6f ? half.y / std::fabs(ray.y) : std::numeric_limits<float>::max();
        return centre + ray * std::min(tx, ty);
    };
    const Colour tinted = context.Tinted(colour);
    auto vertex = [&](glm::vec2 local) {
        const glm::vec2 pixel = context.Project(toPixels, local);
        const glm::vec2 uv = SpriteUV(context, (local - box.min) / box.size);
        return Vertex{pixel.x, pixel.y, tinted.r, tinted.g, tinted.b, tinted.a, uv.x, uv.y};
    };
    std::vector<Vertex> vertices{vertex(centre)};
    std::vector<std::uint32_t> indices;
    for (float step : steps) vertices.push_back(vertex(edgePoint(step)));
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.list.PushTriangles(context.graphics.sprites->TextureOf(*Shown().info), vertices, indices);
}

bool Image::SetAnimated(std::string_view property, float value) {
    if (property == "fillAmount") {
        fillAmount(value);
        return true;
    }
    if (property.starts_with(kMaterialPrefix)) {
        material_.Set(property.substr(kMaterialPrefix.size()), value);
        return true;
    }
    return Graphic::SetAnimated(property, value);
}

std::optional<float> Image::GetAnimated(std::string_view property) const {
    if (property == "fillAmount") return fillAmount_;
    if (property.starts_with(kMaterialPrefix)) return material_.Get(property.substr(kMaterialPrefix.size()));
    return Graphic::GetAnimated(property);
}

}  // namespace tartlet
