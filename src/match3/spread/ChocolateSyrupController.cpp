/*
 * Keeps a list of the syrup cells and grows it by at most one cell for each step event. OnStep
 * arms the growth, and OnCompleteAllAction spends it when the board rests, unless RemoveChocolate
 * has counted a removal. After the first scan the list is not read from the board again until
 * ResetChocolate, so removals and exchanges must be reported here.
 */
#include "match3/spread/ChocolateSyrupController.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <algorithm>

namespace Match3 {
namespace {

/// A removal this shortly before a move's start still counts for that move.
constexpr double kSurviveMargin = 0.01;
/// Layers that keep syrup out of a cell. Hidden: a cell of a screen left behind, or one the
/// scripted steps bring in later, is out of play, and a growth there could never be cleared.
constexpr CellFlag kRefusing = CellFlag::Lock | CellFlag::Gift | CellFlag::Jelly | CellFlag::Hidden;

}  // namespace

tartlet::Ref<ChocolateSyrupController> ChocolateSyrupController::inst;

void ChocolateSyrupController::Describe(tartlet::Schema<ChocolateSyrupController>& schema) {
    schema.Operation("ResetChocolate", &ChocolateSyrupController::ResetChocolate);
}

void ChocolateSyrupController::OnCreated() {
    inst = this;
    Match3Logic* logic = Match3Logic::inst.get();
    // Without a rules engine at this moment nothing is subscribed and `_gf` stays unset, so the
    // engine must exist first.
    if (!logic) return;
    _gf = logic->gf;
    logic->OnStepEvent.Add([this] { OnStep(); }, this);
    logic->AddCompleteAllActionReceiver(Match3Logic::RestRank::Syrup, *this, [this] { OnCompleteAllAction(); });
}

double ChocolateSyrupController::Now() const {
    return engine().time().time;
}

void ChocolateSyrupController::FetchCells() {
    // The scan appends without clearing; a caller with a filled list must empty it first, as
    // ResetChocolate does.
    _fetched = true;
    if (!_gf) return;
    const Field& field = *_gf->field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        if (!field.IsState(itr, CellFlag::Syrup)) continue;
        if (_gf->GetJewel(itr) && Match3Logic::inst) Match3Logic::inst->OnDestroyJewel(itr);
        _chocolateItrs.push_back(itr);
    }
}

// Removal and growth both pass here first, so neither works on a list that was not yet built.
void ChocolateSyrupController::FirstUse() {
    if (!_fetched) FetchCells();
    _requirement.Find();
}

void ChocolateSyrupController::RemoveChocolate(int itr, MatchType /*matchType*/) {
    FirstUse();
    auto at = std::find(_chocolateItrs.begin(), _chocolateItrs.end(), itr);
    if (at == _chocolateItrs.end()) return;
    _chocolateItrs.erase(at);
    ++_deletedChocolate;
    _surviveTime = Now() + kSurviveMargin;
}

void ChocolateSyrupController::OnStep() {
    _chocolateStarted = true;
    // A removal at 10.00 s holds until 10.01 s: a step at 10.005 keeps the count and that move
    // brings no growth, while a step at 10.50 clears it.
    if (Now() > _surviveTime) _deletedChocolate = 0;
}

bool ChocolateSyrupController::CanGrowInto(int from, int to) const {
    const Field& field = *_gf->field;
    if (!field.IsValidItr(to) || field.IsBlockedByWall(from, to)) return false;
    // Cells with a negative type and pieces beyond the plain colours are refused.
    const int type = field.GetType(to);
    if (type < 0 || type > Match3Constants::LAST_COLOR_TYPE) return false;
    return !field.HasAny(to, kRefusing);
}

void ChocolateSyrupController::OnCompleteAllAction() {
    if (!_gf || !Match3Logic::inst) return;
    FirstUse();
    if (_chocolateItrs.empty() || !_chocolateStarted || _deletedChocolate != 0) return;
    // Spent before the search, so a later rest in the same move grows nothing, even when no cell
    // was found now.
    _chocolateStarted = false;
    const int grown = FindGrowthCell(
        *_gf->field, engine().random(), _chocolateItrs, [this](int from, int to) { return CanGrowInto(from, to); },
        _chocolateTempItrs);
    if (grown < 0) return;
    // The swallowed piece goes at once, whatever bonus it carries.
    if (_gf->GetJewel(grown)) Match3Logic::inst->OnDestroyJewel(grown);
    // Layer, list and goal change together: a cell missing from the list would not spread, and
    // RemoveChocolate would ignore it.
    _gf->AddTile(grown, CellFlag::Syrup);
    _chocolateItrs.push_back(grown);
    _requirement.Raise(1);
}

void ChocolateSyrupController::ExchangeCells(int itr1, int itr2) {
    for (int& itr : _chocolateItrs) {
        if (itr == itr1) {
            // The `else` keeps an entry just changed from being turned back: exchanging 4 and 9
            // makes {4, 9} into {9, 4}.
            itr = itr2;
        } else if (itr == itr2) {
            itr = itr1;
        }
    }
}

void ChocolateSyrupController::ResetChocolate() {
    _chocolateItrs.clear();
    // Called directly, because FirstUse would skip the scan once `_fetched` is set.
    FetchCells();
    _requirement.ResetTarget(static_cast<int>(_chocolateItrs.size()));
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::ChocolateSyrupController, "ChocolateSyrupController")
