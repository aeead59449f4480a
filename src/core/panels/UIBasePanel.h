#pragma once
// The base of every pop-up and full-screen panel. The class keeps, for the whole running app, the
// panels that live, the single current modal panel and the queue of panels waiting their turn;
// Show, Hide and the queueing forms decide which panel is on screen. A panel's animator pops it
// in and out by the flag "showing"; the end of its hide clip calls OnHideComplete, which hands the
// screen to the next waiting panel (a panel without animator completes at once). The back-key
// handler asks ApplyBack what the current panel wants; the scene switcher empties the queue.
//
//   panel->ShowQueue();  // now when nothing is current, else after every panel already waiting
//   panel->ShowNext();   // in front of the current panel, which comes back afterwards

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/ui/Callback.h"

#include <string_view>
#include <vector>

namespace tartlet {

class Animator;

/// What the back key does while a panel is current.
enum class BackBehaviour { Nothing = 0, ClosePanel = 1, ShowDialogue = 2, Callback = 3 };

/// What the back-key handler still has to do after ApplyBack.
enum class BackOutcome {
    NoPanel,        // nothing is current: the handler runs its leave request
    Ignored,        // the current panel ignores the key
    Closed,         // the current panel was hidden
    ShowDialogue,   // the handler runs its leave request
    CallbackRaised  // the panel's BackCallback ran (or none was set)
};

class UIBasePanel : public Component {
public:
    static void Describe(Schema<UIBasePanel>& schema);

    void Show();
    void Hide();
    /// Now when no panel is current; else behind every panel already waiting.
    void ShowQueue();
    /// In front of the current panel, which shows again after this one hides.
    void ShowNext();
    /// In place of the current panel, which does not come back.
    void ShowSwap();
    /// Nothing when this panel is current; else hides every modal panel, then shows this one.
    void ShowClose();
    void PlaySfxBtnClick();

    /// Empties the queue, then hides every visible modal panel.
    static void HideAll();
    static void ClearQueue();
    static bool HaveQueue();
    static bool HaveCurrent();
    static void ResetCurrent();
    /// The current modal panel; none when there is none or its object is gone.
    static UIBasePanel* current();
    /// A living panel whose object has exactly this name.
    static UIBasePanel* GetPanel(std::string_view namePanel);
    /// Acts on the current panel for one press of the back key.
    static BackOutcome ApplyBack();
    /// The waiting panels, the one shown next last (for tests and the debug overlay).
    static std::vector<UIBasePanel*> Queue();

    bool visible() const;
    void visible(bool value);

    BackBehaviour backBehaviour = BackBehaviour::Nothing;
    Callback<> BackCallback;
    Ref<Animator> animator;
    bool needBack = false;
    bool isModal = true;
    Callback<> WhenShow;
    Callback<> WhenClose;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Called by the end of the hide clip, or by Hide for a panel without animator.
    virtual void OnHideComplete();

    /// The schema of a derived panel: the base's fields and operations first.
    template <typename T>
    static void DescribeBase(Schema<T>& schema) {
        schema.template Base<UIBasePanel>();
    }
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::BackBehaviour, "Nothing", "ClosePanel", "ShowDialogue", "Callback");
