#pragma once
// A reward line and a chest's pack of them. A line names a booster kind and how many; a line of
// kind None is a coin line that pays the coins of its tier once, whatever its count. Pay credits
// one line to the player (booster counts or coins) and reports it under the given source.

#include "core/types/ItemType.h"
#include "engine/data/Schema.h"

#include <string>
#include <vector>

namespace tartlet {

enum class MoneyReward { None, m10, m50, m100, m200, m500 };

}  // namespace tartlet

TARTLET_ENUM(tartlet::MoneyReward, "None", "m10", "m50", "m100", "m200", "m500");

namespace tartlet {

/// The coins of a tier: 0, 10, 50, 100, 200, 500; 0 outside the tiers.
int MoneyOf(MoneyReward tier);

struct Reward {
    MoneyReward money = MoneyReward::None;
    ItemType item = ItemType::None;
    int count = 1;

    bool IsCoins() const { return item == ItemType::None; }
    static void Describe(Schema<Reward>& schema);
};

struct RewardPack {
    std::vector<Reward> Pack;
    static void Describe(Schema<RewardPack>& schema);
};

/// Credits one line: boosters through the booster manager, coins to the wallet.
void Pay(const Reward& reward, const std::string& source);

}  // namespace tartlet
