#pragma once
// The game-data values that the save reads: what a new player starts with and the price of a
// full set of lives. The game-data component (core/data/GameData) carries them; Find gives the
// running one, none before its object exists (the save then falls back on its own amounts).

struct GameDataValues {
    static constexpr int kStartMoney = 800;
    static constexpr int kStartPrem = 40;
    static constexpr int kPriceLifeItem = 9;

    int startMoney = kStartMoney;
    int startPrem = kStartPrem;
    int priceLifeItem = kPriceLifeItem;

    /// The running game data; none before the game-data object exists.
    static const GameDataValues* Find();
};
