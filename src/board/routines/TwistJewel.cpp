/*
 * Leaves at most one colour picture of a piece active, chosen at start from the parent Jewel's
 * type unless TurnChild was called earlier.
 */
#include "board/routines/TwistJewel.h"

#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "match3/model/Jewel.h"

void TwistJewel::Describe(tartlet::Schema<TwistJewel>& schema) {
    schema.Operation("TurnChild", &TwistJewel::TurnChild);
}
TARTLET_COMPONENT(TwistJewel)

void TwistJewel::OnStarted() {
    if (_isTurn) return;
    const Jewel* piece = object().GetComponentInParent<Jewel>();
    // Without a parent Jewel, -1 matches no child, so all colour pictures hide.
    TurnChild(piece ? piece->type : -1);
}

void TwistJewel::TurnChild(int index) {
    const auto& children = object().children();
    // Written as p + 1 < size() because size() - 1 would wrap round for an object without
    // children.
    for (std::size_t p = 0; p + 1 < children.size(); ++p) children[p]->SetActive(static_cast<int>(p) == index);
    _isTurn = true;
}
