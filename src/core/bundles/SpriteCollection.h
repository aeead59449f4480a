#pragma once
// SpriteCollection is the component of the bundled icon template: the shop, quest and booster
// icons ("gold_crown", "icon_" + item name), looked up by their own name or by position. The first
// one created is `inst`. IconLoad gives the picture of its object the collection's sprite named
// like its parent object, in lower case.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <string_view>
#include <vector>

namespace tartlet {

class SpriteCollection : public Component {
public:
    static void Describe(Schema<SpriteCollection>& schema);

    static inline Ref<SpriteCollection> inst;

    /// The first sprite whose own name (the last part of its atlas name) is exactly this.
    SpriteRef GetSprite(std::string_view spriteName) const;
    /// None outside [0, count).
    SpriteRef GetSprite(int index) const;

    std::vector<SpriteRef> sprites;

protected:
    void OnCreated() override;
};

class IconLoad : public Component {
public:
    static void Describe(Schema<IconLoad>&) {}

protected:
    void OnStarted() override;
};

}  // namespace tartlet
