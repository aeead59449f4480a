// Matching, scoring and the removal of pieces.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "engine/Log.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/spawns/JewelDownLogic.h"

#include <algorithm>

namespace Match3 {

bool Match3Logic::CheckMatch(Index srcIndex, bool depth) {
    // TODO(matching): the match test at the cell and its resolution; until then nothing matches.
    return false;
}

void Match3Logic::CheckMatchElems() {
    // TODO(matching): bonus-making matches first, then the rest, over checkMatchList.
    checkMatchList.Clear();
}

void Match3Logic::CheckMatchAll() {
    // TODO(matching): a match test at every cell holding a piece, last first.
    jdLogic->CheckAll();
}

void Match3Logic::OnMatchJewel(int itr, MatchType matchType, bool useItem, bool destroyNeighboursAdditional) {
    // TODO(matching): layer damage, score, statistics, the piece's removal or gathering, its bonus
    // and the message "OnReleaseCell".
}

void Match3Logic::OnDestroyJewel(int itr) {
    Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    if (!piece) {
        tartlet::Log::Error("Match3Logic.OnDestroyJewel({}) - jewel == null   type: {}", itr,
                            field ? field->GetType(itr) : -1);
        return;
    }
    field->SetLock(itr, false);
    gf->RemoveJewel(itr);
    jdLogic->OnDestroyJewel();
}

void Match3Logic::ShowScoreFx() {
    // TODO(effects): each cell's waiting points fly as one number in its piece's colour
    // (Fx::FxManager::ShowScoreFx), yellow on a cell without a piece.
    std::fill(_scoreFunnelArr.begin(), _scoreFunnelArr.end(), 0);
}

}  // namespace Match3
