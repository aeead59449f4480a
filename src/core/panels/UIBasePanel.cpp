/*
 * Moves panels through one shared record, PanelState: Show takes the current slot, Hide frees it,
 * and OnHideComplete pops the next waiting panel and shows it. ShowQueue, ShowNext and ShowSwap
 * show a panel directly only when nothing is current. Otherwise they edit the queue, and the last
 * two then hide the current panel so that this chain brings the new one up. The queue is read from
 * its back, so an entry's place is its turn. A panel with isModal off neither takes the slot nor
 * pulls from the queue when it hides.
 */
#include "core/panels/UIBasePanel.h"

#include "core/AppScoped.h"
#include "core/panels/UIBackPanel.h"
#include "core/sound/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::string_view kShowingFlag = "showing";

/// The panels of the running app. Refs read as none once a panel's object is destroyed, so a
/// panel of a scene that is gone is never current and is skipped when it comes up in the queue.
struct PanelState {
    std::vector<Ref<UIBasePanel>> all;
    Ref<UIBasePanel> current;
    std::vector<Ref<UIBasePanel>> queue;  // the last entry is shown next
};

PanelState& State() {
    return AppScoped<PanelState>::Get();
}

// The queueing forms call this before they insert, so a panel waits at most once and asking again
// moves it instead of doubling it.
void RemoveFromQueue(UIBasePanel* panel) {
    std::erase_if(State().queue, [panel](const Ref<UIBasePanel>& entry) { return entry.get() == panel; });
}

/// Takes the queue's last living entry off it; none when nothing living waits.
UIBasePanel* PopNext() {
    auto& queue = State().queue;
    while (!queue.empty()) {
        UIBasePanel* next = queue.back().get();
        queue.pop_back();
        // An object marked for destruction can still be reached through its Ref, so both tests are
        // needed before a panel counts as living.
        if (next && !next->object().isDestroying()) return next;
    }
    return nullptr;
}

}  // namespace

void UIBasePanel::Describe(Schema<UIBasePanel>& schema) {
    schema.Field("BackBehaviour", &UIBasePanel::backBehaviour);
    schema.Field("BackCallback", &UIBasePanel::BackCallback);
    schema.Field("needBack", &UIBasePanel::needBack);
    schema.Field("isModal", &UIBasePanel::isModal);
    schema.Field("WhenShow", &UIBasePanel::WhenShow);
    schema.Field("WhenClose", &UIBasePanel::WhenClose);
    schema.Operation("Show", &UIBasePanel::Show);
    schema.Operation("Hide", &UIBasePanel::Hide);
    schema.Operation("ShowQueue", &UIBasePanel::ShowQueue);
    schema.Operation("ShowNext", &UIBasePanel::ShowNext);
    schema.Operation("ShowSwap", &UIBasePanel::ShowSwap);
    schema.Operation("ShowClose", &UIBasePanel::ShowClose);
    schema.Operation("PlaySfxBtnClick", &UIBasePanel::PlaySfxBtnClick);
    schema.Operation("OnHideComplete", &UIBasePanel::OnHideComplete);
}

void UIBasePanel::OnCreated() {
    State().all.emplace_back(this);
    animator = object().GetComponent<Animator>();
    if (animator) animator->SetBool(kShowingFlag, false);
}

void UIBasePanel::OnDestroyed() {
    std::erase_if(State().all, [this](const Ref<UIBasePanel>& entry) { return !entry || entry.get() == this; });
}

bool UIBasePanel::visible() const {
    return object().activeSelf();
}

void UIBasePanel::visible(bool value) {
    object().SetActive(value);
}

UIBasePanel* UIBasePanel::current() {
    UIBasePanel* panel = State().current.get();
    return panel && !panel->object().isDestroying() ? panel : nullptr;
}

// Only a modal panel can be current, so the early return never stops a non-modal one: showing that
// again reruns its hooks. The object is activated first, so WhenShow and OnShow run on an active
// panel.
void UIBasePanel::Show() {
    if (current() == this) return;
    visible(true);
    WhenShow.Invoke();
    if (isModal) State().current = this;
    if (UIBackPanel::current() && needBack) UIBackPanel::current()->Show();
    OnShow();
    if (animator) animator->SetBool(kShowingFlag, true);
}

