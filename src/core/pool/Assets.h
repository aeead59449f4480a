#pragma once
// A name-to-asset table on a scene object: each entry names an object template, a sprite or a
// sound, and code looks them up by that name. The object pool resolves names through the table
// on its own object (so a board's pieces, tiles and effects are found by name); the app's table
// on the controller holds the shared sprites. An entry without a name goes by the asset's own
// name: a template's object name, a sprite's or a sound's name. The table is built when the
// component is created; a look-up that misses logs nothing.

#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Assets : public tartlet::Component {
public:
    /// One entry: a name and one asset.
    struct Asset {
        std::string name;
        TemplateName prefab;
        tartlet::SpriteRef sprite;
        std::string sound;

        static void Describe(tartlet::Schema<Asset>& schema);
    };

    static void Describe(tartlet::Schema<Assets>& schema);

    /// The entry registered under the name, or none.
    const Asset* GetData(std::string_view name) const;
    /// The template registered under the name; none for a name not registered or another kind.
    TemplateName GetTemplate(std::string_view name) const;
    /// The sprite registered under the name, or none.
    tartlet::SpriteRef GetSprite(std::string_view name) const;
    /// The sound registered under the name, or empty.
    std::string GetAudioClip(std::string_view name) const;

    std::vector<Asset> assets;

protected:
    void OnCreated() override;

private:
    std::string OwnName(const Asset& asset) const;

    std::map<std::string, std::size_t, std::less<>> dicAssets;  // name to index in assets
};
