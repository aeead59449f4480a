/*
 * Takes a gift from untouchable through opened to removed, and a coin from its start to its
 * removal. For the gift, the collider and opened_ together decide whether a tap counts. The target
 * stays hidden and untouchable until Reveal.
 */
#include "meta/map/MapGift.h"

#include "core/startup/GameEvents.h"
#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/physics/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "meta/tutorial/TutorialMan.h"

namespace tartlet {
namespace {

constexpr float kShrinkSeconds = 0.4f, kGrowSeconds = 1.0f;
constexpr float kPopFrom = 0.5f;

void EnableCollider(Object& object, bool on) {
    if (auto* collider = object.GetComponent<Collider2D>()) collider->enabled(on);
}

}  // namespace

void MapGift::Describe(Schema<MapGift>& schema) {
    schema.Field("target", &MapGift::target);
    schema.Field("collider2D", &MapGift::collider2D);
    schema.Operation("OnShowComplete", &MapGift::OnShowComplete);
    schema.Operation("OnHideComplete", &MapGift::OnHideComplete);
    schema.Operation("OnTapped", &MapGift::OnTapped);
}

void MapGift::OnStarted() {
    if (!collider2D) collider2D = object().GetComponent<Collider2D>();
    if (collider2D) collider2D->enabled(false);
    if (!target) return;
    // The target is hidden by its alpha and stays active; Reveal only has to restore the alpha and
    // the collider.
    if (auto* sprite = target->GetComponentInChildren<SpriteRenderer>()) sprite->colour(Colour{255, 255, 255, 0});
    EnableCollider(*target, false);
}

void MapGift::OnShowComplete() {
    // The check of opened_ keeps a repeated call from making an opened gift tappable again.
    if (collider2D && !opened_) collider2D->enabled(true);
}

void MapGift::OnTapped() {
    // The collider is off until the appear clip ends and again once the gift is opened.
    if (opened_ || !collider2D || !collider2D->enabled()) return;
    // Set before anything else happens, so another tap while "hide" plays is turned away.
    opened_ = true;
    if (auto* animator = object().GetComponent<Animator>()) animator->Play("hide");
    Reveal();
    GameEvents::OnOpenMapGift().Raise();  // the sound player's cue
    collider2D->enabled(false);
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::OpenGift);
}

void MapGift::Reveal() {
    if (!target) return;
    if (auto* sprite = target->GetComponentInChildren<SpriteRenderer>()) sprite->colour(Colour{255, 255, 255, 255});
    EnableCollider(*target, true);
    Tweens& tweens = Tweens::Of(engine());
    TweenSequence pop = tweens.Sequence();
    // The first step goes from 0.5 to 0 in 0.4 s, the second from 0.5 to full size in 1 s, 1.4 s
    // in all. OutElastic overshoots before it settles.
    pop.Append(tweens.Scale(*target, 0.0f, kShrinkSeconds).From(glm::vec3(kPopFrom)).Easing(Ease::Linear));
    pop.Append(tweens.Scale(*target, 1.0f, kGrowSeconds).From(glm::vec3(kPopFrom)).Easing(Ease::OutElastic));
}

void MapGift::OnHideComplete() {
    // The parent goes with everything under it; a gift without a parent removes only itself.
    Object* parent = object().parent();
    engine().Destroy(parent ? parent : &object());
}

void MapGold::Describe(Schema<MapGold>& schema) {
    schema.Operation("OnCollect", &MapGold::OnCollect);
    schema.Operation("OnTapped", &MapGold::OnTapped);
}

void MapGold::OnCollect() {
    // After an early tap the timed call from OnStarted is still pending, so it is dropped here.
    CancelInvoke("OnCollect");
    engine().Destroy(&object());
}

void MapGold::OnDestroyed() {
    // Counting here and not in OnCollect gives one count per coin, whichever way it goes.
    GameStatistic::SendVar(StatID::CollectGolden, 1);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::MapGift, "MapGift")
TARTLET_COMPONENT_NAMED(tartlet::MapGold, "MapGold")