void UIBasePanel::Hide() {
    // The slot is freed before anything else: OnHideComplete keeps a panel that is current, so a
    // late reset would leave it on screen. Being ahead of the visibility test, it also frees the
    // slot of a panel whose object was already switched off.
    if (current() == this) State().current.reset();
    if (!visible()) return;
    // While panels still wait, the back panel stays up, since one of them is about to take over;
    // it goes only with the last panel.
    if (needBack && State().queue.empty() && UIBackPanel::current()) UIBackPanel::current()->Hide();
    WhenClose.Invoke();
    OnHide();
    if (animator) {
        animator->SetBool(kShowingFlag, false);
        return;
    }
    OnHideComplete();
}

void UIBasePanel::OnHideComplete() {
    // Shown again before the hide clip ended: stay.
    if (current() == this) return;
    visible(false);
    if (!isModal) return;
    // Pop before showing: the next panel's show hooks may change the queue.
    if (UIBasePanel* next = PopNext()) next->Show();
}

void UIBasePanel::ShowQueue() {
    if (current() == this) return;
    if (!current()) {
        Show();
        return;
    }
    RemoveFromQueue(this);
    auto& queue = State().queue;
    // The front of the vector is the last turn. With A next and B after it the queue is [B, A];
    // queueing C gives [C, B, A], so C shows after both.
    queue.insert(queue.begin(), Ref<UIBasePanel>(this));
}

void UIBasePanel::ShowNext() {
    if (current() == this) return;
    UIBasePanel* front = current();
    if (!front) {
        Show();
        return;
    }
    // Order matters, as the last entry shows first. With A current and C waiting, B's ShowNext
    // turns [C] into [C, A, B]; A hides, B is popped and shown, and when B hides A returns, then
    // C. Both are removed first so that neither waits twice.
    RemoveFromQueue(front);
    State().queue.emplace_back(front);
    RemoveFromQueue(this);
    State().queue.emplace_back(this);
    front->Hide();
}

void UIBasePanel::ShowSwap() {
    if (current() == this) return;
    UIBasePanel* front = current();
    if (!front) {
        Show();
        return;
    }
    RemoveFromQueue(this);
    // Unlike ShowNext, the front panel is not queued: with A current and C waiting, the queue
    // becomes [C, B], so B follows A and C follows B.
    State().queue.emplace_back(this);
    front->Hide();
}

void UIBasePanel::ShowClose() {
    if (current() == this) return;
    HideAll();
    Show();
}

void UIBasePanel::PlaySfxBtnClick() {
    if (Sounds* sounds = Sounds::inst()) sounds->ButtonClick();
}

void UIBasePanel::HideAll() {
    // The queue must be empty before the first Hide, or a panel that completes at once would bring
    // up the next waiting one.
    ClearQueue();
    // Copy: hiding may destroy nothing, but hooks may show or create panels.
    const std::vector<Ref<UIBasePanel>> all = State().all;
    for (const Ref<UIBasePanel>& entry : all) {
        UIBasePanel* panel = entry.get();
        if (panel && panel->isModal && panel->visible()) panel->Hide();
    }
}

void UIBasePanel::ClearQueue() {
    State().queue.clear();
}

bool UIBasePanel::HaveQueue() {
    auto& queue = State().queue;
    // Entries of destroyed panels do not count, so this can be false while the vector still holds
    // dead refs.
    return std::any_of(queue.begin(), queue.end(), [](const Ref<UIBasePanel>& entry) { return bool(entry); });
}

bool UIBasePanel::HaveCurrent() {
    return current() != nullptr;
}

void UIBasePanel::ResetCurrent() {
    State().current.reset();
}

UIBasePanel* UIBasePanel::GetPanel(std::string_view namePanel) {
    for (const Ref<UIBasePanel>& entry : State().all) {
        UIBasePanel* panel = entry.get();
        if (panel && panel->object().name() == namePanel) return panel;
    }
    return nullptr;
}

BackOutcome UIBasePanel::ApplyBack() {
    UIBasePanel* panel = current();
    if (!panel) return BackOutcome::NoPanel;
    switch (panel->backBehaviour) {
    case BackBehaviour::Nothing: return BackOutcome::Ignored;
    case BackBehaviour::ClosePanel: panel->Hide(); return BackOutcome::Closed;
    case BackBehaviour::ShowDialogue: return BackOutcome::ShowDialogue;
    case BackBehaviour::Callback: panel->BackCallback.Invoke(); return BackOutcome::CallbackRaised;
    }
    return BackOutcome::Ignored;
}

std::vector<UIBasePanel*> UIBasePanel::Queue() {
    std::vector<UIBasePanel*> waiting;
    for (const Ref<UIBasePanel>& entry : State().queue) {
        if (entry) waiting.push_back(entry.get());
    }
    return waiting;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIBasePanel, "UIBasePanel")
