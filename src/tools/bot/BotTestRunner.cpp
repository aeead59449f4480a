/*
 * Drives a bot test run from inside a level scene: it starts and stops the run, sets the time
 * scale and log level, and draws the status overlay. The run itself lives in the shared results
 * store, so OnStarted resumes whatever run it finds marked there. A launch marks the store as
 * running first, then changes the log level, then switches the bot on through the toolbar.
 * Outcomes reported by the bot pass to the store, and once the store is no longer running the
 * earlier log level comes back.
 */
#include "tools/bot/BotTestRunner.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "match3/level/Level.h"
#include "platform/Settings.h"
#include "tools/bot/UIEditGame.h"

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Match3 {
namespace {

constexpr float kBotStartSeconds = 1;  // game time before the bot starts in a reloaded scene
constexpr const char* kDeveloperSetting = "developer";
constexpr float kLaunchButtonWidth = 120;
constexpr float kMargin = 10;

}  // namespace

// The number must fill the whole text: "2.5x" or " 5" gives none, while "250" gives 100 and "-3"
// gives 0.
std::optional<float> BotTestRunner::ReadSpeed(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return std::clamp(value, 0.0f, kMaxSpeed);
}

void BotTestRunner::Describe(tartlet::Schema<BotTestRunner>& schema) {
    schema.Field("Results", &BotTestRunner::Results).Required();
    schema.Operation("LaunchFromGame", &BotTestRunner::LaunchFromGame);
    schema.Operation("StopFromGame", &BotTestRunner::StopFromGame);
}

// Dereferences Results unchecked, so callers test Results or IsRunning() first.
BotResults& BotTestRunner::results() {
    // The one store of the app: loaded once and shared; a run changes it in memory only.
    return const_cast<BotResults&>(*Results);
}

const char* BotTestRunner::MarqueeFrame(int frame) {
    // Eight frames of nine: the X skips the seventh place.
    static constexpr const char* kFrames[kMarqueeFrames] = {"X........", ".X.......", "..X......", "...X.....",
                                                            "....X....", ".....X...", ".......X.", "........X"};
    // The second modulo handles negative frames: for -1 the first gives -1, adding 8 makes 7, the
    // last frame. Frame 8 gives 0.
    return kFrames[((frame % kMarqueeFrames) + kMarqueeFrames) % kMarqueeFrames];
}

const char* BotTestRunner::NextMarqueeFrame(std::string_view frame) {
    for (int k = 0; k < kMarqueeFrames; ++k) {
        // For the last frame k + 1 is 8, which MarqueeFrame wraps to the first.
        if (frame == MarqueeFrame(k)) return MarqueeFrame(k + 1);
    }
    return MarqueeFrame(0);
}

void BotTestRunner::OnCreated() {
    inst = tartlet::Ref<BotTestRunner>(this);
    BotRunner::inst = this;
    if (Results) results().OnEnabled();
}

void BotTestRunner::OnDestroyed() {
    // Another runner may already have installed itself, and its pointer must stay. Clearing our
    // own matters because this is a plain pointer that would dangle.
    if (BotRunner::inst == this) BotRunner::inst = nullptr;
}

bool BotTestRunner::developer() const {
    const auto* settings = engine().Service<tartlet::Settings>();
    return settings && settings->GetBool(kDeveloperSetting);
}

void BotTestRunner::OnStarted() {
    if (!IsRunning()) return;
    // Normal speed holds until ShowToolbar sets _inited; at a speed of 100 the wait in EnableBot,
    // counted in game time, would be over almost at once.
    engine().time().timeScale = results().NormalSpeed;
    StartRoutine(EnableBot());
    ApplyLogFilter();
}

tartlet::Routine BotTestRunner::EnableBot() {
    co_await tartlet::Seconds(kBotStartSeconds);
    ShowToolbar(true);
}

void BotTestRunner::ShowToolbar(bool botOn) {
    if (UIEditGame* toolbar = UIEditGame::current.get()) {
        toolbar->object().SetActive(true);
        toolbar->botToggle = botOn;
        toolbar->ActivateBot(botOn);
    }
    // Set even when there is no toolbar, so that OnFrame still applies the run's speed.
    _inited = true;
}

void BotTestRunner::OnFrame() {
    // Written again each frame, so a change made in the overlay takes effect without further
    // calls.
    if (_inited && IsRunning()) engine().time().timeScale = results().Speed;
    StepMarquee();
}

// Uses unscaled time, so the run's speed does not change the marquee. It moves one frame at most
// per call and does not catch up: scheduled for 5.1 and called at 5.25, it steps once and
// schedules 5.35.
void BotTestRunner::StepMarquee() {
    const double now = engine().time().unscaledTime;
    if (_nextFunny == 0) _nextFunny = now + _repeatingDelay;
    if (now > _nextFunny) {
        _funny = NextMarqueeFrame(_funny);
        _nextFunny = now + _repeatingDelay;
    }
}

bool BotTestRunner::IsRunning() const {
    return Results && Results->Running;
}

// With FastSpeed 100, a Speed of 99.6 counts as fast and 99.4 does not. Match3Bot asks this only
// before reporting a stalled game; finished games are reported at any speed.
bool BotTestRunner::ShouldReport() const {
    // nearbyint rounds halves to the even number in the default rounding mode.
    return Results && std::nearbyint(Results->Speed) == std::nearbyint(Results->FastSpeed);
}

void BotTestRunner::LaunchFromGame() {
    if (!Results) return;
    // Before the level starts its index is -1, and level 0 would be tested.
    if (!Level::current || Level::current->index < 0) {
        tartlet::Log::Warning("BotRunner.LaunchFromGame - the level has not started yet");
        return;
    }
    BotResults& store = results();
    // The index counts from 0 and the store from 1: index 4 is level 5.
    const int level = Level::current->index + 1;
    store.RemoveData(level);
    // Equal first and last levels make this a run of one level.
    store.BeginLevel = store.CurrentLevel = store.EndLevel = level;
    store.CurrentTry = 1;
    store.TotalTries = 0;
    store.Running = true;
    store.LogStarted();
    store.LogLevelStarted();
    store.TryCount = kToolbarTries;
    ApplyLogFilter();
    // No wait here, unlike after a reload: the level has already started.
    ShowToolbar(true);
}

void BotTestRunner::StopFromGame() {
    if (Results && IsRunning()) {
        BotResults& store = results();
        // Cleared before the time scale is set below, since OnFrame would otherwise put the run's
        // speed back on the next frame.
        store.Running = false;
        store.LogStopped();
        if (UIEditGame* toolbar = UIEditGame::current.get()) {
            toolbar->botToggle = false;
            toolbar->ActivateBot(false);
        }
        RestoreLogFilter();
    }
    engine().time().timeScale = Results ? Results->NormalSpeed : 1.0f;
}

void BotTestRunner::ReportProgress(BotMatchResult result, int score, int movesLeft) {
    if (!Results) return;
    BotResults& store = results();
    store.AddData(result, score, movesLeft);
    // A run that has just finished gives the log back its level.
    if (!store.Running) RestoreLogFilter();
    // Nothing of a game outlives its scene (the assets stay cached for the next try), but the
    // allocator keeps what a busy game freed: it goes back to the system now, so that a game that
    // made many objects does not raise the memory of every try after it.
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

bool BotTestRunner::LevelCounts(Counts& counts) const {
    if (!Results || !Level::current) return false;
    const BotResult* row = Results->Row(Level::current->index + 1);
    // Errors count as losses: 10 games with 6 wins, 3 fails and 1 error give 4. A level without a
    // row gives zeros and still returns true, so the bot's counters start from zero.
    counts = row ? Counts{row->GamesCount, row->WinCount, row->GamesCount - row->WinCount} : Counts{};
    return true;
}

void BotTestRunner::ApplyLogFilter() {
    BotResults& store = results();
    // Saved only once a run: each reloaded scene calls this again, and a second save would take
    // the run's own filter for the level to restore.
    if (store.logLevelBefore < 0) store.logLevelBefore = static_cast<int>(tartlet::Log::Level());
    tartlet::Log::SetLevel(store.DisableLogAndWarning ? tartlet::LogLevel::Error : tartlet::LogLevel::Debug);
}

void BotTestRunner::RestoreLogFilter() {
    BotResults& store = results();
    if (store.logLevelBefore < 0) return;
    tartlet::Log::SetLevel(static_cast<tartlet::LogLevel>(store.logLevelBefore));
    // Marks the level as given back, so a second call does nothing and the next run saves afresh.
    store.logLevelBefore = -1;
}

void BotTestRunner::DrawOverlay(tartlet::Overlay& overlay) {
    if (!Results) return;
    if (!IsRunning()) {
        // The setting is tested first, so without it the button is not even drawn.
        if (developer() &&
            overlay.Button(kMargin, kMargin, kLaunchButtonWidth, tartlet::Overlay::kRowHeight, "Test bot")) {
            LaunchFromGame();
        }
        return;
    }
    overlay.BeginArea(0, 0, std::min(overlay.size().x, kWidestOverlay));
    DrawStatus(overlay);
    DrawSpeed(overlay);
    // The remaining height holds the level's row at the bottom of the screen.
    const float rowsHeight = 4 * tartlet::Overlay::kRowHeight + 4 * tartlet::Overlay::kPadding;
    const float used = overlay.Row(0).y;
    // Pushes the last group down to the bottom; on a screen too short for that the gap is 0, not
    // negative.
    overlay.Space(std::max(0.0f, overlay.size().y - used - rowsHeight));
    DrawCurrentLevel(overlay);
    overlay.EndArea();
}

void BotTestRunner::DrawStatus(tartlet::Overlay& overlay) {
    const BotResults& store = *Results;
    overlay.BeginGroup();
    overlay.Label(fmt::format("Bot Running {0}", _funny));
    // The placeholders are numbered out of order: a run from 3 to 8 now at 5 passes 3, 5, 8 and
    // prints "from 3 to 8 : now 5".
    overlay.Label(
        fmt::format("Level: from {0} to {2} : now {1}", store.BeginLevel, store.CurrentLevel, store.EndLevel));
    overlay.Label(fmt::format("Try: {0}/{1}", store.CurrentTry, store.TryCount));
    overlay.EndGroup();
}

void BotTestRunner::DrawSpeed(tartlet::Overlay& overlay) {
    BotResults& store = results();
    overlay.BeginGroup();
    const tartlet::OverlayRect row = overlay.Row();
    const float labelWidth = overlay.MeasureText("Speed:").x + tartlet::Overlay::kPadding;
    overlay.Text(row.x, row.y, "Speed:");
    const float sliderWidth = std::max(0.0f, row.w - labelWidth - kSpeedFieldWidth);
    store.Speed = overlay.Slider(row.x + labelWidth, row.y, sliderWidth, row.h, store.Speed, 0, kMaxSpeed);
    // The field keeps what is typed until the speed changes some other way.
    if (store.Speed != _shownSpeed) {
        _speedText = fmt::format("{:.1f}", store.Speed);
        _shownSpeed = store.Speed;
    }
    if (overlay.TextField(row.x + row.w - kSpeedFieldWidth, row.y, kSpeedFieldWidth, row.h, _speedText)) {
        // Setting _shownSpeed as well keeps the typed text: "7" stays "7" and is not rewritten as
        // "7.0" on the next draw. Text that is no number leaves the speed alone.
        if (const std::optional<float> typed = ReadSpeed(_speedText)) store.Speed = _shownSpeed = *typed;
    }
    // The buttons leave _shownSpeed as it was, so the next draw sees a difference and rewrites the
    // field.
    switch (overlay.Buttons({"Slow", "Normal", "Fast"})) {
    case 0: store.Speed = store.SlowSpeed; break;
    case 1: store.Speed = store.NormalSpeed; break;
    case 2: store.Speed = store.FastSpeed; break;
    default: break;
    }
    overlay.EndGroup();
}

void BotTestRunner::DrawCurrentLevel(tartlet::Overlay& overlay) {
    overlay.BeginGroup();
    overlay.Label("Current Level");
    const int level = Level::current ? Level::current->index + 1 : 0;
    if (const BotResult* row = Results->Row(level)) {
        overlay.Label(fmt::format("Games {0}, Winrate {1}, Wins {2}, Loses {3}, Errors {4}", row->GamesCount,
                                  row->WinRate, row->WinCount, row->LoseCount, row->ErrorCount));
        overlay.Label(fmt::format("Score: Min {0}, Medium {1}, Median {2}, Max {3}", row->MinScore, row->MediumScore,
                                  row->MedianScore, row->MaxScore));
        overlay.Label(fmt::format("Steps: Min {0}, Medium {1}, Median {2}, Max {3}", row->MinStepsLeaved,
                                  row->MediumStepsLeaved, row->MedianStepsLeaved, row->MaxStepsLeaved));
    } else {
        // Dashes fill the same three lines as a real row, matching the four rows, heading
        // included, that DrawOverlay reserves.
        overlay.Label("Games -, Winrate -, Wins -, Loses -, Errors -");
        overlay.Label("Score: Min -, Medium -, Median -, Max -");
        overlay.Label("Steps: Min -, Medium -, Median -, Max -");
    }
    overlay.EndGroup();
}

}  // namespace Match3

// Registered as "BotRunner", which is not the class's own name.
TARTLET_COMPONENT_NAMED(Match3::BotTestRunner, "BotRunner")
