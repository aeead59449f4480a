#pragma once
// The level screen's hub. While it is enabled it is published as `current`, which is how code
// elsewhere (the transition clouds, the back key) knows that the running scene is a level, and
// how the level's parts reach its panels: the end-of-level rules call OnEndGame and reach the
// skip panel, the booster buttons reach the description and the buy panel.
//
// It decides three things of the level's flow. How the level starts: 0.5 s after it starts it
// reports the one-time progress milestones, then shows the start panel, or presses play at once
// for a player whose progress is the first or second level. What follows the end of play: the
// out-of-moves offer, a knitting reward, or the result summary. And which settings panel opens.
//
// It joins the level's end (Match3::Match3EndGame) to the panels once the level has started and
// the board exists: the win pop-up, the skip panel (whose click skips the win sequence, and which
// clicks itself when the sequence has run too long), the frozen menu once every goal is met, and
// the hand-over, which comes to OnEndGame.
//
// GameResults hands the stars of a won level from the level scene to the map.

#include "engine/core/Component.h"

namespace Match3 {
class Match3EndGame;
}

namespace tartlet {
class UIBasePanel;
class UINotificationPanel;
}  // namespace tartlet

class UIApplausePanel;
class UILoseLifePanel;
class UIOutStepsPanel;
class UIPausePanel;
class UIRequirementBar;
class UISammaryPanel;
class UISkipPanel;
class UIStartLevelPanel;

class GameUI : public tartlet::Component {
public:
    /// The delay from the hub's start to the start panel.
    static constexpr float kShowStartDelay = 0.5f;
    /// How long a knitting reward shows before the summary.
    static constexpr float kKnitRewardTime = 5.0f;

    static void Describe(tartlet::Schema<GameUI>& schema);

    static inline tartlet::Ref<GameUI> current;

    void ShowStart();
    /// Play has ended and the board rests: the offer, a knitting reward, or the summary.
    void OnEndGame();
    /// The knitting reward for 5 s, then the summary.
    tartlet::Routine ShowKnitReward(tartlet::Ref<tartlet::UIBasePanel> rewardPanel);
    void OnClickPausa();
    void PlaySfxBtnClick();
    void OpenSettings();

    tartlet::Ref<UISkipPanel> SkipPanel;
    tartlet::Ref<UIApplausePanel> ApplausePanel;
    tartlet::Ref<UISammaryPanel> SummaryPanel;
    tartlet::Ref<UIOutStepsPanel> OutStepsPanel;
    tartlet::Ref<UIPausePanel> PausePanel;
    tartlet::Ref<UILoseLifePanel> LosLifePanel;
    tartlet::Ref<UIRequirementBar> RequirementBar;
    tartlet::Ref<UIStartLevelPanel> StartLevelPanel;
    tartlet::Ref<tartlet::UIBasePanel> PowerUpBuyPanel;
    tartlet::Ref<tartlet::UIBasePanel> settingsPanel;
    tartlet::Ref<tartlet::UIBasePanel> settingsPanelVk;
    tartlet::Ref<tartlet::UIBasePanel> advicePanel;
    tartlet::Ref<tartlet::UIBasePanel> knitRewarPanel;
    tartlet::Ref<tartlet::UIBasePanel> bonusDescription;
    tartlet::Ref<tartlet::UINotificationPanel> notificationPanel;
    /// Parent of the score pop-ups made on the level screen.
    tartlet::Ref<tartlet::Object> fxContainer;
    /// The in-level header: level title, goals, moves, score bar, pause button.
    tartlet::Ref<tartlet::UIBasePanel> MainPanel;

protected:
    void OnEnabled() override { current = this; }
    void OnDisabled() override {
        if (current.get() == this) current.reset();
    }
    void OnStarted() override;

private:
    void ReportMilestones();
    /// Listens to the end of the running level; once per board.
    void JoinEndGame();
    void OnSkipOffer(bool shown);
    void AutoSkip();
    void OnGoalsDone();

    tartlet::Ref<Match3::Match3EndGame> endGame_;
};

/// The stars of the last won level, for the map to show and count once.
struct GameResults {
    static inline int StarCount = 0;
    /// True once the map has shown and counted StarCount.
    static inline bool Used = true;
    static void Set(int starCount) {
        StarCount = starCount;
        Used = false;
    }
};
