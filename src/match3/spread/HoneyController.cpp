/*
 * Keeps the list of honey cells in step with the board and extends it by one cell after a move
 * that took none. Two events drive it: the step event arms `state` and the board-rest receiver
 * spends it, while removals counted in between by RemoveHoney hold the growth back. A change of
 * the list does not draw at once; it sets `_needsUpdate`, and the late frame hands a filtered copy
 * to the renderer. The list is collected on first use, so rules that run ahead of the first render
 * can work with it.
 */
#include "match3/spread/HoneyController.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <algorithm>

namespace {

using Match3::CellFlag;

/// A removal this shortly before a move's start still counts for that move.
constexpr double kSurviveMargin = 0.01;
/// Seconds after the start before the whole cover is first drawn: the board's tiles are laid.
constexpr float kFirstRenderDelay = 0.02f;

}  // namespace

tartlet::Ref<HoneyController> HoneyController::inst;

void HoneyController::Describe(tartlet::Schema<HoneyController>& schema) {
    // OnStarted schedules this operation by the same string, so the two must change together.
    schema.Operation("FirstRender", &HoneyController::FirstRender);
    schema.Operation("NeedUpdate", &HoneyController::NeedUpdate);
    schema.Operation("ResetHoney", &HoneyController::ResetHoney);
}
TARTLET_COMPONENT(HoneyController)

void HoneyController::OnCreated() {
    inst = this;
}

void HoneyController::OnStarted() {
    Match3::Match3Logic* logic = Match3::Match3Logic::inst.get();
    if (!logic) return;
    _gf = logic->gf;
    logic->OnStepEvent.Add([this] { BeginCollectingState(); }, this);
    logic->AddCompleteAllActionReceiver(Match3::Match3Logic::RestRank::Honey, *this, [this] { SpreadHoney(); });
    Invoke("FirstRender", kFirstRenderDelay);
}

GameField* HoneyController::gf() const {
    return _gf.get();
}

double HoneyController::Now() const {
    return engine().time().time;
}

void HoneyController::FetchCells() {
    _honeyItrs.clear();
    // Without a board the list ends empty and `_fetched` is not set, so a first collection is
    // tried again on the next use.
    if (!gf()) return;
    const Match3::Field& field = *gf()->field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        if (field.IsState(itr, CellFlag::Honey)) _honeyItrs.push_back(itr);
    }
    _fetched = true;
}

void HoneyController::FirstUse() {
    if (!_fetched) FetchCells();
    _requirement.Find();
}

void HoneyController::FirstRender() {
    FetchCells();
    OnHoneyChanged(_honeyItrs);
}

void HoneyController::RemoveHoney(int itr, Match3::MatchType /*matchType*/) {
    FirstUse();
    auto at = std::find(_honeyItrs.begin(), _honeyItrs.end(), itr);
    if (at == _honeyItrs.end()) return;
    _honeyItrs.erase(at);
    _needsUpdate = true;
    ++_deletedHoney;
    _surviveTime = Now() + kSurviveMargin;
}

// Runs on the step event. A removal at 10.00 s sets `_surviveTime` to 10.01: a step event at
// 10.005 keeps the count and still blocks growth, one at 12.00 clears it.
void HoneyController::BeginCollectingState() {
    if (state == HoneyState::None) state = HoneyState::Started;
    if (Now() > _surviveTime) _deletedHoney = 0;
}

bool HoneyController::CanUseCell(Match3::Index index) const {
    const Match3::Field& field = *gf()->field;
    // The index test comes first because neighbours of edge cells can be off the board, and the
    // flags may be read for valid cells only. The caller must have made sure that the board
    // exists, as SpreadHoney does.
    return field.IsValidIndex(index) &&
           !field.HasAny(index, CellFlag::Hidden | CellFlag::Empty | CellFlag::Blank | CellFlag::Honey);
}

void HoneyController::SpreadHoney() {
    if (!gf()) return;
    FirstUse();
    // A move that took honey leaves the state Started; only the next move's start clears the count.
    if (_honeyItrs.empty() || state != HoneyState::Started || _deletedHoney != 0) return;
    // Spent before the search, so a move gets one attempt even if no neighbour accepts, and a
    // second rest without a new move grows nothing.
    state = HoneyState::None;
    const Match3::Field& field = *gf()->field;
    const int grown = Match3::FindGrowthCell(
        field, engine().random(), _honeyItrs,
        [&](int, int to) { return !field.IsBrickTile(to) && CanUseCell(field.ItrToIndex(to)); }, _scratch);
    if (grown < 0) return;
    gf()->AddTile(grown, CellFlag::Honey);
    _honeyItrs.push_back(grown);
    _requirement.Raise(1);
    _needsUpdate = true;
}

void HoneyController::ResetHoney() {
    FetchCells();
    _requirement.ResetTarget(static_cast<int>(_honeyItrs.size()));
    _needsUpdate = true;
}

void HoneyController::OnLateFrame() {
    // Several changes in one frame end in one event. While there is no board the request stays
    // pending.
    if (!_needsUpdate || !gf()) return;
    Match3::CollectShownCover(*gf(), _honeyItrs, _tmp);
    OnHoneyChanged(_tmp);
    _needsUpdate = false;
}
