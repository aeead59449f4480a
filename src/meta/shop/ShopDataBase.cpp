/*
 * Holds the shop's catalogue and answers what is for sale, unlocked, new or bought. At creation
 * the first catalogue becomes the shared instance and indexes its items by template key; lookups
 * go through that index, while listing by type scans the items. Purchases and "new" marks are kept
 * outside the items, under keys built from the item's name, so a copied item still gives the
 * current answer.
 */
#include "meta/shop/ShopDataBase.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/data/Readers.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace tartlet {
namespace {
// Shared by the three mark methods so that they agree on the key: "Cow" gives "NewCow". Renaming
// an item loses its mark.
std::string NewKey(const std::string& name) {
    return "New" + name;
}
}  // namespace

void ShopItemData::Describe(Schema<ShopItemData>& schema) {
    schema.Field("name", &ShopItemData::name);
    schema.Field("type", &ShopItemData::type);
    schema.Field("description", &ShopItemData::description);
    schema.Field("beauty", &ShopItemData::beauty);
    schema.Field("cost", &ShopItemData::cost);
    schema.Field("level", &ShopItemData::level);
    schema.Field("Template", &ShopItemData::Template);
    schema.Field("Icon", &ShopItemData::Icon);
    schema.Field("model", &ShopItemData::model);
    schema.Field("iconName", &ShopItemData::iconName);
}

// "shop/animals/Cow" gives "Cow"; a name without a slash is returned whole.
std::string ShopItemData::TemplateKey() const {
    auto slash = Template.rfind('/');
    return slash == std::string::npos ? Template : Template.substr(slash + 1);
}

bool ShopItemData::isNew(const Preferences* prefs) const {
    return prefs && prefs->GetInt(NewKey(name), 0) > 0;
}
void ShopItemData::New(Preferences* prefs) const {
    if (prefs) prefs->SetInt(NewKey(name), 1);
}
// Stores 0 instead of removing the key; isNew reads a missing key as 0 too, so both count as not
// new.
void ShopItemData::Old(Preferences* prefs) const {
    if (prefs) prefs->SetInt(NewKey(name), 0);
}

// Without a save each item counts as locked.
bool ShopItemData::unlocked() const {
    return GameSave::inst && GameSave::inst->currentLevel() >= level;
}
bool ShopItemData::bought() const {
    return ShopDataBase::IsBought(name);
}

void ShopDataBase::Describe(Schema<ShopDataBase>& schema) {
    schema.Field("_items", &ShopDataBase::_items);
}

void ShopDataBase::OnCreated() {
    if (inst) return;  // the first catalogue wins
    inst = this;
    // The index stores positions, so _items must not be reordered or shortened afterwards. If two
    // items share a key, the later one is found.
    for (std::size_t i = 0; i < _items.size(); ++i) _dicItems[_items[i].TemplateKey()] = i;
}

void ShopDataBase::OnDestroyed() {
    // A catalogue that lost to the first one must not clear the shared reference when it goes.
    if (inst.get() == this) inst.reset();
}

std::vector<ShopItemData> ShopDataBase::GetItems(ShopItemType type) const {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].type == type) order.push_back(i);
    }
    // By level, catalogue order among equal levels.
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        // std::sort does not keep equal elements in order, so the position breaks ties: levels 5,
        // 2, 5 come out as positions 1, 0, 2.
        return _items[a].level != _items[b].level ? _items[a].level < _items[b].level : a < b;
    });
    std::vector<ShopItemData> found;
    for (std::size_t i : order) found.push_back(_items[i]);
    return found;
}

const ShopItemData* ShopDataBase::GetItem(const std::string& nameTemplate) const {
    auto found = _dicItems.find(nameTemplate);
    return found == _dicItems.end() ? nullptr : &_items[found->second];
}

// GetItems hands out copies, so the card has to be written into the catalogue's own item, found by
// name.
void ShopDataBase::SetCard(const std::string& name, Object* card) {
    for (ShopItemData& item : _items) {
        if (item.name == name) item.trans = card;
    }
}

std::string ShopDataBase::GetTemplate(const std::string& nameTemplate) const {
    const ShopItemData* item = GetItem(nameTemplate);
    return item ? item->Template : std::string();
}

bool ShopDataBase::ContainsTemplate(const std::string& nameTemplate) const {
    const ShopItemData* item = GetItem(nameTemplate);
    // An item can be in the index and still have no template.
    return item && !item->Template.empty();
}

bool ShopDataBase::IsBought(const std::string& name) {
    return Exp::PlayerData::GetBool(std::string(kBoughtPrefix) + name);
}

void ShopDataBase::MarkBought(const std::string& name) {
    Exp::PlayerData::SetBool(std::string(kBoughtPrefix) + name, true);
    if (GameSave::inst) GameSave::inst->DirtSave();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ShopDataBase, "ShopDataBase")
