/*
 * Passes the controller's events on to two labels. Enabling looks up the JampController on the
 * same object and subscribes both handlers; disabling removes them, so the labels follow the game
 * just while this view is enabled. With no controller found, nothing is subscribed and the view
 * stays idle.
 */
#include "pet/games/JampView.h"

#include "engine/data/Readers.h"
#include "engine/ui/Text.h"
#include "pet/games/JampController.h"
#include "pet/games/TimeToStartGame.h"

#include <string>

namespace tartlet {

void JampView::Describe(Schema<JampView>& schema) {
    schema.Field("timeToStartGame", &JampView::timeToStartGame);
    schema.Field("countJampText", &JampView::countJampText);
}

void JampView::OnEnabled() {
    controller_ = object().GetComponent<JampController>();
    if (!controller_) return;
    controller_->OnChangeTimeToGame.Add(this, &JampView::ShowTime);
    controller_->OnChangeCountJamp.Add(this, &JampView::ShowCount);
}

// Relies on the pointer stored by OnEnabled, so the handlers leave the controller they were added
// to.
void JampView::OnDisabled() {
    if (!controller_) return;
    controller_->OnChangeTimeToGame.Remove(this, &JampView::ShowTime);
    controller_->OnChangeCountJamp.Remove(this, &JampView::ShowCount);
    controller_ = nullptr;
}

void JampView::ShowTime(int time) {
    if (timeToStartGame) timeToStartGame->SetTimeToGameStart(time);
}

void JampView::ShowCount(int count) {
    if (countJampText) countJampText->text(std::to_string(count));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::JampView, "JampView")
