/*
 * Turns a reward line into boosters or wallet coins and tells the analytics under which source it
 * was received.
 */
#include "meta/chests/Reward.h"

#include "core/save/GameSave.h"
#include "match3/boosters/ItemManager.h"
#include "meta/map/UIMap.h"
#include "online/Analitics.h"

namespace tartlet {
namespace {

// Indexed by the MoneyReward value, so the order must match the enum: m50 is 2 and gives 50.
constexpr int kTierCoins[] = {0, 10, 50, 100, 200, 500};
constexpr int kCurrentLevel = -1;  // lets the analytics take the level in play

}  // namespace

int MoneyOf(MoneyReward tier) {
    const int index = static_cast<int>(tier);
    // Guards the table against a tier value outside the enum, such as 6.
    return index >= 1 && index <= 5 ? kTierCoins[index] : 0;
}

void Reward::Describe(Schema<Reward>& schema) {
    schema.Field("money", &Reward::money);
    schema.Field("item", &Reward::item);
    schema.Field("count", &Reward::count);
}

void RewardPack::Describe(Schema<RewardPack>& schema) {
    schema.Field("Pack", &RewardPack::Pack);
}

void Pay(const Reward& reward, const std::string& source) {
    if (!reward.IsCoins()) {
        ItemManager::AddItem(reward.item, reward.count);
        Analitics::Reward(source, EnumName(reward.item), reward.count, kCurrentLevel);
        return;
    }
    const int amount = MoneyOf(reward.money);
    if (GameSave::inst) GameSave::inst->numMoney(GameSave::inst->numMoney() + amount);
    Analitics::Reward(source, "coins", amount, kCurrentLevel);
    // A live map marks the coins as "menu"; without one they count as earned in "match3".
    Analitics::CoinsReceived(source, UIMap::current ? "menu" : "match3", amount);
}

}  // namespace tartlet
