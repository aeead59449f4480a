#pragma once
// The pet's level-up popup on the map (the map root's `levelRewardPanel`): it congratulates and
// shows the reward of the level reached. OssikLevelManager shows it and sends Init with the
// reward's text. It credits nothing. Not modal, so it can open over the screen that fed the pet.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;

class UILevelRewardPanel : public UIBasePanel {
public:
    static void Describe(Schema<UILevelRewardPanel>& schema);

    void Init(std::string reward);

    void ClickOk() { Hide(); }

    Ref<Text> crysatallCount;
};

}  // namespace tartlet
