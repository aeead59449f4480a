#include "board/hud/UIRequirement.h"

#include "board/effects/FxManager.h"
#include "board/hud/ClockText.h"
#include "board/hud/GoalSprite.h"
#include "board/hud/UIMainPanelGame.h"
#include "board/ui/GameUI.h"
#include "core/pool/Assets.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Values.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/level/Requirement.h"
#include "pet/anim/AnimationController.h"

#include <algorithm>

namespace {
constexpr std::string_view kScore = "t_score";
constexpr std::string_view kTime = "t_time";
constexpr std::string_view kUnderGoal = "t_matchUnder";  // flies to its own sorted holder
constexpr std::string_view kAppleGoal = "t_matchApple";  // flies on the apples' short path
constexpr std::string_view kAnyBombGoal = "UseAnyBomb";
constexpr float kMillisecondsPerSecond = 1000;
}  // namespace

void UIRequirement::Describe(tartlet::Schema<UIRequirement>& schema) {
    schema.Field("label", &UIRequirement::label);
    schema.Field("icon", &UIRequirement::icon);
    schema.Field("tick", &UIRequirement::tick);
    schema.Field("krest", &UIRequirement::krest);
    schema.Field("fxTemplate", &UIRequirement::fxTemplate);
    schema.Field("isOld", &UIRequirement::isOld);
    schema.Field("isResidue", &UIRequirement::isResidue);
    schema.Field("assets", &UIRequirement::assets);
    schema.Operation("Refresh", &UIRequirement::Refresh);
    schema.Operation("Reset", &UIRequirement::Reset);
}

void UIRequirement::OnCreated() {
    if (!label) label = object().GetComponent<tartlet::Text>();
}

void UIRequirement::Bind(Requirement* req) {
    if (req == requirement_) return;
    Unsubscribe();
    requirement_ = req;
    if (isStarted() && isActiveAndEnabled()) Subscribe();
}

void UIRequirement::Forget() {
    requirement_ = nullptr;
    subscribed_ = false;
}

void UIRequirement::OnEnabled() {
    // Before the first frame the start does this work; binding then happens in between.
    if (isStarted()) Subscribe();
}

void UIRequirement::OnStarted() {
    Subscribe();
}

void UIRequirement::OnDisabled() {
    Unsubscribe();
}

void UIRequirement::OnDestroyed() {
    Unsubscribe();
}

void UIRequirement::Subscribe() {
    Reset();
    if (!requirement_ || subscribed_) return;
    subscribed_ = true;
    // A restart in place re-arms the same goal after Forget: take the old listeners off first.
    requirement_->OnChange.Remove(this, &UIRequirement::OnChangeStat);
    requirement_->OnComplete.Remove(this, &UIRequirement::OnComplete);
    requirement_->OnChange.Add(this, &UIRequirement::OnChangeStat);
    requirement_->OnComplete.Add(this, &UIRequirement::OnComplete);
    if (requirement_->isComplete()) OnComplete(*requirement_);
}

void UIRequirement::Unsubscribe() {
    if (!requirement_ || !subscribed_) return;
    subscribed_ = false;
    requirement_->OnChange.Remove(this, &UIRequirement::OnChangeStat);
    requirement_->OnComplete.Remove(this, &UIRequirement::OnComplete);
}

void UIRequirement::Refresh() {
    if (requirement_) OnChangeStat(*requirement_);
}

void UIRequirement::Reset() {
    if (tick) tick->SetActive(false);
    if (krest) krest->SetActive(true);
    if (label) label->object().SetActive(true);
    Refresh();
}

void UIRequirement::OnChangeStat(Requirement& req) {
    if (_lastNeedVal == -1) _lastNeedVal = req.needVal;
    // A change of the target (bought moves) is a redraw, not a goal advance.
    if (fxTemplate && icon && req.val() > 0 && req.statName != kScore && req.needVal == _lastNeedVal)
        CreateFx(req.statName);
    if (label) {
        const float left = req.leftVal();
        if (isOld && !isResidue) {
            label->text(tartlet::Format("{0}/{1}", std::clamp(req.val(), 0.0f, req.needVal), req.needVal));
        } else if (count <= 0 || isResidue) {
            label->text(tartlet::Format("{0}", left));
        } else {
            StartRoutine(ShowText(left));
        }
        if (req.statName == kTime) label->text(ClockText(std::max(left, 0.0f) * kMillisecondsPerSecond));
        ++count;
    }
    _lastNeedVal = req.needVal;
}

tartlet::Routine UIRequirement::ShowText(float left) {
    if (left == 0 && label) label->text("");
    co_await tartlet::Seconds(kLabelDelay);
    if (label) label->text(left == 0 ? std::string() : tartlet::Format("{0}", left));
}

void UIRequirement::OnComplete(Requirement&) {
    if (destroyOnComplete) {
        // Hidden, not destroyed: a restart in place (the bot's next game) binds the bar's items
        // again, and a destroyed one would leave its goal without an item.
        Unsubscribe();
        object().SetActive(false);
        return;
    }
    if (krest) krest->SetActive(false);
    StartRoutine(ShowTick());
}

tartlet::Routine UIRequirement::ShowTick() {
    co_await tartlet::Seconds(kLabelDelay);
    if (!tick) co_return;
    tick->SetActive(true);
    GameSounds::OneGoal();
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayVictoryInGame();
}

void UIRequirement::CreateFx(const std::string& statName) {
    // The copy lives on the header's main panel (the sorted goal's own holder for the goal under
    // covers), so that it draws over the board and goes with the level's UI.
    tartlet::Object* parent = nullptr;
    if (statName == kUnderGoal && UIMainSortReq::inst)
        parent = &UIMainSortReq::inst->object();
    else if (GameUI::current && GameUI::current->MainPanel)
        parent = &GameUI::current->MainPanel->object();
    if (!parent || !fxTemplate || !icon) return;
    tartlet::Object* copy = engine().Clone(*fxTemplate, parent);
    if (!copy) return;
    copy->SetActive(true);
    copy->position(icon->object().position());
    if (auto* image = copy->GetComponent<tartlet::Image>()) {
        // The any-bomb goal's copy shows the kind of bomb that was just used.
        image->sprite(statName == kAnyBombGoal ? GoalSprite(nullptr, tartlet::EnumName(GameStatistic::lastBomb()))
                                               : icon->sprite());
    }
    if (statName == kAppleGoal)
        Fx::FxManager::ReqAppleFlyTo(*copy, icon->object());
    else
        Fx::FxManager::ReqFlyTo(*copy, icon->object());
}

TARTLET_COMPONENT(UIRequirement)
