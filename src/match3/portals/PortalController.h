#pragma once
// Syrup sources: on a level with Portal cells, a cell that loses its piece right below a Portal
// cell becomes a syrup cell. The board view adds it to the board object when the level has a
// Portal cell; it listens to the board view's piece-removed event from its creation.
//
// The syrup controller is not told: its list takes such a cell in only when it is built after
// the syrup appeared.

#include "engine/core/Component.h"

#include <vector>

class GameField;

namespace Match3 {

class PortalController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PortalController>& schema);

    /// A piece left the cell: syrup comes there when a Portal cell sits right above it.
    void Gf_OnDestroyJewel(int itr);

protected:
    void OnCreated() override;

private:
    tartlet::Ref<GameField> gf;
    std::vector<int> _portals;  // reused list of the Portal cells
};

}  // namespace Match3
