#include "engine/render/Sprites.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

namespace tartlet {

SpriteLibrary::SpriteLibrary(Atlas atlas, std::vector<TextureId> pageTextures)
    : atlas_(std::move(atlas)), pageTextures_(std::move(pageTextures)) {}

TextureId SpriteLibrary::TextureOf(const SpriteInfo& sprite) const {
    auto page = static_cast<std::size_t>(sprite.page);
    return page < pageTextures_.size() ? pageTextures_[page] : kWhiteTexture;
}

glm::vec2 SpriteLibrary::UV(const SpriteInfo& sprite, glm::vec2 pixel) const {
    const auto& pages = atlas_.Pages();
    auto page = static_cast<std::size_t>(sprite.page);
    if (page >= pages.size() || pages[page].width == 0 || pages[page].height == 0) return {0, 0};
    return {(static_cast<float>(sprite.x) + pixel.x) / static_cast<float>(pages[page].width),
            (static_cast<float>(sprite.y) + pixel.y) / static_cast<float>(pages[page].height)};
}

void SpriteLibrary::UVs(const SpriteInfo& sprite, glm::vec2& topLeft, glm::vec2& bottomRight) const {
    topLeft = UV(sprite, {0, 0});
    bottomRight = UV(sprite, {static_cast<float>(sprite.width), static_cast<float>(sprite.height)});
}

SpriteRef SpriteRef::Named(std::string_view name) {
    SpriteRef ref;
    ref.name = std::string(name);
    if (Engine::hasCurrent()) {
        if (SpriteLibrary* library = Engine::current().Service<SpriteLibrary>()) ref.info = library->Find(name);
    }
    return ref;
}

void DataReader<SpriteRef>::Read(const DataNode& node, SpriteRef& out, LoadContext& context) {
    out = {};
    if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) return;
    out.name = node.AsText();
    if (SpriteLibrary* library = context.engine().Service<SpriteLibrary>()) {
        out.info = library->Find(out.name);
        if (!out.info) node.Fail("no sprite '" + out.name + "'");
    } else if (const auto& exists = context.engine().assets().spriteExists; exists && !exists(out.name)) {
        node.Fail("no sprite '" + out.name + "'");
    }
}

}  // namespace tartlet
