#pragma once
// An animated dialog box of the screens: Open plays its animator's "dialog_open" state and Close
// its "dialog_hide"; the clips end in events that call OpenComplete (the animator stops, so the
// opened box stays still) and CloseComplete (the box is hidden). Open on an open box and Close on
// a closed one do nothing. ClearDialogInit is the variant that shows a number of stars once open;
// DialogCall opens the first dialog on its object or below from a button.
//
// The animator sits on the dialog's own object; dialogRoot is what shows and hides (the own
// object when unset).

#include "engine/core/Component.h"

namespace tartlet {
class Animator;
}

class Dialog : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<Dialog>& schema);

    virtual void Open();
    virtual void OpenComplete();
    void Close();
    void CloseComplete();
    bool isOpened() const { return _isOpened; }

    tartlet::Ref<tartlet::Object> dialogRoot;

protected:
    static constexpr const char* kOpenState = "dialog_open";
    static constexpr const char* kHideState = "dialog_hide";

    tartlet::Object& Root() const;
    tartlet::Animator* OwnAnimator() const;

    bool _isOpened = false;
};

class ClearDialogInit : public Dialog {
public:
    static void Describe(tartlet::Schema<ClearDialogInit>& schema);

    void Open() override;
    void OpenComplete() override;

    /// How many star blocks to switch on once the box is open.
    int stars = 0;
};

class DialogCall : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<DialogCall>& schema);
    void Open();
};
