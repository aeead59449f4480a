#pragma once
// The map's small daily button: visible while the map's calendar is set up and today's reward can
// be claimed, with the day as its caption ("DAY 1"). A tap queues the calendar while the game
// server is connected; offline it drops the calendar for this visit, so the button goes.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Object;
class Text;

class DailyPanelMiniView : public Component {
public:
    static void Describe(Schema<DailyPanelMiniView>& schema);
    void OnLocalizationChange();
    void OnClickedButton();

    Ref<Object> View;
    Ref<Text> DayLabel;
    std::string count;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
};

}  // namespace tartlet
