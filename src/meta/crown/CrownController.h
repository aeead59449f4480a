#pragma once
// The crown event: a timed win streak that the game server grants. While it runs each won level
// adds a crown and the first lost level ends it; it also ends within a second of its end time.
// The controller lives in the app-wide root from start-up (the server's answer and the level's
// result reach it in any scene). Its state is the save's "ac" and "cc" and the device preference
// "ce" (the end, UTC, as text; a missing end reads as now, so as over).
//
// On the map the crown rides on the pet (CrownAnimated: "In" when a streak runs, "Out" once when
// it has ended), the side badge counts down (CrownMiniView) and the crown panel (UICrownPanel)
// shows the streak's crowns, its progress and a dial of the time left.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"

#include <optional>
#include <vector>

namespace tartlet {

class Animator;
class Image;
class Slider;
class Text;

class CrownController : public Component {
public:
    static void Describe(Schema<CrownController>& schema);
    static inline Ref<CrownController> inst;

    void BeginCrowns(int seconds);
    void BeginIfNotRunning(int seconds);
    void AddCrown();
    void FailCrowns();
    void EndCrowns();
    void DebugCrowns() { BeginCrowns(kDebugSeconds); }

    static bool Running();
    static int Crowns();
    /// Seconds left of the event (negative once over); 0 without a save.
    static double SecondsLeft(Engine& engine);
    /// "hh:mm:ss" with the hours not wrapped at a day.
    static std::string Clock(double seconds);

    static constexpr int kDebugSeconds = 10000;
    int InitCrownCurrent = 0;

protected:
    void OnCreated() override { inst = this; }
    void OnDestroyed() override {
        if (inst.get() == this) inst.reset();
    }
    void OnFrame() override;

private:
    double nextUpdate_ = 0;
};

class CrownAnimated : public Component {
public:
    static void Describe(Schema<CrownAnimated>& schema);
    static inline bool HadShown = false;
    static inline int LastCrown = 0;
    static constexpr float kDelay = 3;  // seconds after a fresh win before the crown goes on

    void AddCrown();
    /// Hides the crown once its "Out" clip has ended, so it does not repeat.
    void OnHideComplete();

    Ref<Object> Crown;
    std::vector<Ref<Object>> Crowns;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Routine AddCrownDelayed();
    Ref<Animator> crownAnim_;
    int selectedCrown_ = 0;
    double nextUpdate_ = 0;
};

class CrownMiniView : public Component {
public:
    static void Describe(Schema<CrownMiniView>& schema);
    void OnClickedButton();

    Ref<Object> View;
    Ref<Text> TimeLabel;

protected:
    void OnFrame() override;

private:
    double nextUpdate_ = 0;
};

class UICrownPanel : public UIBasePanel {
public:
    static void Describe(Schema<UICrownPanel>& schema);
    static inline bool ShowedOnce = false;
    static constexpr float kMaxSeconds = 3 * 3600;

    void SetPictures(int count);
    void Animate(int count);
    void BeginAnimation() { DoAnimate = true; }

    Ref<Text> TimeLabel, DisabledTimeLabel;
    Ref<Image> FillBackground;
    Ref<Object> Pointer;
    float TweenSpeed = 2, TweenSpeedMultiplier = 2, TweenDelay = 0.5f;
    Ref<Slider> Progress;
    Ref<Image> ProgressBackground;
    SpriteRef InactiveArrow, ActiveArrow;
    std::vector<Ref<Image>> ArrowImages;
    std::vector<Ref<Object>> InactiveCrown, ActiveCrown;
    std::vector<Ref<Image>> CrownImages;
    bool Animated = false;
    int AnimateTo = -1;
    bool DoAnimate = false;
    float CurrentSpeed = 0;

protected:
    void OnShow() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    float maxSeconds_ = kMaxSeconds;
};

}  // namespace tartlet
