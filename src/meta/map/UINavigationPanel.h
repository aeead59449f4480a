#pragma once
// The map's top bar: the lives, coins and settings buttons. Lives open the out-of-lives panel
// (with its refill offer) unless the lives are full, which only shows a toast; coins open the
// shop page from "up_bar".

#include "engine/core/Component.h"

namespace tartlet {

class UINavigationPanel : public Component {
public:
    static void Describe(Schema<UINavigationPanel>& schema);

    /// More lives than this count as full here.
    static constexpr int kFullLives = 4;

    void ShowSetting();
    void ShowLive();
    void ShowMoney();
};

}  // namespace tartlet
