/*
 * Publishes three tuning fields to the scene schema and answers the static getters from the one
 * component that inst() finds and keeps, or from the constants.
 */
#include "match3/level/Params.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

void Params::Describe(tartlet::Schema<Params>& schema) {
    schema.Field("swapTimeFX", &Params::swapTimeFX);
    schema.Field("hintTime", &Params::hintTime);
    schema.Field("stepsAddOfBuy", &Params::stepsAddOfBuy);
}
TARTLET_COMPONENT(Params)

Params* Params::inst() {
    // A failed search keeps nothing, so the next call searches again; without an engine there is
    // no search.
    if (!kept_ && tartlet::Engine::hasCurrent()) kept_ = tartlet::Engine::current().FindObjectOfType<Params>(true);
    return kept_.get();
}

float Params::swapTime() {
    const Params* params = inst();
    return params ? params->swapTimeFX : kDefaultSwapTime;
}

float Params::hintSeconds() {
    const Params* params = inst();
    return params ? params->hintTime : kDefaultHintTime;
}

int Params::stepsToAdd() {
    const Params* params = inst();
    return params ? params->stepsAddOfBuy : kDefaultStepsAddOfBuy;
}
