#include "match3/bees/BeeController.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxFlights.h"
#include "core/fx/Transitions.h"
#include "core/pool/Spawner.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/actions/JewelAction.h"
#include "match3/bees/Bee.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Match3 {
namespace {

constexpr const char* kBeeTemplate = "Bee";
constexpr const char* kBeeCore = "core";
constexpr const char* kFlyState = "fly";
constexpr const char* kIdleState = "idle";
constexpr float kFullTurn = 6.2831853f;
/// Draws of the off-board point before the last one is taken as it is; half the circle passes,
/// so this bound is never met in practice.
constexpr int kPointDraws = 64;

}  // namespace

void BeeController::Describe(tartlet::Schema<BeeController>& schema) {
    schema.Field("timeFx", &BeeController::timeFx);
    schema.Field("maxCount", &BeeController::maxCount);
    schema.Field("minCount", &BeeController::minCount);
    schema.Operation("OnReleaseCell", &BeeController::OnReleaseCell);
    schema.Operation("OnMixField", &BeeController::OnMixField);
    schema.Operation("EndGame", &BeeController::EndGame);
    schema.Operation("ResumeGame", &BeeController::ResumeGame);
    schema.Operation("Pause", &BeeController::Pause);
    schema.Operation("Reset", &BeeController::Reset);
}

void BeeController::Init(const LevelManager::BeeData& data) {
    maxCount = data.max;
    minCount = data.min;
}

void BeeController::OnStarted() {
    gf = object().GetComponent<GameField>();
    Match3Logic* logic = Match3Logic::inst.get();
    if (!logic) return;
    logic->AddCompleteAllActionReceiver(Match3Logic::RestRank::Bees, *this, [this] { OnCompleteAllAction(); });
    logic->OnStepEvent.Add([this] { _isStep = true; }, this);
    logic->OnAddSwapActionEvent.Add([this](int itr1, int itr2) { OnAddSwapAction(itr1, itr2); }, this);
}

// ---- messages

void BeeController::OnReleaseCell(int itr) {
    if (Bee* bee = BeeOnCell(itr)) FlyAway(*bee);
}

void BeeController::OnMixField() {
    FlyAwayAll();
}

void BeeController::EndGame() {
    _ended = true;
    enabled(false);
    FlyAwayAll();
}

void BeeController::ResumeGame() {
    _ended = false;
    enabled(true);
}

void BeeController::Pause(bool pause) {
    // After the end the bees stay off until bought moves resume the level.
    enabled(!pause && !_ended);
}

void BeeController::Reset() {
    _isStep = false;
    for (const tartlet::Ref<Bee>& bee : beeList) {
        if (!bee) continue;
        // The cell is given back too: a replay builds on the same board model.
        FreeCell(*bee);
        if (Spawner::inst()) {
            Spawner::Destroy(&bee->object());
        } else {
            engine().Destroy(&bee->object());
        }
    }
    beeList.clear();
}

// ---- the turn

void BeeController::OnCompleteAllAction() {
    Match3Logic* logic = Match3Logic::inst.get();
    if (!enabled() || !_isStep || !logic || !logic->isFreeState()) return;
    std::vector<MatchResult> moves = logic->SearchMatchAll();
    // With a single move the bees wait: they never leave the player without one.
    if (moves.size() < 2) return;
    _isStep = false;
    moves.erase(moves.begin());

    tartlet::Random& random = engine().random();
    std::erase_if(beeList, [](const tartlet::Ref<Bee>& bee) { return !bee; });
    for (std::size_t k = 0; k < beeList.size() && !moves.empty(); ++k) {
        if (random.Value() <= kMoveChance) ReFlyBee(*beeList[k], moves);
    }
    const int count = static_cast<int>(beeList.size());
    for (int attempt = 0; attempt < maxCount - count && !moves.empty(); ++attempt) {
        const bool certain = attempt == 0 && count < minCount;
        if (!certain && random.Value() > kMoveChance) continue;
        Bee* bee = NewBee();
        if (!bee) return;
        beeList.emplace_back(bee);
        bee->object().position(OffBoardPoint(true));
        ReFlyBee(*bee, moves);
    }
}

void BeeController::OnAddSwapAction(int itr1, int itr2) {
    Match3Logic* logic = Match3Logic::inst.get();
    if (!logic) return;
    for (int itr : {itr1, itr2}) {
        Bee* bee = BeeOnCell(itr);
        if (!bee) continue;
        std::vector<MatchResult> moves = logic->SearchMatchAll();
        if (moves.size() >= 2) {
            ReFlyBee(*bee, moves);
        } else {
            FlyAway(*bee);
        }
    }
}

// ---- flights

