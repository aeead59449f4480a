/*
 * Each Click handler takes the same two steps: OffAllControllers clears whatever game was on, then
 * StartGame activates the chosen object and messages it. StartGame switches nothing else off, so
 * it relies on its caller having cleared the others first. The object references are filled from
 * scene data and tested before use, so an unbound one is skipped.
 */
#include "pet/games/UITrainingPanel.h"

#include "engine/data/Readers.h"

namespace tartlet {

void UITrainingPanel::Describe(Schema<UITrainingPanel>& schema) {
    DescribeBase(schema);
    schema.Field("jampController", &UITrainingPanel::jampController);
    schema.Field("runController", &UITrainingPanel::runController);
    schema.Field("panchingController", &UITrainingPanel::panchingController);
    schema.Field("ballGameController", &UITrainingPanel::ballGameController);
    schema.Field("ballController", &UITrainingPanel::ballController);
    schema.Field("hint", &UITrainingPanel::hint);
    schema.Operation("ClickPanchingGame", &UITrainingPanel::ClickPanchingGame);
    schema.Operation("ClickJumpGame", &UITrainingPanel::ClickJumpGame);
    schema.Operation("ClickRunGame", &UITrainingPanel::ClickRunGame);
    schema.Operation("ClickBallGame", &UITrainingPanel::ClickBallGame);
    schema.Operation("OffAllControllers", &UITrainingPanel::OffAllControllers);
}

void UITrainingPanel::OnCreated() {
    UIBasePanel::OnCreated();
    if (!inst) inst = this;
}

void UITrainingPanel::OnDestroyed() {
    // A second panel being destroyed leaves the registered one reachable.
    if (inst.get() == this) inst = nullptr;
    UIBasePanel::OnDestroyed();
}

void UITrainingPanel::OnEnabled() {
    OffAllControllers();
    // The hint has to be switched back on here because StartGame hid it for the previous game.
    if (hint) hint->SetActive(true);
}

void UITrainingPanel::OffAllControllers() {
    for (Object* game : {jampController.get(), runController.get(), panchingController.get(), ballGameController.get(),
                         ballController.get()})
        if (game) game->SetActive(false);
}

void UITrainingPanel::StartGame(Object* game) {
    // With no object bound, the hint stays as it was and no game starts.
    if (!game) return;
    if (hint) hint->SetActive(false);
    // Activation comes before the message, so GameStart is sent to an object already switched on.
    game->SetActive(true);
    game->SendMessage("GameStart");
}

void UITrainingPanel::ClickPanchingGame() {
    OffAllControllers();
    StartGame(panchingController.get());
}

void UITrainingPanel::ClickJumpGame() {
    OffAllControllers();
    StartGame(jampController.get());
}

void UITrainingPanel::ClickRunGame() {
    OffAllControllers();
    StartGame(runController.get());
}

void UITrainingPanel::ClickBallGame() {
    OffAllControllers();
    // OffAllControllers has just switched the ball off along with the games, so it is turned on
    // again before GameStart is sent.
    if (ballController) ballController->SetActive(true);
    StartGame(ballGameController.get());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITrainingPanel, "UITrainingPanel")
