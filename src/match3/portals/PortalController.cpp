#include "match3/portals/PortalController.h"

#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/data/Readers.h"
#include "match3/model/Field.h"

namespace Match3 {

void PortalController::Describe(tartlet::Schema<PortalController>&) {}

void PortalController::OnCreated() {
    gf = object().GetComponent<GameField>();
    if (gf) gf->OnDestroyJewel.Add([this](int itr) { Gf_OnDestroyJewel(itr); }, this);
}

void PortalController::Gf_OnDestroyJewel(int itr) {
    if (!gf) return;
    const Field& field = *gf->field;
    field.GetIndexesByFlag(CellFlag::Portal, _portals);
    if (_portals.empty() || !field.IsValidItr(itr)) return;
    const Index below = field.ItrToIndex(itr);
    for (int portal : _portals) {
        // The cell below on the screen: same column, next row. The next cell number of a Portal in
        // the last row is the top of the next column, which is no cell below it.
        const Index source = field.ItrToIndex(portal);
        if (source.i != below.i || source.j + 1 != below.j) continue;
        if (field.GetType(itr) < 0) {
            gf->AddTile(itr, CellFlag::Syrup);
            tartlet::Log::Debug("Empty");
        } else {
            tartlet::Log::Debug("No Empty");
        }
    }
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::PortalController, "PortalController")
