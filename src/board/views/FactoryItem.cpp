/*
 * Runs the two views of a factory tile. SetSprite turns the caller's piece number into a picture
 * by asking the global FactoryController, while the lamp view runs on its own: OnStarted darkens
 * the lamps and starts the endless Blink routine, which PlayLamp can start again.
 */
#include "board/views/FactoryItem.h"

#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/spawns/FactoryController.h"

namespace {

// The dark pause after the third lamp.
constexpr float kBlinkRest = 0.5f;

}  // namespace

void FactoryItem::Describe(tartlet::Schema<FactoryItem>& schema) {
    schema.Field("jewelSprite", &FactoryItem::jewelSprite);
}
TARTLET_COMPONENT(FactoryItem)

void FactoryItem::SetSprite(int itr) {
    if (!jewelSprite || !FactoryController::inst) return;
    jewelSprite->sprite(FactoryController::inst->GetSpriteToItr(itr));
}

void FactoryLamp::Describe(tartlet::Schema<FactoryLamp>& schema) {
    schema.Field("Lamp1", &FactoryLamp::Lamp1);
    schema.Field("Lamp2", &FactoryLamp::Lamp2);
    schema.Field("Lamp3", &FactoryLamp::Lamp3);
    schema.Field("time", &FactoryLamp::time);
    schema.Operation("PlayLamp", &FactoryLamp::PlayLamp);
}
TARTLET_COMPONENT(FactoryLamp)

void FactoryLamp::OnStarted() {
    // Blink darkens a lamp only at the end of its turn, so a lamp lit in the template would
    // otherwise glow until then.
    for (auto* lamp : {Lamp1.get(), Lamp2.get(), Lamp3.get()}) {
        if (lamp) lamp->SetActive(false);
    }
    StartRoutine(Blink());
}

void FactoryLamp::PlayLamp() {
    StartRoutine(Blink());
}

// With time = 0.1, lamp 1 is lit from 0 to 0.2 s, lamp 2 from 0.1 to 0.3 and lamp 3 from 0.2 to
// 0.4; after the dark rest a pass takes 0.9 s.
tartlet::Routine FactoryLamp::Blink() {
    if (!Lamp1 || !Lamp2 || !Lamp3) co_return;
    while (true) {
        Lamp1->SetActive(true);
        co_await tartlet::Seconds(time);
        Lamp2->SetActive(true);
        co_await tartlet::Seconds(time);
        Lamp1->SetActive(false);
        Lamp3->SetActive(true);
        co_await tartlet::Seconds(time);
        Lamp2->SetActive(false);
        co_await tartlet::Seconds(time);
        Lamp3->SetActive(false);
        co_await tartlet::Seconds(kBlinkRest);
    }
}
