/*
 * Tracks which cells carry jelly and tells the renderer when that list changes. FetchCells
 * rebuilds the list from the board's flags and Remove drops single cells; both only mark the cover
 * as stale. OnLateFrame then filters the list into `_tmp` and raises one event, however many cells
 * changed in the frame.
 */
#include "match3/spread/JellyController.h"

#include "board/GameField.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/spread/SpreadGrowth.h"

#include <algorithm>

tartlet::Ref<JellyController> JellyController::inst;

void JellyController::Describe(tartlet::Schema<JellyController>& schema) {
    schema.Operation("FetchCells", &JellyController::FetchCells);
    schema.Operation("NeedUpdate", &JellyController::NeedUpdate);
}
TARTLET_COMPONENT(JellyController)

void JellyController::OnCreated() {
    inst = this;
    if (Match3::Match3Logic::inst) _gf = Match3::Match3Logic::inst->gf;
}

void JellyController::FetchCells() {
    // The board view may have been made after this controller; take it now.
    if (!_gf && Match3::Match3Logic::inst) _gf = Match3::Match3Logic::inst->gf;
    _itrs.clear();
    // Without a board the list ends empty and no redraw is requested.
    if (!_gf) return;
    const Match3::Field& field = *_gf->field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        if (field.IsState(itr, Match3::CellFlag::Jelly)) _itrs.push_back(itr);
    }
    _needsUpdate = true;
}

void JellyController::Remove(int itr) {
    auto at = std::find(_itrs.begin(), _itrs.end(), itr);
    if (at == _itrs.end()) return;
    _itrs.erase(at);
    _needsUpdate = true;
}

void JellyController::OnLateFrame() {
    // The request survives frames without a board and is served once there is one.
    if (!_needsUpdate || !_gf) return;
    Match3::CollectShownCover(*_gf, _itrs, _tmp);
    OnChanged(_tmp);
    _needsUpdate = false;
}
