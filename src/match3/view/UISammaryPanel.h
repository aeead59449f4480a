#pragma once
// The level result summary, as far as the attempt record needs it: the report of the boosters and
// bonuses used in the level, sent before each end-of-attempt event.

class UISammaryPanel {
public:
    /// Events "UseInvPowerup" and "UsePowerup" from the level's "t_i" and "t_b" counters.
    static void SendStatistic();
};
