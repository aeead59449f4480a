/*
 * Holds three independent components. The message bar works through the static ShowMsg, which
 * writes to the registered bar and to a kept text outside the component; OnStarted reads that text
 * back, and OK clears it. The offline guard runs one coroutine at a time and picks the panel to
 * open from its result. The mask switch does its work at start and removes itself.
 */
#include "core/panels/UIMsgPanel.h"

#include "core/AppScoped.h"
#include "core/bundles/ConnectionManager.h"
#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace tartlet {
namespace {

struct KeptMessage {
    std::string text;
};

}  // namespace

// ---- the message bar

void UIMsgPanel::Describe(Schema<UIMsgPanel>& schema) {
    schema.Field("MSG", &UIMsgPanel::MSG);
    schema.Operation("OnClickOkBtn", &UIMsgPanel::OnClickOkBtn);
}

std::string& UIMsgPanel::prevMsg() {
    return AppScoped<KeptMessage>::Get().text;
}

void UIMsgPanel::OnCreated() {
    inst_ = this;
}

void UIMsgPanel::OnDestroyed() {
    // Another bar may have registered itself before this one goes, so only the bar's own
    // registration is withdrawn.
    if (inst_.get() == this) inst_.reset();
}

void UIMsgPanel::OnStarted() {
    if (Rect* rect = object().GetComponent<Rect>()) rect->anchoredPosition({0, 0});
    if (!prevMsg().empty()) {
        // The argument refers to the very string that ShowMsg assigns at its end; assigning a
        // std::string to itself leaves it unchanged.
        ShowMsg(prevMsg());
    } else {
        object().SetActive(false);
    }
}

void UIMsgPanel::ShowMsg(const std::string& msg) {
    UIMsgPanel* bar = inst();
    if (!bar) return;
    if (bar->MSG) bar->MSG->text(msg);
    bar->object().SetActive(true);
    prevMsg() = msg;
}

void UIMsgPanel::OnClickOkBtn() {
    prevMsg().clear();
    object().SetActive(false);
}

// ---- the offline guard

void UINoInternerMsg::Describe(Schema<UINoInternerMsg>& schema) {
    schema.Field("panel", &UINoInternerMsg::panel);
    // The operation takes no panel, so it is bound to the form that only checks and opens nothing
    // when online.
    schema.Operation("CheckInternet", &UINoInternerMsg::CheckInternetOnly);
}

UINoInternerMsg* UINoInternerMsg::inst() {
    if (!_inst && Engine::hasCurrent()) _inst = Engine::current().FindObjectOfType<UINoInternerMsg>(true);
    return _inst.get();
}

void UINoInternerMsg::CheckInternet(UIBasePanel* chcekPanel) {
    // The earlier check is stopped first; otherwise two quick presses could each open their panel
    // when their checks finish.
    StopRoutine(running_);
    running_ = StartRoutine(Check(Ref<UIBasePanel>(chcekPanel)));
}

// The target is held as a Ref because it may be destroyed while the check is awaited; it is tested
// only afterwards. A missing target, given as null or gone since, means nothing opens when online.
Routine UINoInternerMsg::Check(Ref<UIBasePanel> target) {
    ConnectionManager* connection = ConnectionManager::inst();
    if (!connection) {
        Log::Warning("UINoInternerMsg - no connection manager");
        co_return;
    }
    co_await connection->CheckInternetConnection();
    if (!connection->isOnline) {
        if (panel) panel->ShowNext();
    } else if (target) {
        target->Show();
    }
}

// ---- the mask switch

void UIMaskActivator::OnStarted() {
    if (RectMask* mask = object().GetComponent<RectMask>()) {
        mask->enabled(true);
    } else {
        Log::Error("Mask2D not found on {0}!", object().name());
    }
    // Runs in both branches and is given this component, not its object, so the mask stays enabled
    // after the switch is gone.
    engine().Destroy(this);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMsgPanel, "UIMsgPanel")
TARTLET_COMPONENT_NAMED(tartlet::UINoInternerMsg, "UINoInternerMsg")
TARTLET_COMPONENT_NAMED(tartlet::UIMaskActivator, "UIMaskActivator")
