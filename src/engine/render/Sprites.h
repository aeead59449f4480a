#pragma once
// Sprites by name. The app loads the baked atlas index and its pages once at start-up (nothing is
// read or decoded during play) and installs the library as an engine service; components hold
// SpriteRefs, which the strict loader checks against it.

#include "engine/data/Readers.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class SpriteLibrary {
public:
    /// Takes a loaded atlas and the texture of each of its pages (in page order).
    SpriteLibrary(Atlas atlas, std::vector<TextureId> pageTextures);

    const SpriteInfo* Find(std::string_view name) const { return atlas_.Find(name); }
    TextureId TextureOf(const SpriteInfo& sprite) const;
    /// Texture coordinates of the sprite's corners: top-left and bottom-right.
    void UVs(const SpriteInfo& sprite, glm::vec2& topLeft, glm::vec2& bottomRight) const;
    /// Texture coordinates of a point inside a sprite, given in sprite pixels from its top-left.
    glm::vec2 UV(const SpriteInfo& sprite, glm::vec2 pixel) const;
    const Atlas& atlas() const { return atlas_; }

private:
    Atlas atlas_;
    std::vector<TextureId> pageTextures_;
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
