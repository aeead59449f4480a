/*
 * Looks up sprites in the collection by name or position and gives them to renderers. IconLoad
 * needs the collection to exist before it starts: it fetches `inst` once, in OnStarted, and
 * doesn't try again later.
 */
#include "core/bundles/SpriteCollection.h"

#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tartlet {
namespace {

std::string_view OwnName(std::string_view atlasName) {
    // "shop/gold_crown" gives "gold_crown"; a name without a slash is returned whole. The result
    // is a view into the argument, so it must not outlive it.
    const std::size_t slash = atlasName.rfind('/');
    return slash == std::string_view::npos ? atlasName : atlasName.substr(slash + 1);
}

/// Lowering by ASCII rules: the same on every device, whatever its language.
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    return out;
}

}  // namespace

void SpriteCollection::Describe(Schema<SpriteCollection>& schema) {
    schema.Field("sprites", &SpriteCollection::sprites);
}

void SpriteCollection::OnCreated() {
    if (!inst) inst = this;
}

SpriteRef SpriteCollection::GetSprite(std::string_view spriteName) const {
    for (const SpriteRef& sprite : sprites) {
        // The comparison is exact, so a caller must pass the sprite's own case; the first of
        // several equal names wins.
        if (OwnName(sprite.name) == spriteName) return sprite;
    }
    return {};
}

SpriteRef SpriteCollection::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<std::size_t>(index)];
}

void IconLoad::OnStarted() {
    SpriteRenderer* renderer = object().GetComponent<SpriteRenderer>();
    if (!renderer || !SpriteCollection::inst) return;
    // A parent named "Gold_Crown" asks for "gold_crown", so a sprite whose own name has capitals
    // is never found this way.
    const std::string name = object().parent() ? Lowered(object().parent()->name()) : std::string();
    renderer->sprite(SpriteCollection::inst->GetSprite(name));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::SpriteCollection, "SpriteCollection")
TARTLET_COMPONENT_NAMED(tartlet::IconLoad, "IconLoad")
