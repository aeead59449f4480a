#pragma once
// The view of one toaster: an animated object over its 2 x 2 block. The toaster controller plays
// the state of the hits left ("one", "two", "three") and "destroy".

#include "engine/core/Component.h"

#include <string>

namespace tartlet {
class Animator;
}

class TosterItem : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<TosterItem>& schema);

    /// Cross-fades to the state at once; nothing without an animator.
    void PlayQeue(std::string name);
    void OnComplite() {}

    tartlet::Ref<tartlet::Animator> animClip;

protected:
    void OnStarted() override;
};
