/*
 * Resolves sprite names to entries of the baked atlas or to pictures added later, and turns sprite
 * pixels into texture coordinates. Both kinds share one page numbering: atlas pages first, then
 * one page per picture. TextureOf and PageOf depend on it, so pageTextures_ and picturePages_ must
 * grow in step. SpriteRefs keep raw pointers to the entries found, so they must not outlive the
 * library.
 */
#include "engine/render/Sprites.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/PictureDecoder.h"

namespace tartlet {

SpriteLibrary::SpriteLibrary(Atlas atlas, std::vector<TextureId> pageTextures)
    : atlas_(std::move(atlas)), pageTextures_(std::move(pageTextures)) {}

TextureId SpriteLibrary::TextureOf(const SpriteInfo& sprite) const {
    auto page = static_cast<std::size_t>(sprite.page);
    return page < pageTextures_.size() ? pageTextures_[page] : kWhiteTexture;
}

// The atlas is asked first, then the pictures in the order they were added.
const SpriteInfo* SpriteLibrary::Find(std::string_view name) const {
    if (const SpriteInfo* found = atlas_.Find(name)) return found;
    for (const SpriteInfo& picture : pictures_) {
        if (picture.name == name) return &picture;
    }
    return nullptr;
}

SpriteLibrary::PageSize SpriteLibrary::PageOf(const SpriteInfo& sprite) const {
    const auto& pages = atlas_.Pages();
    const auto page = static_cast<std::size_t>(sprite.page);
    if (page < pages.size()) return {pages[page].width, pages[page].height};
    // With 2 atlas pages, page 3 is picture 1. A page beyond both tables gives a zero size, which
    // UV answers with (0, 0) instead of dividing by it.
    const std::size_t picture = page - pages.size();
    return picture < picturePages_.size() ? picturePages_[picture] : PageSize{};
}

glm::vec2 SpriteLibrary::UV(const SpriteInfo& sprite, glm::vec2 pixel) const {
    const PageSize page = PageOf(sprite);
    if (page.width == 0 || page.height == 0) return {0, 0};
    return {(static_cast<float>(sprite.x) + pixel.x) / static_cast<float>(page.width),
            (static_cast<float>(sprite.y) + pixel.y) / static_cast<float>(page.height)};
}

SpriteRef SpriteLibrary::AddPicture(const std::string& name, const DecodedPicture& picture) {
    SpriteRef ref;
    ref.name = name;
    ref.info = Find(name);
    if (ref.info) return ref;
    // The texture maker gets only a pointer and the two sides, so the buffer must hold exactly
    // width * height * 4 bytes. A refused picture returns a ref with its name but null info.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4) {
        return ref;
    }
    const std::optional<TextureId> texture =
        textureMaker_ ? textureMaker_(picture.width, picture.height, picture.rgba.data()) : std::nullopt;
    // Pages after the atlas's: the page table and the size table grow together.
    while (pageTextures_.size() < atlas_.Pages().size()) pageTextures_.push_back(kWhiteTexture);
    SpriteInfo& sprite = pictures_.emplace_back();
    sprite.name = name;
    // Worked out before picturePages_ grows, so it is the index of the page about to be added: 2
    // atlas pages and 1 earlier picture give 3.
    sprite.page = static_cast<int>(atlas_.Pages().size() + picturePages_.size());
    sprite.width = picture.width;
    sprite.height = picture.height;
    picturePages_.push_back({picture.width, picture.height});
    pageTextures_.push_back(texture.value_or(kWhiteTexture));
    ref.info = &sprite;
    return ref;
}

void SpriteLibrary::UVs(const SpriteInfo& sprite, glm::vec2& topLeft, glm::vec2& bottomRight) const {
    topLeft = UV(sprite, {0, 0});
    bottomRight = UV(sprite, {static_cast<float>(sprite.width), static_cast<float>(sprite.height)});
}

SpriteRef SpriteRef::Named(std::string_view name) {
    SpriteRef ref;
    ref.name = std::string(name);
    if (Engine::hasCurrent()) {
        // Without an engine or a library the ref still carries its name, but tests false.
        if (SpriteLibrary* library = Engine::current().Service<SpriteLibrary>()) ref.info = library->Find(name);
    }
    return ref;
}

void DataReader<SpriteRef>::Read(const DataNode& node, SpriteRef& out, LoadContext& context) {
    out = {};
    // Null or empty text means no sprite, and is not reported as a missing one.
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
