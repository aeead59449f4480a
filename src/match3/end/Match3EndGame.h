#pragma once
// The end of a level, on the board object beside the rules engine. The level sends "EndGame" when
// every goal is complete or the budget is used up; from then on this component waits until the
// board has rested for the engine's ending delay and decides once (ShowResult): a loss pauses the
// engine and hands the level to the level screens; a win plays the win sequence, in which every
// bonus piece on the board is fired, every move left becomes a line bonus on a random piece, and
// those are fired too, before the screens take over. The player may skip the sequence (Skip);
// skipped moves and bonus pieces left on the board are then paid as score.
//
// The component is enabled only while an end is pending: "EndGame" enables it; "Reset" and
// "ResumeGame" (bought moves) disable it and cancel its delayed result.
//
// The level screens hear it through events and answer through Skip: OnWinPopUp(shown) shows and
// hides the win pop-up, OnSkipOffer(shown) the skip panel, whose click calls Skip; OnGoalsDone
// (once, when every goal is complete) freezes the in-level menu and hides the lose-a-life panel;
// OnHandOver gives the level to the screens (the out-of-moves offer or the summary). The automatic
// skip calls autoSkip, which clicks the skip panel when it is the current panel; without it the
// sequence skips at once, so that the win sequence always ends.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/vec3.hpp>

#include <functional>

class GameField;
class Level;

namespace Match3 {

class Match3Logic;

class Match3EndGame : public tartlet::Component {
public:
    static constexpr float kWinPopUpTime = 2.0f;     // seconds the win pop-up stays
    static constexpr float kLeftoverMoveGap = 0.1f;  // seconds between two leftover moves
    static constexpr float kLeftoverFlight = 1.0f;   // seconds of a leftover move's flight
    static constexpr float kSkipOfferDelay = 2.0f;   // seconds from the first pass to the skip panel
    static constexpr float kAutoSkipDelay = 17.0f;   // seconds from the skip offer's start
    static constexpr int kSkipStepScore = 400;       // a skipped move, and a bonus piece left over
    static constexpr float kWonResultDelay = 1.0f;   // seconds before the result with moves left
    static constexpr float kResultDelay = 0.5f;

    static void Describe(tartlet::Schema<Match3EndGame>& schema);
    /// The end of the running level, for the level screens to listen to.
    static inline tartlet::Ref<Match3EndGame> inst;

    /// The level's "EndGame": from now on the end step runs every frame.
    void EndGame();
    /// "Reset" and "ResumeGame": the pending result is cancelled and the component disabled.
    void Reset();
    void ResumeGame() { Reset(); }
    /// The result decision (a delayed call by name).
    void ShowResult();
    void AddScoreByStep() { Invoke("ShowResult", kWonResultDelay); }
    /// The skip panel was clicked. It is heard only while the skip offer is up: an earlier click
    /// would cut the first pass short, pass over every leftover move, and then be cleared by the
    /// offer's showing, so that nothing was played and nothing paid.
    void Skip() {
        if (_offerShown) _skipped = true;
    }
    bool isSkipped() const { return _skipped; }
    /// The win sequence has started.
    bool isWinning() const { return endGame; }

    tartlet::Event<bool> OnWinPopUp;
    tartlet::Event<bool> OnSkipOffer;
    tartlet::Event<> OnGoalsDone;
    tartlet::Event<> OnHandOver;
    /// The automatic skip: the skip panel clicks itself when it is the current panel. Without it
    /// the sequence skips at once.
    std::function<void()> autoSkip;

    /// The board's test bot plays the level (set by the bot while it is enabled): a finished level
    /// is then recorded and replayed in place, never handed to the screens.
    std::function<bool()> botPlaying;
    /// The bot records the finished game before the replay.
    std::function<void()> recordBotGame;

    /// World point of the moves counter, where leftover moves fly from; the level screens set it.
    glm::vec3 stepsPosition{0, 4.5f, 0};

    tartlet::Ref<Match3Logic> m3Logic;
    bool endGame = false;
    bool compliteAllReq = false;

protected:
    void OnCreated() override { inst = this; }
    void OnStarted() override;
    void OnLateFrame() override;

private:
    tartlet::Routine ShowFx();
    tartlet::Routine BombFx();
    /// Waits until the engine has been found idle at three checks in a row, 0.1 s apart.
    tartlet::Routine Settle();
    tartlet::Routine ShowBomb();
    tartlet::Routine ShowSkip();
    tartlet::Routine SkipOnTine();
    void HandOver();
    /// The level starts again in place for the bot: goals, honey, syrup and the step script.
    void ReplayForBot(Level& level);
    GameField* board() const;

    tartlet::RoutineHandle _skipRoutine;
    bool _skipped = false;
    bool _offerShown = false;  // the skip offer is up and its click is heard
    bool _endAsked = false;    // "EndGame" came before the first start
};

}  // namespace Match3
