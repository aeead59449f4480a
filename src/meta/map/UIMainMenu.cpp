/*
 * Hurries the comic along by bending the engine's time scale, never by jumping. OnTap picks the
 * mark to reach, and OnFrame shapes the scale between prevTime and nextTime. A nextTime of 0 means
 * that no hurry is under way.
 */
#include "meta/map/UIMainMenu.h"

#include "core/loading/LoadingMenager.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tartlet {

void UIComics::Describe(Schema<UIComics>& schema) {
    schema.Field("speed", &UIComics::speed);
    schema.Field("sliders", &UIComics::sliders);
    schema.Operation("Show", &UIComics::Show);
    schema.Operation("OnTap", &UIComics::OnTap);
}

void UIComics::Show() {
    elapsed_ = 0;
    nextTime = prevTime = 0;
    object().SetActive(true);
}

void UIComics::OnTap() {
    // From the later of the present moment and a mark being hurried to, so a tap never stays put.
    const float from = std::max(static_cast<float>(elapsed_), nextTime);
    // Takes the first later mark in list order, so the marks must ascend. With marks 3, 6 and 9
    // and 4 s played, a tap heads for 6 and another during that hurry for 9.
    auto next = std::find_if(sliders.begin(), sliders.end(), [from](float mark) { return mark > from; });
    if (next == sliders.end()) {
        nextTime = prevTime = 0;
        engine().time().timeScale = 1;
        if (LoadingMenager* loader = LoadingMenager::inst()) loader->Load(kNextScene);
        return;
    }
    prevTime = static_cast<float>(elapsed_);
    nextTime = *next;
}

void UIComics::OnFrame() {
    elapsed_ += engine().time().deltaTime;
    if (nextTime <= 0) return;
    if (elapsed_ >= nextTime) {
        engine().time().timeScale = 1;
        prevTime = nextTime;
        nextTime = 0;
        return;
    }
    // The floor keeps the division finite when the tap falls almost on the mark.
    const double stretch = std::max(1e-3, static_cast<double>(nextTime - prevTime));
    const double t = std::clamp(std::sin((elapsed_ - prevTime) / stretch * std::numbers::pi), 0.0, 1.0);
    // At the default speed of 5 the scale is 3 after a sixth of the stretch and 5 at its middle.
    engine().time().timeScale = static_cast<float>(1 + (speed - 1) * t);
}

void UIMainMenu::Describe(Schema<UIMainMenu>& schema) {
    schema.Field("Comics", &UIMainMenu::Comics);
    schema.Operation("OnPlayClick", &UIMainMenu::OnPlayClick);
}

void UIMainMenu::OnPlayClick() {
    if (Comics) Comics->Show();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIComics, "UIComics")
TARTLET_COMPONENT_NAMED(tartlet::UIMainMenu, "UIMainMenu")
