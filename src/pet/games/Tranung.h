#pragma once
// The timed run: 30 m against a 20 s clock. Each tap adds 0.2 m/s of sprint (while below 2.5);
// the sprint fades by 0.3 m/s a second and the pet covers its sprint plus 0.21 m/s while it has
// any. Reaching the end in time wins 300 experience, training +100 and the Training statistic;
// the clock running out (at 0 or less) loses. The best winning time of this app run is the record
// (kept by TimeManager).
// StartTraning (bound to the start button) sets a run up; the first instance is `inst`.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Animator;
class Slider;
class Text;

class Tranung : public Component {
public:
    static void Describe(Schema<Tranung>& schema);

    static inline Ref<Tranung> inst;
    static constexpr float kDistance = 30;     // metres
    static constexpr float kTime = 20;         // seconds
    static constexpr float kTapSpeed = 0.2f;   // m/s a tap
    static constexpr float kTopSpeed = 2.5f;   // taps add only below this
    static constexpr float kFade = 0.3f;       // m/s lost a second
    static constexpr float kBasePace = 0.21f;  // m/s, only while sprinting
    static constexpr int kWinExp = 300;
    static constexpr float kWinTraining = 100;

    void OssikAddSpeed();
    void StartTraning();
    void ClearTraining();
    void HideWinTraningPanel();

    /// "#.#" and "#.##": at most that many decimals, no trailing zeros, no leading 0 ("0.5" is ".5",
    /// 0 is empty).
    static std::string Format(float value, int decimals);

    float distance = kDistance;
    float timerGame = kTime;
    float mySpeed = 0;
    bool isTraning = false;
    bool isShowWindow = false;
    bool won = false;

    Ref<Animator> myAnimator;
    Ref<Slider> mySlider;
    Ref<Object> TraningWindow, WinTraningPanel, GameOwer, NewLabel, btnStartTraining, btnGameBall;
    Ref<Text> textDistance, textTimerGame, timeText, speedText, recordText;

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
    void OnFrame() override;

private:
    void ShowWinTraningPanel();
    void Show(Text* text, const char* term, const char* fallback, const std::string& number) const;
};

}  // namespace tartlet
