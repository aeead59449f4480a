/*
 * Builds one shared record for each full block of Toster cells and counts the hits on it until the
 * block is destroyed. GenerateTosters fills _tosters; MatchToster looks the cell up there, lowers
 * the counters and calls DestroyToster on the last hit. A hit before the build, or on a cell
 * outside a block, finds no entry and does nothing.
 */
#include "match3/obstacles/TosterController.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/pool/Spawner.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/obstacles/TosterItem.h"

namespace {
constexpr const char* kItemAsset = "TosterItem";
constexpr int kQuadCells = 4;
}  // namespace

void TosterController::Describe(tartlet::Schema<TosterController>& schema) {
    schema.Operation("Test", &TosterController::Test);
}
TARTLET_COMPONENT(TosterController)

void TosterController::OnStarted() {
    if (Match3::Match3Logic::inst) _gf = Match3::Match3Logic::inst->gf;
}

// The stored board wins; until OnStarted or the setter has filled it, the engine's current board
// is used, so the level build need not wait for the start.
GameField* TosterController::gf() const {
    if (_gf) return _gf.get();
    return Match3::Match3Logic::inst ? Match3::Match3Logic::inst->gf.get() : nullptr;
}

// Once the cell is valid, itrs is filled even when the result is false, so use it only after true.
bool TosterController::TryGetQuad(int itr, std::vector<int>& itrs) const {
    itrs.clear();
    GameField* board = gf();
    if (!board || !board->field->IsValidItr(itr)) return false;
    const Match3::Field& field = *board->field;
    std::vector<int> block;
    field.GetQuad(field.ItrToIndex(itr), block);
    int withToster = 0;
    for (int cell : block) {
        itrs.push_back(cell);
        if (field.IsState(cell, Match3::CellFlag::Toster)) ++withToster;
    }
    return withToster == kQuadCells;
}

void TosterController::GenerateTosters() {
    GameField* board = gf();
    if (!board) return;
    _tosters.clear();
    const Match3::Field& field = *board->field;
    std::vector<int> quad;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        // The map test comes first: once a block is stored, its other three cells are passed over
        // and get no second view.
        if (_tosters.contains(itr) || !field.IsState(itr, Match3::CellFlag::Toster) || !TryGetQuad(itr, quad)) continue;
        // Under the board, like the tiles, so that it follows the board's placement and scale.
        tartlet::Object* view = Fx::FxManager::Create(kItemAsset, &board->object());
        TosterItem* item = view ? view->GetComponent<TosterItem>() : nullptr;
        if (view) view->localPosition(board->IndexToWorldPoint(field.ItrToIndex(itr)));
        // A toaster without its view would take hits it cannot show: the build skips it.
        if (!item) continue;
        auto toster = std::make_shared<Toster>(Toster{quad, item, kStepsPerCycle, kExtraCycles});
        // The four cells share one record, so a hit on any of them lowers the same counters.
        for (int cell : quad) _tosters[cell] = toster;
    }
}

const TosterController::Toster* TosterController::Find(int itr) const {
    auto found = _tosters.find(itr);
    return found == _tosters.end() ? nullptr : found->second.get();
}

std::string TosterController::PlayAnim(int step) {
    switch (step) {
    case 1: return "three";
    case 2: return "two";
    case 3: return "one";
    case 4: return "destroy";
    default: return "one";
    }
}

void TosterController::MatchToster(int itr) {
    auto found = _tosters.find(itr);
    if (found == _tosters.end()) return;
    Toster& toster = *found->second;
    // A new record has step 3 and quantity 1. The third hit brings step to 0, refills it to 3 and
    // lowers quantity to 0; the sixth finds quantity 0 and destroys the block.
    --toster.step;
    if (toster.tosterItem) toster.tosterItem->PlayQeue(PlayAnim(toster.step));
    if (toster.step > 0) return;
    if (toster.quantity <= 0) {
        DestroyToster(itr);
    } else {
        toster.step = kStepsPerCycle;
        --toster.quantity;
    }
}

void TosterController::DestroyToster(int itr) {
    auto found = _tosters.find(itr);
    if (found == _tosters.end()) return;
    // Held here: erasing the entries drops the map's references to it.
    const std::shared_ptr<Toster> toster = found->second;
    GameField* board = gf();
    for (int cell : toster->itrs) {
        if (board) board->DestroyTile(cell, Match3::CellFlag::Toster);
        _tosters.erase(cell);
    }
    // Needs the local pointer: by now the map holds no entry for this record.
    if (toster->tosterItem) Spawner::Destroy(&toster->tosterItem->object());
}
