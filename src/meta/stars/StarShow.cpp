/*
 * Plays the result of the last level on the map and drives the small star widgets. StarShow reads
 * the shared GameResults once, marks them Used when there were stars, and starts both chests from
 * the counts before the win. AddStar then raises the star chest star by star, and a delayed
 * routine raises the level chest. SwitchBlock is the on/off unit that both StarsModule and Filler
 * control through their child objects.
 */
#include "meta/stars/StarShow.h"

#include "board/ui/GameUI.h"
#include "core/save/GameSave.h"
#include "core/sound/Sounds.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"
#include "engine/world/ParticleSystem.h"
#include "meta/chests/ChestControllers.h"
#include "meta/tutorial/TutorialMan.h"

#include <algorithm>

namespace tartlet {
namespace {

// Compared with the saved total, which already includes the stars just won. The test is "at
// least", so the event goes out for each new result with stars from 30 on, not just when the total
// crosses it.
constexpr int kStarChestTutorialStars = 30;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

// A missing object counts as inactive, so the sounds and the bursts skip it.
bool Active(const Ref<Object>& object) {
    return object && object->activeSelf();
}

void PlayCue(const char* name) {
    if (Sounds* sounds = Sounds::inst()) sounds->Play(name);
}

}  // namespace

void StarShow::Describe(Schema<StarShow>& schema) {
    schema.Field("Star1", &StarShow::Star1);
    schema.Field("Star2", &StarShow::Star2);
    schema.Field("Star3", &StarShow::Star3);
    schema.Field("StarExplosion1", &StarShow::StarExplosion1);
    schema.Field("StarExplosion2", &StarShow::StarExplosion2);
    schema.Field("StarExplosion3", &StarShow::StarExplosion3);
    schema.Operation("AddStar", &StarShow::AddStar);
    schema.Operation("ShowExplosion", &StarShow::ShowExplosion);
}

// Needs the save to hold the new result already, since the old counts are worked out backwards
// from it. With 32 saved stars and 3 just won, the star chest starts at 29 and the other three are
// left to AddStar.
void StarShow::OnStarted() {
    for (const Ref<Object>* star : {&Star1, &Star2, &Star3, &StarExplosion1, &StarExplosion2, &StarExplosion3}) {
        SetActive(*star, false);
    }
    GameSave* save = GameSave::inst.get();
    HappyChestController* happy = HappyChestController::inst.get();
    StarChestController* stars = StarChestController::inst.get();
    if (!save) return;
    if (!GameResults::Used) {
        if (GameResults::StarCount > 0) {
            Show(GameResults::StarCount);
            StartRoutine(PlaySounds());
            // Marks the result as consumed, so the next start of the map takes the branch without
            // a show.
            GameResults::Used = true;
            if (stars) stars->SetCount(save->numStars() - GameResults::StarCount);
            if (save->numStars() >= kStarChestTutorialStars && TutorialMan::inst) {
                TutorialMan::inst->Notify(TutorialEvent::StarChestAdd2);
            }
        }
        if (happy) {
            happy->SetCount(save->currentLevel());
            // Remembered before the level is added, because AddLevelDelayed compares against it to
            // tell whether a chest was filled.
            lastHappyChests_ = happy->ChestCount();
        }
        StartRoutine(AddLevelDelayed());
        if (GameResults::StarCount > 0) return;
    }
    // Nothing new to show: hiding the show ends its delayed recount with it.
    object().SetActive(false);
    if (happy) happy->SetCount(save->currentLevel() + 1);
    if (stars) stars->SetCount(save->numStars());
}

// Sets all three stars, so a lower count also hides stars: 2 shows the first two and hides the
// third.
void StarShow::Show(int count) {
    SetActive(Star1, count >= 1);
    SetActive(Star2, count >= 2);
    SetActive(Star3, count >= 3);
}

// added_ caps the calls at the stars really won: after a two-star level a third call changes
// nothing.
void StarShow::AddStar() {
    if (added_ >= GameResults::StarCount) return;
    ++added_;
    if (StarChestController::inst) StarChestController::inst->AddOne();
}

// id counts from 1 and is checked before it indexes the arrays. The burst is tied to its star, so
// id 3 does nothing after a two-star win.
void StarShow::ShowExplosion(int id) {
    const Ref<Object>* stars[] = {&Star1, &Star2, &Star3};
    const Ref<Object>* bursts[] = {&StarExplosion1, &StarExplosion2, &StarExplosion3};
    if (id < 1 || id > 3) return;
    if (Active(*stars[id - 1])) SetActive(*bursts[id - 1], true);
}

// Each wait counts from the step before, which puts the cues at 1.2, 1.34, 1.48, 2.92, 3.14 and
// 3.36 s. The waits run for hidden stars too, so the timing does not depend on the result: one
// star sounds at 1.2 and 2.92 s.
Routine StarShow::PlaySounds() {
    struct Step {
        float wait;
        int star;
        const char* cue;
    };
    static constexpr Step kSteps[] = {{1.2f, 0, "star_4"},  {0.14f, 1, "star_4"}, {0.14f, 2, "star_4"},
                                      {1.44f, 0, "star_3"}, {0.22f, 1, "star_3"}, {0.22f, 2, "star_3"}};
    const Ref<Object>* stars[] = {&Star1, &Star2, &Star3};
    for (const Step& step : kSteps) {
        co_await Seconds(step.wait);
        if (Active(*stars[step.star])) PlayCue(step.cue);
    }
}

Routine StarShow::AddLevelDelayed() {
    co_await Seconds(kLevelChestDelay);
    // Looked up after the wait rather than before it, as the controller or the save may be gone by
    // then.
    HappyChestController* happy = HappyChestController::inst.get();
    if (!happy || !GameSave::inst) co_return;
    happy->SetCount(GameSave::inst->currentLevel() + 1);
    if (happy->ChestCount() > lastHappyChests_) happy->PlayAnim();
}

void SwitchBlock::Describe(Schema<SwitchBlock>& schema) {
    schema.Field("stateOn", &SwitchBlock::stateOn);
    schema.Field("stateOff", &SwitchBlock::stateOff);
    schema.Field("particle", &SwitchBlock::particle);
}

// Switching on plays the particle at each call, even if the block was on already; switching off
// does not stop it.
void SwitchBlock::isEnabled(bool on) {
    SetActive(stateOn, on);
    SetActive(stateOff, !on);
    if (on && particle) particle->Play();
}

void StarsModule::Describe(Schema<StarsModule>&) {}

// Blocks past the count are left as they are, so going from three stars to one needs Hide in
// between. A negative amount switches on nothing.
void StarsModule::Show(int starsAmount) {
    auto blocks = object().GetComponentsInChildren<SwitchBlock>(true);
    const int shown = std::min(starsAmount, static_cast<int>(blocks.size()));
    for (int i = 0; i < shown; ++i) blocks[static_cast<std::size_t>(i)]->isEnabled(true);
}

void StarsModule::Hide() {
    for (SwitchBlock* block : object().GetComponentsInChildren<SwitchBlock>(true)) block->isEnabled(false);
}

void Filler::Describe(Schema<Filler>& schema) {
    schema.Field("size", &Filler::size);
    schema.Field("minWidth", &Filler::minWidth);
    schema.Field("maxWidth", &Filler::maxWidth);
    schema.Field("starPositions", &Filler::starPositions);
    schema.Field("fillerImage", &Filler::fillerImage);
}

// Pairs stars with starPositions by index; extras on either side are ignored. With the default
// widths 0 and 100, the position 0.3 puts its star at x = 30.
void Filler::OnStarted() {
    for (SwitchBlock* block : object().GetComponentsInChildren<SwitchBlock>(true)) stars_.emplace_back(block);
    for (std::size_t i = 0; i < stars_.size() && i < starPositions.size(); ++i) {
        Object& star = stars_[i]->object();
        const glm::vec3 at = star.localPosition();
        star.localPosition({minWidth + (maxWidth - minWidth) * starPositions[i], at.y, 0});
        stars_[i]->isEnabled(false);
    }
    if (fillerImage) fillerRect_ = fillerImage->GetComponent<Rect>();
    if (fillerRect_) fillerRect_->SetSize(0, minWidth);
}

void Filler::OnFrame() {
    if (currentSize_ >= size) return;
    currentSize_ += engine().time().deltaTime * kRate;
    if (fillerRect_) fillerRect_->SetSize(0, minWidth + currentSize_ * (maxWidth - minWidth));
    for (std::size_t i = 0; i < stars_.size() && i < starPositions.size(); ++i) {
        if (currentSize_ > starPositions[i] && stars_[i]) stars_[i]->isEnabled(true);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::StarShow, "StarShow")
TARTLET_COMPONENT_NAMED(tartlet::SwitchBlock, "SwitchBlock")
TARTLET_COMPONENT_NAMED(tartlet::StarsModule, "StarsModule")
TARTLET_COMPONENT_NAMED(tartlet::StarStarter, "StarStarter")
TARTLET_COMPONENT_NAMED(tartlet::Filler, "Filler")
