/*
 * Drives the comic's clock and the engine's time scale between marks. OnTap only chooses the
 * journey by setting prevTime and nextTime; OnFrame then adds the frame time, sets the scale from
 * the share travelled and ends the journey at the mark.
 */
#include "meta/settings/UIComics.h"

#include "core/loading/LoadingMenager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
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
    clock_ = 0;
    nextTime = prevTime = 0;
    object().SetActive(true);
}

float UIComics::ScaleAt(float share) const {
    // With speed 5, a share of 0.5 gives 5 and a share of 1/6 gives 1 + 4 * 0.5 = 3. The clamp
    // removes the tiny negative sine that rounding can give at share 1.
    float t = std::clamp(std::sin(share * std::numbers::pi_v<float>), 0.0f, 1.0f);
    return 1 + (speed - 1) * t;
}

void UIComics::OnTap() {
    // Travel on from the mark being reached, or from where the comic has got to by itself.
    float from = std::max(clock_, nextTime > 0 ? nextTime : prevTime);
    // The first mark beyond `from` is taken, so sliders must be in ascending order. With marks 2,
    // 5, 9, a tap at 1 heads for 2, and another tap at 1.5 heads for 5.
    auto next = std::find_if(sliders.begin(), sliders.end(), [&](float mark) { return mark > from; });
    if (next == sliders.end()) {
        nextTime = 0;
        // The scale belongs to the whole engine, so it must be reset before the map loads.
        engine().time().timeScale = 1;
        if (LoadingMenager* loader = LoadingMenager::inst()) {
            loader->Load(kMapScene);
        } else {
            engine().LoadScene(kMapScene);
        }
        return;
    }
    // The new journey is measured from the present moment, so its share starts at 0.
    prevTime = std::max(clock_, prevTime);
    nextTime = *next;
}

void UIComics::OnFrame() {
    clock_ += engine().time().deltaTime;
    if (nextTime <= 0) return;
    if (clock_ >= nextTime) {
        engine().time().timeScale = 1;
        prevTime = nextTime;
        nextTime = 0;
        return;
    }
    float span = nextTime - prevTime;
    float share = span > 0 ? (clock_ - prevTime) / span : 1;
    engine().time().timeScale = ScaleAt(share);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIComics, "UIComics")
