// The rules engine's state, queue, board-rest receivers and the level's messages.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "board/input/TouchPanel.h"
#include "engine/Log.h"
#include "engine/data/Readers.h"
#include "match3/actions/JewelAction.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/spawns/JewelDownLogic.h"
#include "pet/anim/AnimationController.h"

#include <algorithm>
#include <string_view>

namespace Match3 {
namespace {

// The default board has 9 x 9 cells; the score funnel starts that large.
constexpr int kDefaultCells = 81;

// The search is case-sensitive and matches anywhere in the name: "jewel_down3" counts, "Down" does
// not.
bool NameContainsDown(const tartlet::Object& object) {
    return object.name().find("down") != std::string::npos;
}

}  // namespace

tartlet::Ref<Match3Logic> Match3Logic::inst;

// The quoted strings are the names by which messages and delayed calls reach these methods, so
// they must stay as they are when a method is renamed.
void Match3Logic::Describe(tartlet::Schema<Match3Logic>& schema) {
    schema.Field("endingDelay", &Match3Logic::_endingDelay);
    schema.Operation("Pause", &Match3Logic::Pause);
    schema.Operation("Reset", &Match3Logic::Reset);
    schema.Operation("EndGame", &Match3Logic::EndGame);
    schema.Operation("ResumeGame", &Match3Logic::ResumeGame);
    schema.Operation("SetCanCheckDoubleBonus", &Match3Logic::SetCanCheckDoubleBonus);
}

Match3Logic::Match3Logic() : jdLogic(std::make_unique<JewelDownLogic>()), _scoreFunnelArr(kDefaultCells, 0) {}

// Defined here because the header only forward-declares JewelDownLogic, and unique_ptr needs the
// complete type to delete it.
Match3Logic::~Match3Logic() = default;

void Match3Logic::OnCreated() {
    // Unconditional, so the engine created last is the one found through inst.
    inst = this;
    gf = object().GetComponent<GameField>();
    // Borrowed from the board view, which keeps ownership. Without a view it stays null, and
    // InitArrays then counts zero cells and leaves the engine unbuilt.
    field = gf ? gf->field.get() : nullptr;
    if (gf) gf->m3Logic = this;
    if (!gf) tartlet::Log::Warning("Match3Logic.OnCreated - no GameField on '{}'", object().name());
}

// ---- receivers

void Match3Logic::AddCompleteAllActionReceiver(RestRank rank, const tartlet::Handled& owner,
                                               std::function<void()> receiver) {
    // Rank and owner together are the identity, so one owner may register at several ranks. The
    // callback is not compared: on a repeat the first one stays and the new one is dropped.
    auto same = [&](const RestReceiver& known) { return known.rank == rank && known.owner == owner.handle(); };
    if (std::any_of(_listCompleteAllActionReceiver.begin(), _listCompleteAllActionReceiver.end(), same) ||
        std::any_of(_receiversAddedDuringCall.begin(), _receiversAddedDuringCall.end(), same)) {
        return;
    }
    RestReceiver added{rank, owner.handle(), std::move(receiver)};
    // Inserting during the walk could reallocate the list under the running callback or shift
    // positions, so additions wait until the walk ends and are first called at the next board-rest
    // event.
    if (_callingReceivers) {
        _receiversAddedDuringCall.push_back(std::move(added));
    } else {
        InsertReceiver(std::move(added));
    }
}

void Match3Logic::RemoveCompleteAllActionReceiver(const tartlet::Handled& owner) {
    auto owned = [&](const RestReceiver& known) { return known.owner == owner.handle(); };
    if (_callingReceivers) {
        // Drop its callbacks now; the entries go once the call is over.
        for (RestReceiver& receiver : _listCompleteAllActionReceiver) {
            // Clearing the owner keeps every position and the running callback intact. The walk
            // then skips the entry, and the same owner can register again at once because the
            // duplicate test no longer matches it.
            if (owned(receiver)) receiver.owner = {};
        }
    } else {
        std::erase_if(_listCompleteAllActionReceiver, owned);
    }
    std::erase_if(_receiversAddedDuringCall, owned);
}

// Keeps the list sorted by rank with equal ranks in registration order. With ranks 0, 2, 2, 5, a
// new 2 goes before the 5, behind both older ones.
void Match3Logic::InsertReceiver(RestReceiver receiver) {
    auto after = std::upper_bound(
        _listCompleteAllActionReceiver.begin(), _listCompleteAllActionReceiver.end(), receiver.rank,
        [](RestRank rank, const RestReceiver& known) { return static_cast<int>(rank) < static_cast<int>(known.rank); });
    _listCompleteAllActionReceiver.insert(after, std::move(receiver));
}

void Match3Logic::OnCompleteAllActionEvent() {
    _callingReceivers = true;
    for (std::size_t k = 0; k < _listCompleteAllActionReceiver.size(); ++k) {
        RestReceiver& receiver = _listCompleteAllActionReceiver[k];
        if (!tartlet::HandleTable::Resolve(receiver.owner)) continue;  // its owner is gone
        receiver.callback();
        // Later ranks wait for another rest once the board is busy: if Honey queues an action,
        // Bees and Applause are not called this time.
        if (haveActions()) break;
    }
    _callingReceivers = false;
    // Sweeps out entries blanked by a removal during the walk as well as those whose owner has
    // gone.
    std::erase_if(_listCompleteAllActionReceiver,
                  [](const RestReceiver& receiver) { return !tartlet::HandleTable::Resolve(receiver.owner); });
    for (RestReceiver& added : _receiversAddedDuringCall) InsertReceiver(std::move(added));
    _receiversAddedDuringCall.clear();
}

// ---- the queue

void Match3Logic::AddAction(std::shared_ptr<JewelAction> action) {
    if (!action) return;
    if (auto* destroy = dynamic_cast<DestroyJewelAction*>(action.get())) {
        tartlet::Object* target = destroy->target.get();
        if (target && NameContainsDown(*target)) {
            bool queuedAlready = std::any_of(_actions.begin(), _actions.end(), [target](const auto& queued) {
                return dynamic_cast<DestroyJewelAction*>(queued.get()) && queued->target.get() == target;
            });
            // A second removal of one down item: both stay queued.
            if (queuedAlready) tartlet::Log::Info("A");
        }
    }
    // Copied, not moved: the event below still needs the action, and the local reference keeps it
    // alive even if a listener empties the queue. Listeners already find haveActions() true.
    _actions.push_back(action);
    OnAddJewelActionEvent(*action);
}

// ---- messages

void Match3Logic::Pause(bool pause) {
    _paused = pause;
    enabled(!pause);
    UpdateTouch();
}

// The pause flag and the registered receivers survive, so a paused board still refuses touch after
// a reset.
void Match3Logic::Reset() {
    StopAllRoutines();
    _actions.clear();
    _completeActions.clear();
    checkMatchList.Clear();
    _applyBonusList.clear();
    indexSelect = Index::None();
    _endPending = false;
    UpdateTouch();
}

// Sets only the flag; the component stays enabled, so actions already queued are not discarded.
void Match3Logic::EndGame() {
    _endPending = true;
    UpdateTouch();
}

void Match3Logic::ResumeGame() {
    _endPending = false;
    UpdateTouch();
}

void Match3Logic::UpdateTouch() {
    // While the end is pending the board takes no touch, even when a pause ends: the last move is
    // spent, and a resumed touch would play moves beyond the budget.
    _touchAllowed = !_paused && !_endPending;
    // The flag is stored before this test, so touchAllowed() answers correctly even when no panel
    // exists.
    if (TouchPanel::inst) {
        TouchPanel::inst->enabled(_touchAllowed);
        TouchPanel::inst->Refresh();
    }
}

void Match3Logic::InitArrays() {
    const int cells = field ? field->numCells() : 0;
    _scoreFunnelArr.assign(cells, 0);
    checkMatchList.Resize(cells);
    _itrLockedCache.Resize(cells);
    // A board of no cells is no level: the frame would search and shuffle nothing.
    _built = cells > 0;
}

// ---- pending bonuses

void Match3Logic::AddApplyBonus(int itr, BonusType bonusType) {
    if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayApplauseInGame();
    // Listed before the event, so listeners already see isActiveField() false. Repeats are kept:
    // the same cell added twice gives two entries.
    _applyBonusList.push_back({itr, bonusType});
    OnAddApplyBonusEvent(itr, bonusType);
}

void Match3Logic::PlayDestroyEffect(Jewel& piece) {
    piece.isDestroy = true;
    Fx::FxManager::OnJewelDestroy(piece);
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::Match3Logic, "Match3Logic")
