/*
 * Turns match counts and goal changes into feedback on the level screen. Applause adds up matches
 * until the rest callback, which passes the surplus over its threshold to the panel in GameUI as a
 * word index. The two character classes run apart from it: the hero listens to the match statistic
 * between enable and disable, the opponent to the level's requirements from start to destruction.
 * Their delayed steps are invoked by the same strings that Describe registers.
 */
#include "board/hud/Applause.h"

#include "board/effects/FxManager.h"
#include "board/ui/GameUI.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "core/text/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match3/level/Level.h"
#include "match3/level/Requirement.h"
#include "match3/logic/Match3Logic.h"

#include <algorithm>

namespace {
constexpr float kIdleMin = 5;
constexpr float kIdleMax = 10;
constexpr std::string_view kMatchElems = "t_matchElems";
}  // namespace

// ---- Applause

void Applause::Describe(tartlet::Schema<Applause>& schema) {
    schema.Field("CountToApplause", &Applause::CountToApplause);
    schema.Operation("Matched", &Applause::Matched);
    schema.Operation("FieldStopped", &Applause::FieldStopped);
}

void Applause::OnStarted() {
    // Called on every resting frame: the count of the move just played is spent on the first.
    if (Match3::Match3Logic* logic = Match3::Match3Logic::inst.get())
        logic->AddCompleteAllActionReceiver(Match3::Match3Logic::RestRank::Applause, *this, [this] { FieldStopped(); });
}

void Applause::FieldStopped() {
    const bool allDone = Level::current && Level::current->isCompleteAllReq();
    if (_applauseCount >= CountToApplause && !allDone && GameUI::current && GameUI::current->ApplausePanel)
        GameUI::current->ApplausePanel->PlayEffect(_applauseCount - CountToApplause);
    // Cleared even when no word was shown, so a move of two matches adds nothing to the next one.
    _applauseCount = 0;
}

// ---- UIApplausePanel

void UIApplausePanel::Describe(tartlet::Schema<UIApplausePanel>& schema) {
    schema.Field("Label", &UIApplausePanel::Label);
    schema.Field("Words", &UIApplausePanel::Words);
    schema.Field("Anim", &UIApplausePanel::Anim);
    schema.Operation("PlayEffect", &UIApplausePanel::PlayEffect);
}

void UIApplausePanel::PlayEffect(int id) {
    // An empty Words gives 0 here, which keeps the clamp's bounds in order; the size test below
    // then picks the fallback text. With four words, id 7 becomes 3.
    const int last = std::max(static_cast<int>(Words.size()) - 1, 0);
    const int word = std::clamp(id, 0, last);
    std::string text;
    if (Label)
        Label->text(word < static_cast<int>(Words.size()) && Localization::TryGetText(Words[word], text)
                        ? text
                        : std::string("Amazing!"));
    // The earlier routine has to stop first, or its pending wait would hide the new word early: a
    // word replaced after 1 s would leave its successor only 0.2 s.
    if (running_) {
        StopRoutine(_runningRoutine);
        running_ = false;
        object().SetActive(false);
    }
    object().SetActive(true);
    running_ = true;
    _runningRoutine = StartRoutine(Showing());
    // The sound gets the clamped index, so it matches the word shown.
    GameSounds::PlayApplause(word);
}

tartlet::Routine UIApplausePanel::Showing() {
    co_await tartlet::Seconds(kShowTime);
    running_ = false;
    object().SetActive(false);
}

// ---- UICharAnims

void UICharAnims::Describe(tartlet::Schema<UICharAnims>& schema) {
    schema.Field("delayCompleteFunny", &UICharAnims::delayCompleteFunny);
    schema.Operation("PlayIdle", &UICharAnims::PlayIdle);
    schema.Operation("OnCompleteFunny", &UICharAnims::OnCompleteFunny);
}

void UICharAnims::OnStarted() {
    animator = object().GetComponent<tartlet::Animator>();
    ScheduleIdle();
}

void UICharAnims::ScheduleIdle() {
    Invoke("PlayIdle", engine().random().Range(kIdleMin, kIdleMax));
}

