#pragma once
// The food catalogue: the foods the feeding screen offers, each with its price, the food-meter
// points and the experience it gives, and its icon. Screens refer to a food by name; an unknown
// name falls back to the first food, so the list (scene data, never empty) always answers.
// The first instance is `inst`; the feeding screen reads it.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class EatManager : public Component {
public:
    struct EatData {
        std::string name;
        int price = 0;
        float satiety = 0;     // food-meter points
        float experience = 0;  // truncated when given
        SpriteRef icon;
        static void Describe(Schema<EatData>& schema);
    };

    static void Describe(Schema<EatManager>& schema);

    static inline Ref<EatManager> inst;

    /// The first food of that name, else the first food.
    const EatData& GetItem(std::string_view name) const;
    /// The icon of the first food of that name that has one, else the first food's.
    SpriteRef GetSprite(std::string_view name) const;
    const std::vector<EatData>& GetItems() const { return items; }

    std::vector<EatData> items;

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
};

}  // namespace tartlet
