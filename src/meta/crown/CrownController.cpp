/*
 * Keeps a timed crown event in the save and shows it as a crown on the map, a badge with a
 * countdown and a panel with a progress bar. CrownController writes the active flag, the crown
 * count and the UTC end time; the views read them back through Running, Crowns and SecondsLeft.
 * Expiry is noticed by polling about once a real second, and the map crown polls the end time for
 * itself. The map crown also remembers the look it last showed, so that it can play its exit after
 * the count is gone.
 */
#include "meta/crown/CrownController.h"

#include "board/ui/GameUI.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/lives/LivesTexts.h"
#include "meta/map/UIMap.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

constexpr double kCheckEvery = 1;  // real seconds
constexpr int kCrownPanelLevel = 20;
constexpr int kCrownLooks = 3;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// Pads but never cuts, so 7 gives "07" and 120 hours stay "120".
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// Clamps t, then eases it: t = 0.5 lands halfway, t = 0.1 covers only 0.028 of the distance.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (3 * t * t - 2 * t * t * t);
}

// Null when no map is up or the map has no crown panel, so callers must check it.
UIBasePanel* CrownPanel() {
    return UIMap::current ? UIMap::current->crownPanel.get() : nullptr;
}

}  // namespace

// ---- the event

void CrownController::Describe(Schema<CrownController>& schema) {
    schema.Field("InitCrownCurrent", &CrownController::InitCrownCurrent);
    schema.Operation("DebugCrowns", &CrownController::DebugCrowns);
    schema.Operation("EndCrowns", &CrownController::EndCrowns);
}

bool CrownController::Running() {
    return GameSave::inst && GameSave::inst->isCrownActive();
}

int CrownController::Crowns() {
    return GameSave::inst ? GameSave::inst->crownCurrent() : 0;
}

// Negative once the end has passed. A missing save or an end time that can't be parsed gives 0,
// which the expiry checks treat as over.
double CrownController::SecondsLeft(Engine& engine) {
    if (!GameSave::inst) return 0;
    const DateTime now = engine.clock().UtcNow();
    auto end = DateTime::Parse(GameSave::inst->crownEndTime());
    return end ? end->SecondsSince(now) : 0;
}

// Drops fractions and shows negative times as 00:00:00. 3725 s gives 01:02:05; hours don't wrap at
// a day, so 90000 s gives 25:00:00.
std::string CrownController::Clock(double seconds) {
    const long long whole = std::max(0LL, static_cast<long long>(seconds));
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole % 3600 / 60) + ":" + TwoDigits(whole % 60);
}

// Restarts the count at InitCrownCurrent even if an event is running; BeginIfNotRunning is the
// call that keeps it. The end is stored in UTC, as SecondsLeft compares it, so a change of time
// zone doesn't move it.
void CrownController::BeginCrowns(int seconds) {
    if (!GameSave::inst) return;
    GameSave::inst->isCrownActive(true);
    GameSave::inst->crownCurrent(InitCrownCurrent);
    GameSave::inst->crownEndTime(engine().clock().UtcNow().AddSeconds(seconds).ToText());
}

// A running event keeps its crowns and only has its end set to `seconds` from now; the new time
// replaces the rest of the old one and isn't added to it.
void CrownController::BeginIfNotRunning(int seconds) {
    if (!GameSave::inst) return;
    if (Running()) {
        GameSave::inst->crownEndTime(engine().clock().UtcNow().AddSeconds(seconds).ToText());
    } else {
        BeginCrowns(seconds);
    }
}

void CrownController::AddCrown() {
    // Running is true only with a save, so the save needs no check of its own here. The count has
    // no upper limit; the views cap it for their looks.
    if (Running()) GameSave::inst->crownCurrent(GameSave::inst->crownCurrent() + 1);
}

void CrownController::FailCrowns() {
    if (Running()) EndCrowns();
}

// Leaves the end time in the save. Running goes by the flag alone, so the old time can't revive
// the event, and the map crown can still see from it that time ran out.
void CrownController::EndCrowns() {
    if (!GameSave::inst) return;
    GameSave::inst->crownCurrent(0);
    GameSave::inst->isCrownActive(false);
}

void CrownController::OnFrame() {
    // Unscaled time keeps the check going while the game's time scale is 0.
    const double now = engine().time().unscaledTime;
    if (now <= nextUpdate_) return;
    nextUpdate_ = now + kCheckEvery;
    // The limit is 1 and not 0 because Clock already shows 00:00:00 during the last second.
    if (Running() && SecondsLeft(engine()) < 1) EndCrowns();
}

// ---- the crown on the map

void CrownAnimated::Describe(Schema<CrownAnimated>& schema) {
    schema.Field("Crown", &CrownAnimated::Crown);
    schema.Field("Crowns", &CrownAnimated::Crowns);
    schema.Operation("AddCrown", &CrownAnimated::AddCrown);
    schema.Operation("OnHideComplete", &CrownAnimated::OnHideComplete);
}

