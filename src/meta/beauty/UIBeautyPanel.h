#pragma once
// The city's beauty meter on the map shop: a bar filling toward the next beauty level, the level's
// number and, after a purchase, the gain ("+20") that pops up while the bar fills over 1.5 s.
// It listens to GameEvents::OnBuySuccess while it lives and reads the points from
// BeautyController; the shop records the item before it raises the event, so the new points count.

#include "engine/core/Component.h"

namespace tartlet {

class Animator;
class Slider;
class Text;

class UIBeautyPanel : public Component {
public:
    static void Describe(Schema<UIBeautyPanel>& schema);
    static constexpr float kFillSeconds = 1.5f;
    /// How long the gain stays up after the bar has filled.
    static constexpr float kGainHoldSeconds = 0.6f;

    /// Shows the current points; after a gain, pops the gain and fills the bar toward them.
    void Refresh();
    /// The points the meter shows now (the last refresh's).
    int shownPoints() const { return previous_; }

    Ref<Slider> slider;
    Ref<Text> fxText;
    Ref<Text> levelText;
    /// Plays "Anim" on a gain, when the scene gives it one.
    Ref<Animator> effect;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ShowLevel(int points);
    void HideGain();

    int previous_ = 0;
    bool started_ = false;
};

}  // namespace tartlet
