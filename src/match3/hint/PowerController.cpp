/*
 * Turns the running total of matched pieces into Super bonuses. Each change of the statistic goes
 * to RefreshLabel, which works out the fill and marks a Super as pending; the late frame then
 * moves the bar and the ball. The Super itself waits for the board to rest, when CreateBonus
 * reserves a cell, flies the icon there and places the bonus. StartUp runs at the start and again
 * on Reset, and switches the component off on levels without a meter.
 */
#include "match3/hint/PowerController.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxFlights.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "core/fx/UIEffects.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match3/actions/JewelAction.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "meta/tutorial/TutorialMan.h"
#include "pet/anim/AnimationController.h"

#include <memory>

namespace Match3 {
namespace {

constexpr std::string_view kFillStat = "t_matchElems";
constexpr std::string_view kBallState = "Disnay";
constexpr float kSliderTime = 0.2f;  // seconds of the bar's move
constexpr float kIconRise = 2.0f;    // units the icon rises before it turns to the cell
constexpr float kIconScale = 0.2f;   // the icon's size at rest
constexpr float kIconReturn = 0.5f;  // seconds of its return
constexpr float kBend = 0.3f;
// The ball picture is chosen on a scale of 100 pieces, also where the meter holds 50.
constexpr float kBallScale = 100.0f;

// Depth first, the object itself included; the first match wins, so the name should be unique in
// the scene.
tartlet::Object* FindNamed(tartlet::Object& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (tartlet::Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

tartlet::Object* FindNamed(tartlet::Engine& engine, std::string_view name) {
    for (const auto& root : engine.scene().roots()) {
        if (tartlet::Object* found = FindNamed(*root, name)) return found;
    }
    return nullptr;
}

// Without a level manager this gives 0, which is below the default BottomLevelLimit and so means
// no meter.
int SelectedLevel() {
    return LevelManager::inst ? LevelManager::inst->selectLevel() : 0;
}

}  // namespace

void PowerController::Describe(tartlet::Schema<PowerController>& schema) {
    schema.Field("BottomLevelLimit", &PowerController::BottomLevelLimit);
    schema.Field("meterName", &PowerController::meterName);
    schema.Field("visualRoot", &PowerController::_visualRoot);
    schema.Field("slider", &PowerController::slider);
    schema.Field("iconBalls", &PowerController::iconBalls);
    schema.Field("superIcon", &PowerController::superIcon);
    schema.Field("ballAnimator", &PowerController::ballAnimator);
    schema.Field("ballImage", &PowerController::ballImage);
    schema.Operation("Init", &PowerController::Init);
    schema.Operation("EndGame", &PowerController::EndGame);
    schema.Operation("ResumeGame", &PowerController::ResumeGame);
    schema.Operation("Reset", &PowerController::Reset);
}

void PowerController::OnEnabled() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) {
        // The statistic passes its total, not the increase, so pieces matched while the component
        // was off are made up at the next change.
        _listener = stats->RegisterCallback(kFillStat, [this](float value) { RefreshLabel(value); }, this);
    }
}

void PowerController::OnDisabled() {
    // 0 stands for "not registered".
    if (_listener == 0) return;
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->UnregisterCallback(kFillStat, _listener);
    _listener = 0;
}

void PowerController::OnStarted() {
    StartUp();
}

void PowerController::FindLook() {
    if (_visualRoot || meterName.empty()) return;
    tartlet::Object* root = FindNamed(engine(), meterName);
    if (!root) return;
    _visualRoot = root;
    // Only empty fields are filled, so widgets set by the scene take precedence.
    if (!slider) slider = root->GetComponentInChildren<tartlet::Slider>(true);
    if (!superIcon) superIcon = root->Find("SuperIcon");
    if (!ballImage) {
        if (tartlet::Object* ball = root->Find("Ball")) ballImage = ball->GetComponent<tartlet::Image>();
    }
}

void PowerController::StartUp() {
    FindLook();
    _hasMeter = SelectedLevel() >= BottomLevelLimit;
    if (!_hasMeter) {
        if (_visualRoot) _visualRoot->SetActive(false);
        enabled(false);
        return;
    }
    logic = Match3Logic::inst;
    if (logic) {
        logic->AddCompleteAllActionReceiver(Match3Logic::RestRank::PowerMeter, *this,
                                            [this] { OnCompleteAllAction(); });
    }
    // Called by its operation name, which must match the one in Describe.
    Invoke("Init", 0);
}

void PowerController::Init() {
    // countMax has to be set before RefreshLabel, which divides by it.
    countMax = SelectedLevel() == kSmallSizeLevel ? kSmallSize : kDefaultSize;
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) RefreshLabel(stats->GetStatValue(kFillStat));
    if (slider) {
        slider->SetRange(0, static_cast<float>(countMax));
        // The bar starts empty; the curValue just set by RefreshLabel makes the next late frame
        // move it up to the present fill.
        slider->value(0);
    }
}

void PowerController::ResumeGame() {
    // A level without a meter never ran its start-up: it stays off.
    if (_hasMeter) enabled(true);
}

void PowerController::Reset() {
    last = 0;
    // Must come before StartUp, which switches the component off again on a level without a meter.
    enabled(true);
    StartUp();
}

