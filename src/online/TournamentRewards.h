#pragma once
// The rewards of the star tournament's final places, indexed from 0 (first). The tournament board
// hands a table to GameServer::RewardTournamentStars, which pays the entry of the claimed place.
// The table is a data asset (data/online/TournamentRewards.yaml) that the board, its rows and the
// own-reward badge share.

#include "core/types/ItemType.h"
#include "engine/data/Schema.h"

#include <string>
#include <vector>

namespace tartlet {

struct TournamentReward {
    static void Describe(Schema<TournamentReward>& schema);

    std::string Icon;  // sprite name
    bool IsMoney = false;
    ItemType Item{};
    int Amount = 0;
};

struct TournamentRewards {
    static void Describe(Schema<TournamentRewards>& schema);

    /// Places that pay; later places get nothing.
    static constexpr int kPaidPlaces = 10;
    std::vector<TournamentReward> Rewards;

    /// The entry of a place, or none beyond the table.
    const TournamentReward* Item(int place) const {
        if (place < 0 || place >= static_cast<int>(Rewards.size())) return nullptr;
        return &Rewards[static_cast<std::size_t>(place)];
    }
};

}  // namespace tartlet
