#pragma once
// The jump rope's labels, beside its JampController: while enabled it shows the controller's
// countdown on the shared countdown label and its jump count as a number. The countdown label sits
// outside the game's object, so that its first start (which hides it) cannot swallow the first "3".

#include "engine/core/Component.h"

namespace tartlet {

class JampController;
class Text;
class TimeToStartGame;

class JampView : public Component {
public:
    static void Describe(Schema<JampView>& schema);

    Ref<TimeToStartGame> timeToStartGame;
    Ref<Text> countJampText;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowTime(int time);
    void ShowCount(int count);

    JampController* controller_ = nullptr;
};

}  // namespace tartlet
