#pragma once
// The pet's level bar: a filled image with the level number and the reward of the level. On every
// experience gain the bar runs for one second from where it stands to the new progress; on a
// level-up it first runs full, then from empty to the progress within the new level, and only
// then shows the new number and reward. A level-up is told by the level number, so a gain that
// lands lower in the new level than the bar stood, or higher, both run full first.
//
// It listens to OssikLevelManager::OnChangeExp while enabled and catches up when enabled again.

#include "engine/core/Component.h"

namespace tartlet {

class Image;
class Text;

class UILevel : public Component {
public:
    static void Describe(Schema<UILevel>& schema);

    static constexpr float kRunSeconds = 1.0f;
    static constexpr int kTestExp = 5500;

    void RefreshLevel();
    /// Designer button: a lot of experience.
    void AddExp();

    Ref<Image> lineLevel;
    Ref<Text> level, levelReward;
    float minimum = 0, maximum = 1, temp = 1;
    /// The run's clock, one for every bar.
    static inline float t = 0;

    /// The level the labels show.
    int shownLevel() const { return shownLevel_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    void ShowLabels();
    float Progress() const;

    int shownLevel_ = -1;
    bool levelUpPending_ = false;
    bool subscribed_ = false;
};

}  // namespace tartlet
