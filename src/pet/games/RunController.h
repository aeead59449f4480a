#pragma once
// The running game: the pet runs at `speed` (its animator's playback speed). During the countdown
// the speed warms up from 0.8 to 1.9; then it decays by itself (a fifth of the gauge's range a
// second) and each tap adds 0.1. The normalised speed must stay inside a target window on the
// gauge that moves every 3 s (windows 0, 1, 2, 3, then at random from 3 on, blending over 5 s);
// leaving it restarts the run. The window is a scroll bar's handle over the gauge (`scrollBar`:
// its value and size). UITrainingPanel starts it by GameStart.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class Animator;
class ScrollBar;
class Slider;
class TimeToStartGame;

class RunController : public Component {
public:
    struct RunData {
        static void Describe(Schema<RunData>& schema);
        float scrollValue = 0.5f;  // the window's place, 0..1
        float scrollSize = 0.2f;   // its width, 0..1
    };

    static void Describe(Schema<RunController>& schema);

    static constexpr float kStepSeconds = 3;
    static constexpr float kWarmSpeed = 1.9f;
    static constexpr float kWarmSeconds = 6;   // from 0 to kWarmSpeed
    static constexpr float kDecay = 0.2f;      // of the gauge's range a second
    static constexpr float kBlendRate = 0.2f;  // a full blend takes 5 s
    static constexpr float kTapSpeed = 0.1f;

    void GameStart();
    void OssikAddSpeed();
    void SetAnimatorSpeed(float value);

    float speed() const { return speed_; }
    void speed(float value);
    int level() const { return level_; }
    void level(int value);
    /// The window now: its place and width on the gauge, 0..1.
    float windowValue() const;
    float windowSize() const;
    bool InWindow() const;
    bool running() const { return _isStartGame && _isReady; }

    Ref<Animator> animator;
    Ref<Slider> slider;
    Ref<ScrollBar> scrollBar;
    Ref<TimeToStartGame> timeToStartGame;
    int timerToGame = 3;
    float _maxSpeed = 3, _minSpeed = 0.8f;
    std::vector<RunData> levels;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    Routine TimeToGame();
    Routine CountLevel();
    void ShowSpeed();
    void ShowWindow();

    bool _isReady = false, _isStartGame = false, _isSpeedReady = false;
    float speed_ = 0.8f;
    int level_ = 0;
    float t = 0, tempSize = 0, tempValue = 0;
    float value_ = 0.5f, size_ = 0.2f;
};

}  // namespace tartlet
