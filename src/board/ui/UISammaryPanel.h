#pragma once
// The level's result summary. Whatever ended the level (goals met, moves or time used up and the
// offer declined, or the player leaving after a move), it ends through ShowPanel: the board and
// the header go away, and half a second later the result is settled. A won level computes its
// stars from the score, records the result, gives back the life, grants the level's boosters,
// reports and asks for crowns; a lost one reports the loss. Then the win or lose panel is queued,
// and their buttons come back here: replay, next level, map, post to the feed.
//
// The verdict is taken once, when ShowPanel first runs, and the result is settled once per
// scene: a second end of the same level (a timed level whose clock runs out after the player
// left, or a leave during the bonus phase) changes nothing.
//
// SendStatistic, the level-end report of boosters and bonuses used, is called by the attempt
// record on a win, a loss and a quit.

#include "engine/core/Component.h"

namespace tartlet {
class UIBasePanel;
}

class UILevelResultWin;

class UISammaryPanel : public tartlet::Component {
public:
    /// From ShowPanel to the settling of the result.
    static constexpr float kSettleDelay = 0.5f;
    /// From the next-level press to the next level's load, while the coins fly.
    static constexpr float kNextLevelDelay = 3.5f;

    static void Describe(tartlet::Schema<UISammaryPanel>& schema);

    void ShowPanel();
    void _ShowPanel();
    void OnReplayClick();
    void Click();
    void LoadMap();
    void OnNextClick();
    void OnCloseClick();
    void OnNextLevelClick();
    void PostToFeed();
    /// Events "UseInvPowerup" and "UsePowerup" from the level's "t_i" and "t_b" counters.
    static void SendStatistic();

    /// ShowPanel has run in this scene: the level is closing.
    bool settling() const { return settling_; }
    /// The verdict ShowPanel took.
    bool won() const { return won_; }

    tartlet::Ref<UILevelResultWin> winPanel;
    tartlet::Ref<tartlet::UIBasePanel> losePanel;
    tartlet::Ref<tartlet::UIBasePanel> noMoreLevels;
    bool disableBtn = false;

private:
    /// Runs `action` only on the first press since the flow re-armed the buttons.
    bool Once();
    tartlet::Routine ShowEffect();
    tartlet::Routine WaitPostToFeed();
    static bool HasNextLevel();
    void SettleLost();
    void SettleWon();

    bool settling_ = false;
    bool settled_ = false;
    bool won_ = false;
    int score_ = 0;
};
