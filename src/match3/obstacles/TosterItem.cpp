#include "match3/obstacles/TosterItem.h"

#include "engine/anim/Animator.h"
#include "engine/data/Readers.h"

void TosterItem::Describe(tartlet::Schema<TosterItem>& schema) {
    schema.Operation("PlayQeue", &TosterItem::PlayQeue);
    schema.Operation("OnComplite", &TosterItem::OnComplite);
}
TARTLET_COMPONENT(TosterItem)

void TosterItem::OnStarted() {
    animClip = object().GetComponent<tartlet::Animator>();
}

void TosterItem::PlayQeue(std::string name) {
    // Taken here as well: a toaster hit in the frame it was made has not started yet.
    if (!animClip) animClip = object().GetComponent<tartlet::Animator>();
    if (animClip) animClip->CrossFade(name, 0);
}
