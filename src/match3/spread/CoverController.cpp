/*
 * Gathers requests to redraw one cover layer and answers them with a single list of cells. A tile
 * change of that layer, or a call to NeedUpdate, only sets a flag; OnLateFrame then runs
 * FetchCells once and passes the result to Raise, however many requests came before.
 */
#include "match3/spread/CoverController.h"

#include "board/GameField.h"
#include "board/screens/DisplayLogic.h"
#include "match3/model/Field.h"

#include <algorithm>

void CoverController::OnCreated() {
    _gf = object().GetComponent<GameField>();
    // A tile of the layer came or went (a hit, a spread): the cover is drawn again.
    if (_gf) {
        _gf->OnChangeFieldByTileEvent.Add(
            [this](Match3::CellFlag layer) {
                if (layer == _layer) NeedUpdate();
            },
            this);
    }
}

std::vector<int> CoverController::FetchCells() const {
    std::vector<int> cells;
    if (!_gf) return cells;
    const Match3::Field& field = *_gf->field;
    // During a screen animation the display filter is off, so cells of other displays are listed
    // too.
    const bool shownOnly = !DisplayLogic::AllDisplays.empty() && !DisplayLogic::Animating;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        if (!field.IsState(itr, _layer)) continue;
        if (std::find(_gf->stepNewItr.begin(), _gf->stepNewItr.end(), itr) != _gf->stepNewItr.end()) continue;
        if (shownOnly && std::find(DisplayLogic::showCellInts.begin(), DisplayLogic::showCellInts.end(), itr) ==
                             DisplayLogic::showCellInts.end()) {
            continue;
        }
        cells.push_back(itr);
    }
    return cells;
}

void CoverController::OnLateFrame() {
    if (!_needUpdate) return;
    // Lowered before Raise, so a request made by a listener is kept for another pass.
    _needUpdate = false;
    Raise(FetchCells());
}
