#pragma once
// The mark on the chosen palette tool: each palette button carries one, and its click (bound in
// the scene before the editor's palette operation) shows its own "Mark" child and hides the mark
// of the button chosen before. One choice is marked in the whole scene.

#include "engine/core/Component.h"

class PaletteChoice : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PaletteChoice>& schema);

    void Choose();
    /// The button chosen last, or none.
    static PaletteChoice* chosen() { return chosen_.get(); }

    tartlet::Ref<tartlet::Object> mark;  // the "Mark" child when not set

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline tartlet::Ref<PaletteChoice> chosen_;
};
