#pragma once
// Sprites by name. The app loads the baked atlas index and its pages once at start-up (nothing is
// read or decoded during play) and installs the library as an engine service; components hold
// SpriteRefs, which the strict loader checks against it.
//
// Pictures that arrive during play (a friend's photo) join the library with AddPicture: each gets
// a texture of its own through the maker the app installs (none without a renderer, when the
// picture draws white) and a sprite that lives as long as the library, so SpriteRefs to it stay
// valid. Only the main thread adds pictures.

#include "engine/data/Readers.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct DecodedPicture;
struct SpriteRef;

class SpriteLibrary {
public:
    /// Takes a loaded atlas and the texture of each of its pages (in page order).
    SpriteLibrary(Atlas atlas, std::vector<TextureId> pageTextures);

    /// Makes a texture of RGBA pixels (rows from the top); nothing when it cannot.
    using TextureMaker = std::function<std::optional<TextureId>(int width, int height, const std::uint8_t* rgba)>;

    const SpriteInfo* Find(std::string_view name) const;
    void SetTextureMaker(TextureMaker maker) { textureMaker_ = std::move(maker); }
    /// A picture as a sprite of that name, centred and whole; adding a name twice keeps the first.
    SpriteRef AddPicture(const std::string& name, const DecodedPicture& picture);
    TextureId TextureOf(const SpriteInfo& sprite) const;
    /// Texture coordinates of the sprite's corners: top-left and bottom-right.
    void UVs(const SpriteInfo& sprite, glm::vec2& topLeft, glm::vec2& bottomRight) const;
    /// Texture coordinates of a point inside a sprite, given in sprite pixels from its top-left.
    glm::vec2 UV(const SpriteInfo& sprite, glm::vec2 pixel) const;
    const Atlas& atlas() const { return atlas_; }

private:
    struct PageSize {
        int width = 0;
        int height = 0;
    };
    PageSize PageOf(const SpriteInfo& sprite) const;

    Atlas atlas_;
    std::vector<TextureId> pageTextures_;
    TextureMaker textureMaker_;
    // Added pictures: one page each, after the atlas's pages. A deque keeps the sprites in place.
    std::deque<SpriteInfo> pictures_;
    std::vector<PageSize> picturePages_;
};

/// A sprite named in data ("kit/button_green"). Empty means none.
struct SpriteRef {
    std::string name;
    const SpriteInfo* info = nullptr;

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const SpriteRef& other) const { return name == other.name; }
    /// Looks a sprite up in the running engine's library; none when missing.
    static SpriteRef Named(std::string_view name);
};

template <>
struct DataReader<SpriteRef> {
    static void Read(const DataNode& node, SpriteRef& out, LoadContext& context);
};

}  // namespace tartlet
