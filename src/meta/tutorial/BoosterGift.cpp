/*
 * Finds a kind's store key by using its enum value as an index into the name table, then reads or
 * adds to the integer there.
 */
#include "meta/tutorial/BoosterGift.h"

#include "core/stats/PlayerData.h"

namespace BoosterGift {

std::string Key(ItemType type) {
    return std::string("item_") + tartlet::EnumNames<ItemType>::names[static_cast<int>(type)];
}

int Count(ItemType type) {
    if (type == ItemType::None) return 0;
    return Exp::PlayerData::GetInt(Key(type));
}

void Add(ItemType type, int count) {
    if (type == ItemType::None) return;
    Exp::PlayerData::Set(Key(type), Count(type) + count);
}

}  // namespace BoosterGift
