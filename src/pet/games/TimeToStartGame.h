#pragma once
// The countdown label of the training games: "3", "2", "1", then "GO", each shown for 0.8 s. It
// hides itself when it first starts; the games' views set it.

#include "engine/core/Component.h"

namespace tartlet {

class Text;

class TimeToStartGame : public Component {
public:
    static void Describe(Schema<TimeToStartGame>& schema);
    static constexpr float kShowSeconds = 0.8f;

    /// "GO" for 0, else the number.
    void SetTimeToGameStart(int time);
    /// Hides the label.
    void SetActive();

    Ref<Text> timeText;

protected:
    void OnStarted() override { SetActive(); }
};

}  // namespace tartlet
