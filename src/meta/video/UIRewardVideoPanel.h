#pragma once
// The map's video offer: its watch button hides the panel, and the scene binds the start of the
// video (RewardedAds.ShowRewardedAd) to the same button.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class Image;
class Text;

class UIRewardVideoPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIRewardVideoPanel>& schema);

    void WatchClick() { Hide(); }

    Ref<Text> textPrice;
    Ref<Image> CloseButton;
};

}  // namespace tartlet
