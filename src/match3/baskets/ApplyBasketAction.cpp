/*
 * Queues one action that keeps the board busy and drives it from a coroutine on the rules engine.
 * The coroutine walks the stored path cell by cell: it glides the mover there, waits, sends a
 * picture of the piece after the mover and hits the cell. Then it plays the ending, unlocks the
 * basket's cell, may leave a Super and clears the shared selection. Five cells take 5 * 0.2 + 0.6
 * + 0.1 = 1.7 s.
 */
#include "match3/baskets/ApplyBasketAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "core/sound/Sounds.h"
#include "engine/core/Engine.h"
#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <memory>
#include <vector>

namespace Match3 {
namespace {

constexpr const char* kMovingAsset = "BasketMovingFx";
constexpr const char* kCollectAsset = "BasketCollectPrefabFx";
constexpr const char* kStartSound = "basketStart";
constexpr const char* kEndSound = "basketEnd";
constexpr int kCollectOrder = 20;
constexpr float kCollectScale = 0.3f;
constexpr float kCollectEndScale = 0.1f;
constexpr float kCollectLift = 0.05f;
constexpr float kCollectScatter = 0.1f;

void PlaySound(const char* name) {
    if (Sounds* sounds = Sounds::inst()) sounds->Play(name);
}

// Both parameters are held by value, so they live in the coroutine's frame after Start returns.
// The engine handle is tested after each wait, since the engine may go while the run sleeps.
tartlet::Routine Run(tartlet::Ref<Match3Logic> logic, std::shared_ptr<ApplyBasketAction> action) {
    // The path is copied: the board view may change the selection once the run is over.
    const std::vector<int> path = BasketData::ItrWayPoints;
    const int basket = BasketData::SelectedBasket;
    GameField& gf = *logic->gf;
    PlaySound(kStartSound);
    const tartlet::SpriteRef sprite = Fx::FxManager::ColourSprite(BasketData::JewelType);
    // Without a mover the pictures are skipped, but the waits and hits still follow the same
    // timing.
    tartlet::Ref<tartlet::Object> mover = Fx::FxManager::CreateCopy(kMovingAsset);
    bool first = true;
    for (int itr : path) {
        const glm::vec3 point = gf.IndexToGlobalPoint(gf.field->ItrToIndex(itr));
        if (mover) {
            Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*mover);
            std::shared_ptr<Fx::FxMove> move =
                first ? std::make_shared<Fx::FxMove>(mover.get(), ApplyBasketAction::kStepSeconds)
                      : std::make_shared<Fx::FxMoveTo>(mover.get(), ApplyBasketAction::kStepSeconds);
            // The first leg leaves from the basket's cell; later legs start wherever the mover
            // stands.
            move->from = first && gf.field->IsValidItr(basket) ? gf.IndexToGlobalPoint(gf.field->ItrToIndex(basket))
                                                               : mover->position();
            move->to = point;
            runner.AddEffect(move);
            runner.UpdateEffects(0);
        }
        first = false;
        // The wait comes before the hit, so a piece is collected as the mover reaches it, not as
        // it sets off.
        co_await tartlet::Seconds(ApplyBasketAction::kStepSeconds);
        if (!logic) co_return;
        if (mover) ApplyBasketAction::MovePart(kCollectAsset, sprite, point, *mover, ApplyBasketAction::kStepSeconds);
        logic->OnMatchJewel(itr, MatchType::Bonus, false, false);
    }
    co_await tartlet::Seconds(ApplyBasketAction::kEndWait);
    if (!logic) co_return;
    if (!path.empty()) {
        Fx::FxManager::DestroyTile(gf.IndexToGlobalPoint(gf.field->ItrToIndex(path.back())), glm::vec3(1),
                                   CellFlag::Basket);
    }
    PlaySound(kEndSound);
    co_await tartlet::Seconds(ApplyBasketAction::kFinalWait);
    if (!logic) co_return;
    if (mover) mover->engine().Destroy(mover.get());
    if (logic->field->IsValidItr(basket)) logic->field->SetLock(basket, false);
    // Four cells leave nothing, five make a Super. The size test also keeps back() off an empty
    // path.
    if (static_cast<int>(path.size()) > ApplyBasketAction::kSuperPath) logic->AddBonus(path.back(), BonusType::Super);
    // The flag must drop first: Reset returns early while it is set, and the old selection would
    // stay.
    BasketData::Executing = false;
    BasketData::Reset();
    action->isComplete = true;
}

}  // namespace

void ApplyBasketAction::Start(Match3Logic& logic) {
    auto action = std::make_shared<ApplyBasketAction>();
    // Queued before the routine starts, so the board already counts as busy during the first step.
    logic.AddAction(action);
    logic.StartRoutine(Run(&logic, action));
}

void ApplyBasketAction::MovePart(std::string_view templateName, const tartlet::SpriteRef& sprite, glm::vec3 startPos,
                                 tartlet::Object& followObject, float timeFx) {
    tartlet::Object* part = Fx::FxManager::CreateCopy(templateName, &followObject);
    if (!part) return;
    Fx::FxManager::ShowSprite(*part, sprite, kCollectOrder);
    tartlet::Random& random = part->engine().random();
    // Each timed effect gets a third of the step: 0.2 / 3 is about 0.067 s.
    const float t = timeFx / 3;
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*part);
    auto shrink = std::make_shared<Fx::FxScaleTo>(part, t);
    shrink->to = glm::vec3(kCollectScale);
    shrink->isNext = true;
    auto fly = std::make_shared<Fx::FxMoveToTransformRandomize>(part, t);
    fly->StartPos = startPos;
    // The target is the moving object itself, not a fixed point, because the mover heads for the
    // next cell meanwhile.
    fly->TargetTransform = &followObject;
    fly->VerticalOffset = kCollectLift;
    fly->Randomize = {random.Range(0.0f, kCollectScatter), random.Range(0.0f, kCollectScatter)};
    fly->transitionFunction = Fx::Transitions::easeIn;
    auto fade = std::make_shared<Fx::FxFadeOutParticles>(part, t);
    auto vanish = std::make_shared<Fx::FxScaleTo>(part, t);
    vanish->to = glm::vec3(kCollectEndScale);
    vanish->transitionFunction = Fx::Transitions::easeOutBounce;
    // The copy is made for this flight only.
    auto destroy = std::make_shared<Fx::FxDestroy>(part, 0.0f);
    for (const Fx::EffectPtr& fx : {Fx::EffectPtr(shrink), Fx::EffectPtr(fly), Fx::EffectPtr(fade),
                                    Fx::EffectPtr(vanish), Fx::EffectPtr(destroy)}) {
        runner.AddEffect(fx);
    }
    runner.UpdateEffects(0);
}

}  // namespace Match3
