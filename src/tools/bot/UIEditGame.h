#pragma once
// The designer's test toolbar of the level scene, drawn on the developer overlay: the level's
// number, a time-scale slider, the bot toggle, the level's editor, next, previous and restart, and
// the bot's win and loss counters (written by Match3Bot). It hides itself when made and shows
// when a test run (BotTestRunner) switches the bot on. Going to another level or to the editor
// stops a running run first, so that no other level's game counts in this level's row.

#include "engine/core/Component.h"
#include "engine/overlay/Overlay.h"

#include <string>

namespace Match3 {

class UIEditGame : public tartlet::Component, public tartlet::OverlayClient {
public:
    static constexpr float kSliderToBotScale = 100;  // with the bot on, the slider's 1 is 100 x

    static void Describe(tartlet::Schema<UIEditGame>& schema);
    /// The toolbar of the open level scene.
    static inline tartlet::Ref<UIEditGame> current;

    void SliderValueChanged();
    void ToggleBot(bool value);
    /// The scene's bot on or off, then the slider's time scale.
    void ActivateBot(bool value);
    void EditCurLevel();
    void EditNextLevel();
    void EditPrevLevel();
    void EditRestartLevel();
    void DrawOverlay(tartlet::Overlay& overlay) override;

    std::string numLevelText;
    float timeSlider = 1;
    bool botToggle = false;
    std::string botText;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void StopRun();
    void LoadLevel(int selection);
};

}  // namespace Match3
