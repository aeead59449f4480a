#pragma once
// The home page's indicator group (lives, coins, premium, chests, badges): UIIndicatorHider fades
// it out while another tab's page is open and back in on the home tab, half a second for a full
// fade; it stops taking presses at once when hidden. UIIndicatorsPanel is the plain panel that
// the room edit panel hides while it is open.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class CanvasGroup;

class UIIndicatorHider : public Component {
public:
    static void Describe(Schema<UIIndicatorHider>& schema);

    static constexpr float kFadeRate = 2;  // alpha per second

    static inline Ref<UIIndicatorHider> inst;

    void Show();
    void Hide();

    float targetAlpha = 1;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<CanvasGroup> group_;
};

class UIIndicatorsPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIIndicatorsPanel>& schema) { DescribeBase(schema); }
};

}  // namespace tartlet
