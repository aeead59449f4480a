/*
 * Builds a name index over the configured entries at creation and answers each typed look-up
 * through GetData. A look-up returns just its own field, so asking for a sprite under a template's
 * name gives an empty sprite.
 */
#include "core/pool/Assets.h"

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

void Assets::Asset::Describe(tartlet::Schema<Asset>& schema) {
    schema.Field("name", &Asset::name);
    schema.Field("template", &Asset::prefab);
    schema.Field("sprite", &Asset::sprite);
    schema.Field("sound", &Asset::sound);
}

void Assets::Describe(tartlet::Schema<Assets>& schema) {
    schema.Field("assets", &Assets::assets);
}

// Tries the kinds in a fixed order: template, then sprite, then sound. An entry holding several
// assets is thus named after the first kind present.
std::string Assets::OwnName(const Asset& asset) const {
    if (asset.prefab) {
        // The object name in the template's data, or the template's file name.
        std::shared_ptr<const tartlet::DataNode> data;
        // If the guarded call assigns nothing, data stays null and the file name below is used.
        engine().Guard("Assets", [&] { data = engine().assets().Template(asset.prefab.name); });
        if (const tartlet::DataNode* name = data ? data->Get("name") : nullptr; name && name->IsScalar()) {
            return name->scalar;
        }
        // For "tiles/Stone" the slash is at 5, so the name starts at 6: "Stone". Without a slash
        // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        return asset.prefab.name.substr(asset.prefab.name.rfind('/') + 1);
    }
    if (!asset.sprite.name.empty()) return asset.sprite.name;
    return asset.sound;
}

void Assets::OnCreated() {
    dicAssets.clear();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string name = assets[i].name.empty() ? OwnName(assets[i]) : assets[i].name;
        // emplace leaves an existing key alone, which is how the first of two equal names wins.
        // The map stores positions, so reordering or removing entries in assets later would make
        // it point at the wrong ones.
        if (!dicAssets.emplace(name, i).second) {
            tartlet::Log::Warning("Assets - '{}' is named twice on '{}'; the first entry is used", name,
                                  object().Path());
        }
    }
}

const Assets::Asset* Assets::GetData(std::string_view name) const {
    auto found = dicAssets.find(name);
    // The pointer leads into the assets vector and holds only until that vector is changed.
    return found == dicAssets.end() ? nullptr : &assets[found->second];
}

TemplateName Assets::GetTemplate(std::string_view name) const {
    const Asset* asset = GetData(name);
    return asset ? asset->prefab : TemplateName{};
}

tartlet::SpriteRef Assets::GetSprite(std::string_view name) const {
    const Asset* asset = GetData(name);
    return asset ? asset->sprite : tartlet::SpriteRef{};
}

std::string Assets::GetAudioClip(std::string_view name) const {
    const Asset* asset = GetData(name);
    return asset ? asset->sound : std::string();
}

TARTLET_COMPONENT(Assets)
