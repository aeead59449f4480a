#pragma once
// The training screen, the map's training panel: a selector of the pet's small games (punching
// bag, jump rope, running, ball) so that exactly one runs at a time. Choosing a game switches all
// of them off, then the chosen controller's object on and calls its GameStart. Opening or closing
// the screen switches every game off. The ball's controller is started active elsewhere (the home
// toggle uses it too); the ball game's own GameStart activates what it needs.
// The games are reached by their objects and started by message, so this panel knows none of
// their classes; the first instance is `inst`.

#include "core/panels/UIBasePanel.h"

namespace tartlet {

class UITrainingPanel : public UIBasePanel {
public:
    static void Describe(Schema<UITrainingPanel>& schema);

    static inline Ref<UITrainingPanel> inst;

    void ClickPanchingGame();
    void ClickJumpGame();
    void ClickRunGame();
    void ClickBallGame();
    /// Deactivates the four games' objects and the ball.
    void OffAllControllers();

    Ref<Object> jampController, runController, panchingController, ballGameController, ballController;
    /// The screen's own hint ("choose a game"), shown until a game is chosen: a game brings its own.
    Ref<Object> hint;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override { OffAllControllers(); }

private:
    void StartGame(Object* game);
};

}  // namespace tartlet
