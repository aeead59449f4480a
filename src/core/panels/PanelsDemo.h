#pragma once
// The buttons of the panels demo: two panels queued over one shade, a message that jumps the
// queue, a toast, and a switch to the other demo room through the clouds.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class UIBasePanel;
class UIMessagePanel;
class UINotificationPanel;

class PanelsDemo : public Component {
public:
    static void Describe(Schema<PanelsDemo>& schema);

    void ShowQueued();
    void Interrupt();
    void Toast();
    void Switch();

    Ref<UIBasePanel> first;
    Ref<UIBasePanel> second;
    Ref<UIMessagePanel> message;
    Ref<UINotificationPanel> toast;
    std::string scene;
};

}  // namespace tartlet