void CrownAnimated::OnStarted() {
    const int n = CrownController::Crowns();
    // Turns the count into an index into Crowns: 0 or 1 crowns give 0, 2 give 1, 3 or more give 2.
    selectedCrown_ = n <= 1 ? 0 : std::min(n, kCrownLooks) - 1;
    const bool running = CrownController::Running();
    // EndCrowns has set the count to 0 by now, so the exit would otherwise play with the first
    // look instead of the one last shown.
    if (!running && HadShown) selectedCrown_ = LastCrown;
    for (std::size_t i = 0; i < Crowns.size(); ++i) SetActive(Crowns[i], static_cast<int>(i) == selectedCrown_);
    SetActive(Crown, false);
    if (Crown) crownAnim_ = Crown->GetComponent<Animator>();
    // Without a fresh win to present, the crown appears or leaves at once; after one, a running
    // event waits for the delayed routine.
    if (GameResults::Used || GameResults::StarCount <= 0) {
        AddCrown();
    } else if (running) {
        StartRoutine(AddCrownDelayed());
    }
}

Routine CrownAnimated::AddCrownDelayed() {
    co_await Seconds(kDelay);
    if (Exp::PlayerData::GetInt("currentLevel") == kCrownPanelLevel) {
        if (UIBasePanel* panel = CrownPanel()) panel->Show();
    }
    AddCrown();
}

// Plays the entry while there are crowns, or the exit once after the event has ended. A running
// event with no crowns changes nothing. Clearing HadShown is what keeps the exit from repeating.
void CrownAnimated::AddCrown() {
    if (CrownController::Running() && CrownController::Crowns() > 0) {
        SetActive(Crown, true);
        if (crownAnim_) crownAnim_->SetTrigger("In");
        LastCrown = selectedCrown_;
        HadShown = true;
    } else if (!CrownController::Running() && HadShown) {
        HadShown = false;
        SetActive(Crown, true);
        if (crownAnim_) crownAnim_->SetTrigger("Out");
    }
}

void CrownAnimated::OnHideComplete() {
    // The "Out" clip ends here; a crown left active would play it again at the next check.
    SetActive(Crown, false);
}

void CrownAnimated::OnFrame() {
    const double now = engine().time().unscaledTime;
    if (now <= nextUpdate_) return;
    nextUpdate_ = now + kCheckEvery;
    // Reads the end time and not Running, so it works whether CrownController has already ended
    // the event or not. HadShown is cleared so that "Out" is triggered once.
    if (Crown && Crown->activeSelf() && HadShown && CrownController::SecondsLeft(engine()) < 1) {
        HadShown = false;
        if (crownAnim_) crownAnim_->SetTrigger("Out");
    }
}

// ---- the badge

void CrownMiniView::Describe(Schema<CrownMiniView>& schema) {
    schema.Field("View", &CrownMiniView::View);
    schema.Field("TimeLabel", &CrownMiniView::TimeLabel);
    schema.Operation("OnClickedButton", &CrownMiniView::OnClickedButton);
}

void CrownMiniView::OnClickedButton() {
    if (UIBasePanel* panel = CrownPanel()) panel->ShowQueue();
}

void CrownMiniView::OnFrame() {
    const double now = engine().time().unscaledTime;
    if (now <= nextUpdate_) return;
    nextUpdate_ = now + kCheckEvery;
    if (!CrownController::Running()) {
        SetActive(View, false);
        return;
    }
    if (!UICrownPanel::ShowedOnce) {
        // Set before the panel is looked up, so the automatic opening is tried only once, even if
        // there is no panel to queue.
        UICrownPanel::ShowedOnce = true;
        if (UIBasePanel* panel = CrownPanel()) panel->ShowQueue();
    }
    SetActive(View, true);
    if (TimeLabel) TimeLabel->text(CrownController::Clock(CrownController::SecondsLeft(engine())));
}

// ---- the panel

void UICrownPanel::Describe(Schema<UICrownPanel>& schema) {
    DescribeBase(schema);
    schema.Field("TimeLabel", &UICrownPanel::TimeLabel);
    schema.Field("DisabledTimeLabel", &UICrownPanel::DisabledTimeLabel);
    schema.Field("FillBackground", &UICrownPanel::FillBackground);
    schema.Field("Pointer", &UICrownPanel::Pointer);
    schema.Field("TweenSpeed", &UICrownPanel::TweenSpeed);
    schema.Field("TweenSpeedMultiplier", &UICrownPanel::TweenSpeedMultiplier);
    schema.Field("TweenDelay", &UICrownPanel::TweenDelay);
    schema.Field("Progress", &UICrownPanel::Progress);
    schema.Field("ProgressBackground", &UICrownPanel::ProgressBackground);
    schema.Field("InactiveArrow", &UICrownPanel::InactiveArrow);
    schema.Field("ActiveArrow", &UICrownPanel::ActiveArrow);
    schema.Field("ArrowImages", &UICrownPanel::ArrowImages);
    schema.Field("InactiveCrown", &UICrownPanel::InactiveCrown);
    schema.Field("ActiveCrown", &UICrownPanel::ActiveCrown);
    schema.Field("CrownImages", &UICrownPanel::CrownImages);
    schema.Operation("BeginAnimation", &UICrownPanel::BeginAnimation);
}