void UICharAnims::PlayIdle() {
    // The next idle is booked before the early return, so the chain goes on through a cheer or
    // without an animator.
    ScheduleIdle();
    if (isFunny || !animator) return;
    // One idle clip so far: the draw from [0, 1) is always 0.
    animator->SetTrigger("idle" + std::to_string(engine().random().Range(0, 1)));
}

void UICharAnims::OnEnabled() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst())
        listener_ = stats->RegisterCallback(kMatchElems, [this](float value) { OnMatchElems(value); }, this);
}

void UICharAnims::OnDisabled() {
    if (Exp::Info::Statistic* stats = GameStatistic::inst(); stats && listener_)
        stats->UnregisterCallback(kMatchElems, listener_);
    // Zero stands for no registration, so a second disable does not unregister the same id again.
    listener_ = 0;
}

void UICharAnims::OnMatchElems(float) {
    // A cheer asked for while cheering is dropped, not queued.
    if (isFunny || !animator) return;
    // Holds until the delayed OnCompleteFunny clears it; until then PlayIdle sets no trigger
    // either.
    isFunny = true;
    // The upper bound is left out, so the trigger is funny0 or funny1.
    animator->SetTrigger("funny" + std::to_string(engine().random().Range(0, 2)));
    Invoke("OnCompleteFunny", delayCompleteFunny);
}

// ---- UICharEnemyAnims

void UICharEnemyAnims::Describe(tartlet::Schema<UICharEnemyAnims>& schema) {
    schema.Field("hartAnimator", &UICharEnemyAnims::hartAnimator);
    schema.Field("hpSlider", &UICharEnemyAnims::hpSlider);
    schema.Field("battleOnly", &UICharEnemyAnims::battleOnly);
    schema.Operation("OnDamage", &UICharEnemyAnims::OnDamage);
    schema.Operation("OnKill", &UICharEnemyAnims::OnKill);
}

void UICharEnemyAnims::OnCreated() {
    animator = object().GetComponent<tartlet::Animator>();
}

void UICharEnemyAnims::OnStarted() {
    if (battleOnly && !(Level::current && Level::current->isBattle)) {
        object().SetActive(false);
        // Leaving here keeps level unset, so no listener is added and OnDestroyed has none to
        // remove.
        return;
    }
    // Kept so that OnDestroyed goes back to the level subscribed to here, whatever Level::current
    // is by then.
    level = Level::current;
    if (level) {
        for (Requirement* req : level->GetReqs()) req->OnChange.Add(this, &UICharEnemyAnims::OnMatchElems);
    }
    if (hpSlider) hpSlider->value(1);
}

void UICharEnemyAnims::OnMatchElems(Requirement&) {
    // The hit waits half a second, while the damage effect below starts at once.
    if (animator) Invoke("OnDamage", kHitDelay);
    if (Fx::FxManager::current) Fx::FxManager::Damage();
}

void UICharEnemyAnims::OnDamage() {
    if (hartAnimator) hartAnimator->Play("trigger");
    // Progress is read when the hit lands, not when the goal changed; 0.25 complete leaves the
    // slider at 0.75.
    if (level && hpSlider) hpSlider->value(1 - level->percentComplete());
    if (animator) animator->Play("damage");
    // The defeat follows after a second delay, about 1 s after the last goal change.
    if (level && level->isCompleteAllReq()) Invoke("OnKill", kHitDelay);
}

void UICharEnemyAnims::OnKill() {
    if (hpSlider) hpSlider->object().SetActive(false);
    if (animator) animator->Play("kill");
}

void UICharEnemyAnims::OnDestroyed() {
    if (!level) return;
    for (Requirement* req : level->GetReqs()) req->OnChange.Remove(this, &UICharEnemyAnims::OnMatchElems);
}

TARTLET_COMPONENT(Applause)
TARTLET_COMPONENT(UIApplausePanel)
TARTLET_COMPONENT(UICharAnims)
TARTLET_COMPONENT(UICharEnemyAnims)
