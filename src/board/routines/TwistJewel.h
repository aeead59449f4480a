#pragma once
// Picks the colour picture of a piece template that holds one picture per colour (child p for
// piece type p) followed by one shared child: when it starts, the child of its piece's type shows
// and the other colour pictures hide; the shared last child keeps its state.

#include "engine/core/Component.h"

class TwistJewel : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<TwistJewel>& schema);

    /// Child p of all but the last is active exactly when p == index.
    void TurnChild(int index);

    bool _isTurn = false;  // the picture has been chosen

protected:
    void OnStarted() override;
};
