#pragma once
// The bot's link to whoever runs a test of levels: the level scene's BotTestRunner (which the
// tartlet-bot program also plays through) or a test's own. The runner installs itself as `inst`;
// the bot (Match3Bot) and the level's start panel ask it whether a run is going on, the bot asks
// whether reports are wanted and reports each game's outcome. With no runner the bot only counts.

namespace Match3 {

/// The outcome of one bot game.
enum class BotMatchResult { Win, Fail, Error };

class BotRunner {
public:
    /// The runner of the current test run; none outside a run.
    static inline BotRunner* inst = nullptr;

    virtual ~BotRunner() = default;
    virtual bool IsRunning() const = 0;
    /// Reports are wanted (the run plays at its fast speed).
    virtual bool ShouldReport() const = 0;
    /// A game ended: a win with its score and moves left, else -1 and -1.
    virtual void ReportProgress(BotMatchResult result, int score, int movesLeft) = 0;

    /// The games of the run on the level in play so far, for the toolbar's counters: a run reloads
    /// the level scene after every game, so the bot of each try starts from these. False where the
    /// runner keeps no count.
    struct Counts {
        int games = 0;
        int wins = 0;
        int losses = 0;  // every game that was not won, as the bot counts them
    };
    virtual bool LevelCounts(Counts&) const { return false; }
};

}  // namespace Match3
