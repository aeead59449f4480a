/*
 * Pits a decaying speed, raised by taps, against a moving window on the gauge. GameStart sets the
 * first window and starts two routines: one counts down and then opens the run, the other picks a
 * new window every few seconds. OnFrame warms the speed up, later lets it decay, blends the window
 * towards the current level and calls GameStart when the speed falls outside. The blend starts
 * from `tempSize` and `tempValue`, captured at each level change.
 */
#include "pet/games/RunController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/ui/Slider.h"
#include "pet/games/ScrollBar.h"
#include "pet/games/TimeToStartGame.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tartlet {

void RunController::RunData::Describe(Schema<RunData>& schema) {
    schema.Field("scrollValue", &RunData::scrollValue);
    schema.Field("scrollSize", &RunData::scrollSize);
}

void RunController::Describe(Schema<RunController>& schema) {
    schema.Field("animator", &RunController::animator);
    schema.Field("slider", &RunController::slider);
    schema.Field("scrollBar", &RunController::scrollBar);
    schema.Field("timeToStartGame", &RunController::timeToStartGame);
    schema.Field("timerToGame", &RunController::timerToGame);
    schema.Field("maxSpeed", &RunController::_maxSpeed);
    schema.Field("minSpeed", &RunController::_minSpeed);
    schema.Field("levels", &RunController::levels).Required();
    schema.Operation("GameStart", &RunController::GameStart);
    schema.Operation("OssikAddSpeed", &RunController::OssikAddSpeed);
    schema.Operation("SetAnimatorSpeed", &RunController::SetAnimatorSpeed);
}

void RunController::speed(float value) {
    speed_ = std::clamp(value, _minSpeed, _maxSpeed);
    SetAnimatorSpeed(speed_);
}

void RunController::SetAnimatorSpeed(float value) {
    if (animator) animator->speed(value);
}

void RunController::level(int value) {
    // With no levels the upper bound is 0, not -1, which keeps the clamp's bounds in order.
    level_ = std::clamp(value, 0, std::max(0, static_cast<int>(levels.size()) - 1));
}

void RunController::GameStart() {
    StopAllRoutines();  // one window-step routine after a failure
    level(0);
    if (!levels.empty()) {
        size_ = levels[0].scrollSize;
        value_ = levels[0].scrollValue;
    }
    // Counts as a finished blend, so the first window stands in its place at once instead of
    // sliding there.
    t = 1;
    ShowWindow();
    tempSize = windowSize();
    tempValue = windowValue();
    speed(0);
    ShowSpeed();
    _isSpeedReady = false;
    _isReady = false;
    _isStartGame = true;
    if (animator) animator->Play("Wheal");
    StartRoutine(TimeToGame());
    StartRoutine(CountLevel());
}

Routine RunController::TimeToGame() {
    for (int i = 0; i <= timerToGame; ++i) {
        if (timeToStartGame) timeToStartGame->SetTimeToGameStart(timerToGame - i);
        co_await Seconds(1);
    }
    _isReady = true;
    _isSpeedReady = true;
}

Routine RunController::CountLevel() {
    constexpr int kFirstRandom = 3;
    for (;;) {
        co_await Seconds(kStepSeconds);
        level(level_ + 1);
        // Levels 1, 2 and 3 come in turn; the step to 4 is replaced by a random pick from 3 on.
        // With just four levels the clamp holds the step at 3 and nothing is drawn.
        if (level_ > kFirstRandom) level(engine().random().Range(kFirstRandom, static_cast<int>(levels.size())));
        // A step comes every 3 s but a full blend needs 5, so a blend can be cut off at about 0.6;
        // starting from the window as it stands avoids a jump.
        tempSize = windowSize();
        tempValue = windowValue();
        t = 0;
    }
}

void RunController::OssikAddSpeed() {
    if (_isReady && _isStartGame) speed(speed_ + kTapSpeed);
}

bool RunController::InWindow() const {
    // Speed 1.9 between 0.8 and 3 gives 0.5; a window of place 0.5 and size 0.2 accepts 0.4 to
    // 0.6.
    const float n = (speed_ - _minSpeed) / (_maxSpeed - _minSpeed);
    const float value = windowValue(), size = windowSize();
    return !(n > value + size * (1 - value) || n < value - size * value);
}

void RunController::OnFrame() {
    const float dt = engine().time().deltaTime;
    if (!_isSpeedReady) {
        // Gains 1.9 / 6, about 0.32 a second, so from 0.8 the top of 1.9 is reached in about 3.5
        // s, within a countdown of 4 s.
        speed(std::clamp(speed_ + dt * kWarmSpeed / kWarmSeconds, 0.0f, kWarmSpeed));
        ShowSpeed();
    }
    if (!running() || levels.empty()) return;
    const float range = slider ? slider->maxValue() - slider->minValue() : _maxSpeed - _minSpeed;
    // With a range of 0.8 to 3 this takes 0.44 a second, so holding the speed needs four to five
    // taps a second.
    speed(speed_ - dt * range * kDecay);
    ShowSpeed();
    t += dt * kBlendRate;
    const RunData& target = levels[static_cast<size_t>(level_)];
    const float blend = std::clamp(t, 0.0f, 1.0f);
    size_ = glm::mix(tempSize, target.scrollSize, blend);
    value_ = glm::mix(tempValue, target.scrollValue, blend);
    ShowWindow();
    if (!InWindow()) GameStart();
}

void RunController::ShowSpeed() {
    if (slider) slider->value(speed_);
}

float RunController::windowValue() const {
    // The bar's own value is read back, so the test uses the same clamped window that is laid out.
    return scrollBar ? scrollBar->value() : value_;
}

float RunController::windowSize() const {
    return scrollBar ? scrollBar->size() : size_;
}

void RunController::ShowWindow() {
    if (!scrollBar) return;
    // The handle spans the speeds the window accepts, on the gauge's own 0..1.
    scrollBar->size(size_);
    scrollBar->value(value_);
}

void RunController::OnDisabled() {
    StopAllRoutines();
    _isStartGame = false;
    _isReady = false;
    SetAnimatorSpeed(1);
    if (animator && animator->isActiveAndEnabled()) animator->Play("Idle");
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::RunController, "RunController")