// Example with countMax 100: a total of 230 gives 2 completed meters and a fill of 30. If `last`
// was 0 one Super becomes pending and `last` jumps to 2, so the next is due at 300. Reset sets
// `last` back to 0 because the total starts over; otherwise the first fills of the new attempt
// would give nothing.
void PowerController::RefreshLabel(float value) {
    if (countMax <= 0) return;
    const int pieces = static_cast<int>(value);
    const int completed = pieces / countMax;
    _fill = pieces % countMax;
    curValue = static_cast<float>(_fill);
    // Several meters filled by one change still give one Super.
    if (completed > last) {
        canCreateBonus = true;
        last = completed;
    }
}

void PowerController::OnLateFrame() {
    // curValue doubles as the mark that there is something to show: it is cleared below, so the
    // bar's move is started once per change and not every frame.
    if (isReqComplite || curValue == 0) return;
    if (slider) {
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(slider->object());
        runner.ClearEffects();
        runner.AddEffect(std::make_shared<Fx::UISliderFx>(*slider, kSliderTime, curValue));
    }
    // The picture changes only as the ball animation is started anew, never in the middle of it,
    // and not while a Super is pending.
    if (ballAnimator && !canCreateBonus && !ballAnimator->currentState().IsName(kBallState)) {
        if (ballImage && !iconBalls.empty()) {
            const auto count = static_cast<int>(iconBalls.size());
            // With 5 pictures a fill of 50 gives 50 / 100 * 5 = 2.5, picture 2. The upper bound
            // keeps the index inside the list.
            const int at = std::min(static_cast<int>(curValue / kBallScale * static_cast<float>(count)), count - 1);
            ballImage->sprite(iconBalls[at]);
        }
        ballAnimator->Play(kBallState);
    }
    curValue = 0;
}

void PowerController::OnCompleteAllAction() {
    // This comes before the pending check, so a Super still waiting when the goals are complete is
    // not made.
    if (Level::IsAllGoalsComplete()) {
        isReqComplite = true;  // frozen for good
        return;
    }
    // While the component is off the flag stays set, and the Super is made at the first rest after
    // it is on again. Clearing it before the routine starts keeps a second rest from launching
    // another flight for the same fill.
    if (canCreateBonus && enabled()) {
        canCreateBonus = false;
        StartRoutine(CreateBonus());
    }
}

bool PowerController::IsPlainColour(const Match3Logic& logic, int itr) {
    Jewel* piece = logic.gf ? logic.gf->GetJewel(itr) : nullptr;
    return piece && Match3Constants::IsColor(piece->type) && !piece->isBonus() && !piece->isSpecial;
}

tartlet::Routine PowerController::CreateBonus() {
    if (!logic || !logic->field || !logic->gf) co_return;
    int itr = logic->GetRandomValidJewelItr();
    if (itr < 0) co_return;  // no plain piece: this Super is lost
    GameSounds::AddSuper();
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayApplauseInGame();
    // The cell stays locked during the flight, and the timed action queued with it lasts just as
    // long. Every path below that still has the engine must release this lock.
    logic->field->SetLock(itr, true);
    logic->AddAction<TimeJewelAction>(kFlightTime);

    glm::vec3 home{0};
    if (superIcon) {
        home = superIcon->position();
        Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*superIcon);
        runner.DoneEffects();
        auto grow = std::make_shared<Fx::FxScale>(superIcon.get(), kFlightTime);
        grow->from = glm::vec3(kIconScale);
        grow->to = glm::vec3(1);
        // Growth and flight run side by side; one after the other they would take twice the wait
        // below.
        grow->isNext = true;
        runner.AddEffect(grow);
        auto fly = std::make_shared<Fx::FxMoveSpline>(superIcon.get(), kFlightTime);
        fly->points = {home, home + glm::vec3(0, kIconRise, 0),
                       logic->gf->IndexToGlobalPoint(logic->field->ItrToIndex(itr))};
        fly->perpTwo = kBend;
        fly->transitionFunction = Fx::Transitions::easeOut;
        runner.AddEffect(fly);
    }
    co_await tartlet::Seconds(kFlightTime);
    // The board may have gone during the wait, so the references are tested again.
    if (!logic || !logic->gf) co_return;

    // The piece may have changed during the flight. The old cell is unlocked before `itr` is
    // overwritten, or it would stay locked; if no plain piece is left, the Super is dropped.
    if (!IsPlainColour(*logic, itr)) {
        logic->field->SetLock(itr, false);
        itr = logic->GetRandomValidJewelItr();
    }
    if (itr >= 0) {
        // The colour is read before AddBonus changes the piece.
        if (Jewel* piece = logic->gf->GetJewel(itr)) GameStatistic::SendMatchElem(piece->type, 1);
        logic->AddBonus(itr, BonusType::Super);
        logic->field->SetLock(itr, false);
        if (superIcon) {
            Fx::EffectProc& runner = Fx::FxManager::GetEffectProc(*superIcon);
            runner.DoneEffects();
            // The icon jumps back to the meter and grows there from nothing to its resting size.
            superIcon->position(home);
            auto back = std::make_shared<Fx::FxScale>(superIcon.get(), kIconReturn);
            back->from = glm::vec3(0);
            back->to = glm::vec3(kIconScale);
            back->transitionFunction = Fx::Transitions::easeInBounce;
            runner.AddEffect(back);
        }
        if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Notify(tartlet::TutorialEvent::ShowSuperBonus);
        // Done last, once the bonus is placed and the cell is unlocked.
        logic->CheckFallAll();
    }
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::PowerController, "PowerController")
