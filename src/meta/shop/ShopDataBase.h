#pragma once
// The map shop's catalogue: a designer list of home items (animals, buildings, decorations) with
// their price in coins, unlock level, beauty points and picture. The first ShopDataBase created
// is `inst`; the shop's tabs list its items by type, the buy panel sells them.
//
// A bought item is recorded in the integer store as "shop_" + name (so it survives a restart and
// goes up with the save) and shows at its own spot at home (ShopItemSpot); it is not sold twice.
// "New" marks live in the local preferences as "New" + name.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <map>
#include <string>
#include <vector>

namespace tartlet {

class Object;
class Preferences;

enum class ShopItemType { Editor = 0, Animal = 1, Building = 2, Decor = 3 };

struct ShopItemData {
    static void Describe(Schema<ShopItemData>& schema);

    std::string name;  // term of the name, key of the "new" mark and of the purchase record
    ShopItemType type = ShopItemType::Decor;
    std::string description;  // term
    int beauty = 0;
    int cost = 0;   // coins
    int level = 0;  // unlocked from this saved level index; shown as level + 1
    /// The item's object (a template name); its last part is the item's key.
    std::string Template;
    SpriteRef Icon;
    /// A model template shown in place of a picture when the item has no sprite.
    std::string model;
    /// A sprite of the shared collection, preferred when set.
    std::string iconName;
    /// The card that the last tab listing the item made for it (at run time; none before).
    Ref<Object> trans;

    std::string TemplateKey() const;
    bool isNew(const Preferences* prefs) const;
    void New(Preferences* prefs) const;
    void Old(Preferences* prefs) const;
    bool unlocked() const;
    bool bought() const;
};

class ShopDataBase : public Component {
public:
    static void Describe(Schema<ShopDataBase>& schema);
    static inline Ref<ShopDataBase> inst;
    static constexpr std::string_view kBoughtPrefix = "shop_";

    /// The items of a type, by unlock level (catalogue order among equal levels).
    std::vector<ShopItemData> GetItems(ShopItemType type) const;
    const ShopItemData* GetItem(const std::string& nameTemplate) const;
    std::string GetTemplate(const std::string& nameTemplate) const;
    bool ContainsTemplate(const std::string& nameTemplate) const;
    std::vector<ShopItemData> GetAllItems() const { return {}; }
    const std::vector<ShopItemData>& items() const { return _items; }
    /// Records the card that now shows the catalogue's item of that name.
    void SetCard(const std::string& name, Object* card);

    static bool IsBought(const std::string& name);
    static void MarkBought(const std::string& name);

    std::vector<ShopItemData> _items;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::map<std::string, std::size_t> _dicItems;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ShopItemType, "Editor", "Animal", "Building", "Decor");