void BeeController::ReFlyBee(Bee& bee, std::vector<MatchResult>& moves) {
    tartlet::Random& random = engine().random();
    int target = -1;
    if (!moves.empty()) {
        const int pick = random.Range(0, static_cast<int>(moves.size()));
        target = random.Value() > 0.5f ? moves[pick].checkItr : moves[pick].pairItr;
        moves.erase(moves.begin() + pick);
    }
    if (target == -1) {
        FlyAway(bee);
        return;
    }
    FreeCell(bee);
    Fly(bee, target);
    // The hint on the board object starts its idle count again: the move it may show is gone. By
    // name, so that a board without a hint needs none.
    object().SendMessage("StopHint");
    // One more busy frame before the board rests again.
    if (Match3Logic* logic = Match3Logic::inst.get()) logic->AddAction<TimeJewelAction>(0.0f);
}

void BeeController::Fly(Bee& bee, int target) {
    if (!gf) return;
    bee.itr = target;
    gf->field->AddState(target, CellFlag::Bee);
    // The piece's point, or the cell's when the cell has lost its piece meanwhile.
    Jewel* piece = gf->GetJewel(target);
    const glm::vec3 point = piece ? piece->object().position() : gf->IndexToGlobalPoint(gf->field->ItrToIndex(target));
    AddFlyFx(bee.object(), point, false);
}

void BeeController::FlyAway(Bee& bee) {
    FreeCell(bee);
    tartlet::Ref<Bee> leaving(&bee);
    std::erase_if(beeList, [&](const tartlet::Ref<Bee>& known) { return known.get() == &bee; });
    AddFlyFx(leaving->object(), OffBoardPoint(false), true);
}

void BeeController::FlyAwayAll() {
    // FlyAway takes the bee off the list; walk a copy.
    const std::vector<tartlet::Ref<Bee>> bees = beeList;
    for (const tartlet::Ref<Bee>& bee : bees) {
        if (bee) FlyAway(*bee);
    }
    beeList.clear();
}

void BeeController::FreeCell(Bee& bee) {
    if (bee.itr >= 0 && gf) gf->field->RemoveState(bee.itr, CellFlag::Bee);
    bee.itr = -1;
}

void BeeController::AddFlyFx(tartlet::Object& obj, glm::vec3 target, bool death) {
    Fx::EffectProc& proc = Fx::FxManager::GetEffectProc(obj);
    proc.ClearEffects();
    tartlet::Object* core = obj.Find(kBeeCore);

    if (core) {
        auto fly = std::make_shared<Fx::FxPlayAnim>(core, 0.0f);
        fly->anim = kFlyState;
        proc.AddEffect(fly);
    }
    auto move = std::make_shared<Fx::FxMoveSpline>(&obj, timeFx);
    move->from = obj.position();
    move->to = target;
    move->perpTwo = engine().random().Value();
    move->transitionFunction = Fx::Transitions::easeOut;
    proc.AddEffect(move);
    if (death) {
        if (Spawner::inst()) {
            proc.AddEffect(std::make_shared<Fx::FxDestroySpawner>(&obj, 0.0f));
        } else {
            proc.AddEffect(std::make_shared<Fx::FxDestroy>(&obj, 0.0f));
        }
    } else if (core) {
        auto idle = std::make_shared<Fx::FxPlayAnim>(core, 0.0f);
        idle->anim = kIdleState;
        proc.AddEffect(idle);
    }
}

Bee* BeeController::NewBee() {
    tartlet::Object* obj = Spawner::inst() ? Spawner::Instantiate(kBeeTemplate, &object()) : nullptr;
    if (!obj) {
        // A board without a pool (the rules' tests): a bare bee.
        obj = object().scene().CreateObject(kBeeTemplate, &object());
        object().scene().CreateObject(kBeeCore, obj);
    }
    Bee* bee = obj->GetComponent<Bee>();
    if (!bee) bee = obj->AddComponent<Bee>();
    bee->itr = -1;
    return bee;
}

Bee* BeeController::BeeOnCell(int itr) const {
    for (const tartlet::Ref<Bee>& bee : beeList) {
        if (bee && bee->itr == itr) return bee.get();
    }
    return nullptr;
}

glm::vec3 BeeController::OffBoardPoint(bool comingIn) {
    tartlet::Random& random = engine().random();
    glm::vec3 point{0};
    for (int draw = 0; draw < kPointDraws; ++draw) {
        const float angle = random.Range(0.0f, kFullTurn);
        point = {std::cos(angle) * kOffBoardRadius, std::sin(angle) * kOffBoardRadius, 0};
        // Newcomers come from the right, leavers go to the left.
        if (comingIn ? point.x >= 0 : point.x <= 0) break;
    }
    return point;
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::BeeController, "BeeController")
