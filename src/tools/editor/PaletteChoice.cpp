// The chosen palette tool's mark.
#include "tools/editor/PaletteChoice.h"

#include "engine/core/Object.h"
#include "engine/data/Readers.h"

// Keeps a single button marked through the shared chosen_, which Choose moves from button to
// button and OnDestroyed empties.
void PaletteChoice::Describe(tartlet::Schema<PaletteChoice>& schema) {
    schema.Field("mark", &PaletteChoice::mark);
    schema.Operation("Choose", &PaletteChoice::Choose);
}
TARTLET_COMPONENT(PaletteChoice)

void PaletteChoice::OnCreated() {
    if (!mark) mark = object().Find("Mark");
    if (mark) mark->SetActive(false);
}

void PaletteChoice::OnDestroyed() {
    if (chosen_.get() == this) chosen_ = {};
}

void PaletteChoice::Choose() {
    // The earlier button may have been destroyed or have no mark, so both are checked first.
    if (PaletteChoice* before = chosen_.get(); before && before != this && before->mark) before->mark->SetActive(false);
    chosen_ = this;
    if (mark) mark->SetActive(true);
}
