#pragma once
// The level scene's side of a bot test run: it starts and stops runs on the level in play, applies
// the run's speed, draws the run's status overlay, and hands each game's outcome (from Match3Bot)
// to the results store, which reloads the level scene for the next try. The run's whole state
// lives in the store (BotResults), so each reload's new runner picks it up: it waits a second,
// then shows the toolbar (UIEditGame) and switches the bot on again.
//
// Nothing in the game starts a run: with the setting developer=true the overlay shows a button
// for LaunchFromGame while no run is going on; players never see it. A run from the level scene is
// one level, 999 tries; each try costs a real life.

#include "engine/assets/DataAsset.h"
#include "engine/core/Component.h"
#include "engine/overlay/Overlay.h"
#include "tools/bot/BotResults.h"
#include "tools/bot/BotRunner.h"

#include <optional>
#include <string>
#include <string_view>

namespace Match3 {

class BotTestRunner : public tartlet::Component, public BotRunner, public tartlet::OverlayClient {
public:
    static constexpr int kToolbarTries = 999;
    static constexpr float kWidestOverlay = 350;  // overlay points
    static constexpr float kSpeedFieldWidth = 40;
    static constexpr float kMaxSpeed = 100;

    static void Describe(tartlet::Schema<BotTestRunner>& schema);
    /// The runner of the open level scene (the latest one made).
    static inline tartlet::Ref<BotTestRunner> inst;

    /// Starts a run on the level in play; refused until the level has started.
    void LaunchFromGame();
    void StopFromGame();
    bool IsRunning() const override;
    /// The speed is the fast speed (each rounded to the nearest whole number, halves to even).
    bool ShouldReport() const override;
    void ReportProgress(BotMatchResult result, int score, int movesLeft) override;
    /// The row of the level in play.
    bool LevelCounts(Counts& counts) const override;
    void DrawOverlay(tartlet::Overlay& overlay) override;

    /// The store holding the run (a data asset, changed in memory only).
    BotResults& results();
    /// A speed typed into the overlay's field, clamped to 0 to kMaxSpeed; none for no number.
    static std::optional<float> ReadSpeed(std::string_view text);
    /// A frame of the marquee, counted from the first.
    static const char* MarqueeFrame(int frame);
    /// The frame after `frame` (the first after the last, and after any text that is no frame).
    static const char* NextMarqueeFrame(std::string_view frame);
    static constexpr int kMarqueeFrames = 8;

    tartlet::AssetRef<BotResults> Results;
    bool _inited = false;
    // The overlay's marquee, static so that it carries on across the scene loads of a run: the
    // seconds of real time between two frames, the frame shown, and when it steps next (0: not
    // scheduled).
    static inline double _repeatingDelay = 0.1;
    static inline std::string _funny = "X........";
    static inline double _nextFunny = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppQuit() override { StopFromGame(); }

private:
    tartlet::Routine EnableBot();
    /// Only errors while the run wants it, the level from before the run otherwise.
    void ApplyLogFilter();
    void RestoreLogFilter();
    void StepMarquee();
    void ShowToolbar(bool botOn);
    bool developer() const;
    void DrawStatus(tartlet::Overlay& overlay);
    void DrawSpeed(tartlet::Overlay& overlay);
    void DrawCurrentLevel(tartlet::Overlay& overlay);

    std::string _speedText;
    float _shownSpeed = -1;  // the speed _speedText was written from
};

}  // namespace Match3
