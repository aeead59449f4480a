/*
 * Opens and closes dialogs in two steps each. Open and Close start an animation and flip _isOpened
 * at once; OpenComplete and CloseComplete, exposed as operations, do the work that belongs after
 * the animation and switch the animator off again. ClearDialogInit hides and shows stars around
 * the opening, and DialogCall opens a dialog found from its own object downwards.
 */
#include "core/text/Dialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "meta/stars/StarShow.h"

void Dialog::Describe(tartlet::Schema<Dialog>& schema) {
    schema.Field("dialogRoot", &Dialog::dialogRoot);
    schema.Operation("Open", &Dialog::Open);
    schema.Operation("OpenComplete", &Dialog::OpenComplete);
    schema.Operation("Close", &Dialog::Close);
    schema.Operation("CloseComplete", &Dialog::CloseComplete);
}

tartlet::Object& Dialog::Root() const {
    return dialogRoot ? *dialogRoot : object();
}

tartlet::Animator* Dialog::OwnAnimator() const {
    return object().GetComponent<tartlet::Animator>();
}

void Dialog::Open() {
    if (_isOpened) return;
    Root().SetActive(true);
    if (tartlet::Animator* animator = OwnAnimator()) {
        animator->enabled(true);
        animator->CrossFade(kOpenState, 0);
    }
    _isOpened = true;
}

void Dialog::OpenComplete() {
    if (tartlet::Animator* animator = OwnAnimator()) animator->enabled(false);
}

void Dialog::Close() {
    if (!_isOpened) return;
    if (tartlet::Animator* animator = OwnAnimator()) {
        animator->enabled(true);
        animator->CrossFade(kHideState, 0);
    }
    // Set when hiding begins, so Open is accepted again even before CloseComplete has deactivated
    // the root.
    _isOpened = false;
}

void Dialog::CloseComplete() {
    Root().SetActive(false);
    if (tartlet::Animator* animator = OwnAnimator()) animator->enabled(false);
}

void ClearDialogInit::Describe(tartlet::Schema<ClearDialogInit>& schema) {
    schema.Base<Dialog>();
    schema.Field("stars", &ClearDialogInit::stars);
}

void ClearDialogInit::Open() {
    // Checked here as well as in the base: without it, a second Open would hide the stars of a
    // dialog already showing them.
    if (_isOpened) return;
    if (auto* stars = object().GetComponentInChildren<tartlet::StarsModule>(true)) stars->Hide();
    Dialog::Open();
}

void ClearDialogInit::OpenComplete() {
    Dialog::OpenComplete();
    // Comes after the opening has finished. Here stars is the field, whereas in Open the same name
    // is the local module.
    if (auto* group = object().GetComponentInChildren<tartlet::StarsModule>(true)) group->Show(stars);
}

void DialogCall::Describe(tartlet::Schema<DialogCall>& schema) {
    schema.Operation("Open", &DialogCall::Open);
}

void DialogCall::Open() {
    // A closed dialog's object is inactive, so the search includes inactive objects.
    if (Dialog* dialog = object().GetComponentInChildren<Dialog>(true)) dialog->Open();
}

TARTLET_COMPONENT(Dialog)
TARTLET_COMPONENT(ClearDialogInit)
TARTLET_COMPONENT(DialogCall)
