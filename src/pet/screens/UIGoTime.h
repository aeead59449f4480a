#pragma once
// The home page's quick care: the mood button (sleep +50 and 200 experience, without limit) and
// the training button (while the training meter is below 80 the pet runs for 10 s: training
// +100 and 300 experience; otherwise it shows it is hungry). Its three sliders show the meters
// every frame.

#include "engine/core/Component.h"

namespace tartlet {

class Slider;

class UIGoTime : public Component {
public:
    static void Describe(Schema<UIGoTime>& schema);

    static constexpr float kMoodSleep = 50;
    static constexpr int kMoodExp = 200;
    static constexpr float kTrainingPoints = 100;
    static constexpr int kTrainingExp = 300;
    static constexpr float kTiredFrom = 80;  // training-meter points
    static constexpr float kRunSeconds = 10.0f;

    void AddMoodOssik();
    void AddTrainingOssik();
    void StopWheal();
    void CalculateSliderEat();
    void CalculateSliderMood();
    void CalculateSliderTraining();

    Ref<Slider> sliderEat, sliderMood, sliderTraining;

protected:
    void OnFrame() override;
};

}  // namespace tartlet
