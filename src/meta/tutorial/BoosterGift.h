#pragma once
// The tutorial's booster gifts. A booster's count lives in the integer store under "item_" + the
// kind's name; these read and add to it there, as the booster manager does.
// TODO: go through ItemManager::AddItem and GetCount once the booster manager exists.

#include "core/types/ItemType.h"

#include <string>

namespace BoosterGift {

std::string Key(ItemType type);
int Count(ItemType type);
/// Nothing for ItemType::None.
void Add(ItemType type, int count);

}  // namespace BoosterGift