void UICrownPanel::OnStarted() {
    maxSeconds_ = kMaxSeconds;
}

void UICrownPanel::OnShow() {
    UIBasePanel::OnShow();
    if (!CrownController::Running()) {
        SetPictures(-1);
        return;
    }
    // Stops the tween and its speed first, so the starting look set by Animate holds until
    // TweenDelay has passed.
    CurrentSpeed = 0;
    DoAnimate = false;
    // From here on crowns count from zero: one crown is 0, and a running event without crowns is
    // -1.
    const int c = CrownController::Crowns() - 1;
    SetPictures(c);
    Animate(c);
    Invoke("BeginAnimation", TweenDelay);
}

void UICrownPanel::SetPictures(int count) {
    // At most one crown is lit, and counts above 2 light the third: five crowns arrive as 4 and
    // light index 2. A count of -1 lights none.
    const int lit = count < 0 ? -1 : std::min(count, 2);
    for (std::size_t i = 0; i < CrownImages.size(); ++i) {
        const bool on = static_cast<int>(i) == lit;
        if (i < ActiveCrown.size()) SetActive(ActiveCrown[i], on);
        if (i < InactiveCrown.size()) SetActive(InactiveCrown[i], !on);
        if (i < ArrowImages.size() && ArrowImages[i]) ArrowImages[i]->sprite(on ? ActiveArrow : InactiveArrow);
    }
}

// Sets the starting look and the target for OnFrame from a table whose first row is for -1. Two
// crowns arrive as 1 and take the third row: the bar starts at 0.1 and runs to 0.5. The first and
// last rows are already final, so they set Animated and nothing moves.
void UICrownPanel::Animate(int count) {
    if (Animated) return;
    count = std::clamp(count, -1, 3);
    struct Row {
        bool background;
        float start;  // negative: unchanged
        bool animated;
        int to;
    };
    static constexpr Row kRows[] = {
        {false, -1, true, -1}, {true, 0, false, 0}, {true, 0.1f, false, 1}, {true, 0.5f, false, 2}, {true, 1, true, 2}};
    const Row& row = kRows[count + 1];
    if (ProgressBackground) ProgressBackground->object().SetActive(row.background);
    if (Progress && row.start >= 0) Progress->value(row.start);
    Animated = row.animated;
    AnimateTo = row.to;
}

void UICrownPanel::OnFrame() {
    const float dt = engine().time().deltaTime;
    if (!Animated && DoAnimate) {
        // The speed itself eases towards TweenSpeed, giving a soft start; the clamp keeps a long
        // frame from overshooting it.
        CurrentSpeed = CurrentSpeed + (TweenSpeed - CurrentSpeed) * std::clamp(TweenSpeedMultiplier * dt, 0.0f, 1.0f);
        const float t = CurrentSpeed * dt;
        if ((AnimateTo == 2 || AnimateTo == 1) && Progress) {
            const float goal = AnimateTo == 2 ? 1.0f : 0.5f;
            const float v = SmoothStep(Progress->value(), goal, t);
            // Each step covers only a part of the remaining distance, so the bar would creep
            // without arriving. Within 0.02 of the goal, above 0.48 or 0.98, it snaps and the
            // tween ends.
            if (v > goal - 0.02f) {
                Animated = true;
                Progress->value(goal);
            } else {
                Progress->value(v);
            }
        } else if (AnimateTo == 0 && ProgressBackground) {
            Colour colour = ProgressBackground->colour();
            const float a = SmoothStep(colour.a / 255.0f, 1, t);
            colour.a = static_cast<std::uint8_t>(a > 0.98f ? 255 : std::lround(a * 255));
            if (a > 0.98f) Animated = true;
            ProgressBackground->colour(colour);
        }
    }
    const bool running = CrownController::Running();
    if (TimeLabel) TimeLabel->object().SetActive(running);
    if (DisabledTimeLabel) DisabledTimeLabel->object().SetActive(!running);
    // Without an event the dial rests full with its pointer upright, and the countdown below is
    // skipped.
    if (!running) {
        if (FillBackground) FillBackground->fillAmount(1);
        if (Pointer) Pointer->localEuler({0, 0, 0});
        return;
    }
    const double left = CrownController::SecondsLeft(engine());
    if (TimeLabel) TimeLabel->text(CrownController::Clock(left));
    if (FillBackground) FillBackground->fillAmount(UILifeTimer::Fill(left, maxSeconds_));
    if (Pointer) Pointer->localEuler({0, 0, UILifeTimer::Angle(left, true)});
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::CrownController, "CrownController")
TARTLET_COMPONENT_NAMED(tartlet::CrownAnimated, "CrownAnimated")
TARTLET_COMPONENT_NAMED(tartlet::CrownMiniView, "CrownMiniView")
TARTLET_COMPONENT_NAMED(tartlet::UICrownPanel, "UICrownPanel")
