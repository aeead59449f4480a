/*
 * Spreads a growing tile's colour to random cells as a timed sequence. Start registers an action
 * with the logic and launches the Spread routine, which waits, sends out the flights, swaps the
 * pieces on landing and lets them pop. Only then does it unlock the source cell, queue the targets
 * for the match check and mark the action complete.
 */
#include "match3/obstacles/ApplyGrowingAction.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "engine/core/Engine.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/GrowingController.h"
#include "match3/spawns/SpecialController.h"

#include <memory>
#include <vector>

namespace Match3 {
namespace {

constexpr const char* kFlightAsset = "SuperBonusFx";
constexpr const char* kWaitAsset = "GrowingWaitFx";
constexpr int kFlightOrder = 20;
constexpr float kPopScale = 1.5f;
constexpr float kArcLift = 1.0f;  // board units above the middle of the flight

// Scales the piece from 0 up to 1.5 and back to 1. Each half takes kPopSeconds / 2, so the pop
// fits the last wait in Spread.
void Pop(Jewel& piece) {
    tartlet::Object& obj = piece.object();
    obj.localScale(glm::vec3(0));
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(obj);
    auto grow = std::make_shared<Fx::FxScale>(&obj, ApplyGrowingAction::kPopSeconds / 2);
    grow->from = glm::vec3(0);
    grow->to = glm::vec3(kPopScale, kPopScale, 0);
    grow->transitionFunction = Fx::Transitions::easeOut;
    auto settle = std::make_shared<Fx::FxScale>(&obj, ApplyGrowingAction::kPopSeconds / 2);
    settle->from = grow->to;
    settle->to = glm::vec3(1, 1, 0);
    settle->transitionFunction = Fx::Transitions::easeOut;
    runner.AddEffect(grow);
    runner.AddEffect(settle);
    runner.UpdateEffects(0);
}

// The routine outlives the call that starts it, so it takes its parameters by value and holds no
// reference to the tile. The logic may be gone after any wait, which is why each co_await is
// followed by a test before the board is touched again.
tartlet::Routine Spread(tartlet::Ref<Match3Logic> logic, std::shared_ptr<ApplyGrowingAction> action, int itrFrom,
                        int spawnType, int spreadCount) {
    GameField& gf = *logic->gf;
    const glm::vec3 source = gf.IndexToGlobalPoint(gf.field->ItrToIndex(itrFrom));
    const tartlet::SpriteRef sprite = Fx::FxManager::ColourSprite(spawnType);
    tartlet::Ref<tartlet::Object> waiting = Fx::FxManager::CreateCopy(kWaitAsset);
    if (waiting) waiting->position(source);
    co_await tartlet::Seconds(ApplyGrowingAction::kWaitSeconds);
    if (!logic) co_return;

    Fx::FxManager::DestroyTile(source, glm::vec3(1), CellFlag::GrowingByBomb);
    if (waiting) waiting->engine().Destroy(waiting.get());
    std::vector<int> targets;
    for (int k = 0; k < spreadCount; ++k) {
        const int target = gf.GetRandomItr(spawnType);
        // No cell was found for this part, so fewer than spreadCount cells may change.
        if (target == -1) continue;
        targets.push_back(target);
        ApplyGrowingAction::MovePart(kFlightAsset, sprite, source, gf.IndexToGlobalPoint(gf.field->ItrToIndex(target)),
                                     ApplyGrowingAction::kFlightSeconds);
    }
    // The old pieces stay on the board until the parts land; this wait uses the same duration as
    // the flights.
    co_await tartlet::Seconds(ApplyGrowingAction::kFlightSeconds);
    if (!logic) co_return;

    for (int target : targets) {
        // A special piece turned into the spread colour leaves unmatched: the quota gets it back.
        const Jewel* old = gf.GetJewel(target);
        // The mark has to be read before RemoveJewel takes the piece off the cell.
        if (old && old->isSpecial) {
            if (SpecialController* special = SpecialController::Find(gf)) special->ReturnSpecial();
        }
        gf.RemoveJewel(target);
        // Without a new piece there is no pop, but the cell is still queued for the match check
        // below.
        if (Jewel* piece = gf.AddJewel(target, spawnType)) Pop(*piece);
    }
    co_await tartlet::Seconds(ApplyGrowingAction::kPopSeconds);
    if (!logic) co_return;

    // The order matters: the cell is unlocked and the targets are queued before the action reports
    // completion, so whoever sees isComplete finds both done.
    logic->field->SetLock(itrFrom, false);
    for (int target : targets) logic->checkMatchList.Add(target);
    action->isComplete = true;
}

}  // namespace

void ApplyGrowingAction::Start(Match3Logic& logic, int itrFrom, GrowingController& tile) {
    // Ownership is shared between the logic's list and the routine, so the action still exists
    // when the routine sets isComplete.
    auto action = std::make_shared<ApplyGrowingAction>(itrFrom);
    logic.AddAction(action);
    // The tile goes back to the pool with its layer; the spread keeps what it needs of it.
    logic.StartRoutine(Spread(&logic, action, itrFrom, tile.SpawnType, tile.SpreadCount));
}

void ApplyGrowingAction::MovePart(std::string_view templateName, const tartlet::SpriteRef& sprite, glm::vec3 startPos,
                                  glm::vec3 endPos, float timeFx) {
    tartlet::Object* part = Fx::FxManager::CreateCopy(templateName);
    // The flight is only a picture: without a template it is skipped, and the spread goes on
    // unchanged.
    if (!part) return;
    Fx::FxManager::ShowSprite(*part, sprite, kFlightOrder);
    Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*part);
    auto fly = std::make_shared<Fx::FxMoveSpline>(part, timeFx);
    // The middle point is raised to bend the path. From (0, 0, 0) to (4, 2, 0) the middle is (2,
    // 1, 0), and the lift makes it (2, 2, 0).
    fly->points = {startPos, (startPos + endPos) / 2.0f + glm::vec3(0, kArcLift, 0), endPos};
    runner.AddEffect(fly);
    // Queued behind the flight so that the part removes itself on arrival; no pointer to it is
    // kept here.
    runner.AddEffect(std::make_shared<Fx::FxDestroy>(part, 0.0f));
    runner.UpdateEffects(0);
}

}  // namespace Match3
