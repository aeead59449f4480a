#pragma once
// The game-data values that the save reads: what a new player starts with and the price of a
// full set of lives. The game-data object of the start-up scene will hold them; until it exists
// these are its defaults.

struct GameDataValues {
    static constexpr int kStartMoney = 800;
    static constexpr int kStartPrem = 40;
    static constexpr int kPriceLifeItem = 9;

    int startMoney = kStartMoney;
    int startPrem = kStartPrem;
    int priceLifeItem = kPriceLifeItem;

    /// The running game data; none before the game-data object exists.
    static const GameDataValues* Find() {
        // TODO: read the game-data object of the start-up scene once it exists.
        static const GameDataValues defaults;
        return &defaults;
    }
};
