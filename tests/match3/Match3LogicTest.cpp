// The rules engine's frame: the action queue and its timing, finished actions, the pending
// bonuses, rest and its receivers, and the level's messages.
#include "Match3Fixture.h"

#include "engine/data/Readers.h"
#include "match3/actions/FallJewelsAction.h"
#include "match3/actions/JewelAction.h"

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::DestroyJewelAction;
using Match3::Index;
using Match3::Match3Logic;
using Match3::TimeJewelAction;
using RestRank = Match3Logic::RestRank;

/// Owns receivers and counts the shuffles it hears of.
class MechanicProbe : public tartlet::Component {
public:
    // Registers the method under the name OnMixField. Nothing in the tests calls it directly, so
    // the count depends on this name being found.
    static void Describe(tartlet::Schema<MechanicProbe>& schema) {
        schema.Operation("OnMixField", &MechanicProbe::OnMixField);
    }
    void OnMixField() { ++mixes; }
    int mixes = 0;
};
TARTLET_COMPONENT(MechanicProbe)

/// Queues a wait of 0 s when first updated and finishes at once.
class QueueingAction : public Match3::JewelAction {
public:
    explicit QueueingAction(Match3Logic& logic) : logic_(logic) {}
    // The guard keeps a further update from queueing a second wait. The action is complete as soon
    // as its first update returns, whatever time was passed in.
    void Update(float) override {
        if (!done_) logic_.AddAction<TimeJewelAction>(0.0f);
        done_ = true;
    }
    bool IsComplete() const override { return done_; }

private:
    Match3Logic& logic_;
    bool done_ = false;
};

class Match3LogicTest : public Match3Test {
protected:
    // The probe sits on the same object as the rules engine and by default owns the receivers, so
    // they stay callable for the whole test.
    Match3LogicTest() { probe_ = board_->AddComponent<MechanicProbe>(); }

    /// A receiver that notes its name when called.
    void Receive(RestRank rank, const std::string& name, const tartlet::Handled* owner = nullptr) {
        // The name is copied into the callback, because the callback runs in later frames, when
        // the argument may be gone. A null owner means the probe.
        logic_->AddCompleteAllActionReceiver(rank, owner ? *owner : *probe_, [this, name] { calls_.push_back(name); });
    }

    /// Runs frames until the queue is empty; the frame that emptied it is the last one run.
    void RunUntilIdle(int maxFrames = 600) {
        // The queue is checked before each frame, so no resting frame follows the one that emptied
        // it, and an empty queue runs no frame at all. The limit makes an action that never ends
        // fail the assertion below instead of hanging.
        for (int frame = 0; frame < maxFrames && logic_->haveActions(); ++frame) Frames(1);
        ASSERT_FALSE(logic_->haveActions());
    }

    MechanicProbe* probe_ = nullptr;
    std::vector<std::string> calls_;
};

// Completion uses a strict comparison. 0.125 and 0.25 are exact in binary, so two updates land
// precisely on the duration, and the small third one decides.
TEST(TimeJewelAction, EndsOnlyOnceItsTimeIsStrictlyPassed) {
    TimeJewelAction wait(0.25f);
    wait.Update(0.125f);
    EXPECT_FLOAT_EQ(wait.percent(), 0.5f);
    wait.Update(0.125f);
    EXPECT_FALSE(wait.IsComplete()) << "exactly its duration is not enough";
    wait.Update(0.001f);
    EXPECT_TRUE(wait.IsComplete());

    // A wait of 0 s reports 1 from the start, yet 0 is not greater than 0: it ends only in an
    // update that brings some time.
    TimeJewelAction instant(0);
    EXPECT_FLOAT_EQ(instant.percent(), 1);
    instant.Update(0);
    EXPECT_FALSE(instant.IsComplete());
    instant.Update(1.0f / 60);
    EXPECT_TRUE(instant.IsComplete());
}

// AddAction is called from within an update, so the pass has to cope with the queue growing under
// it and go on to the new entry. The 0 s wait then ends at once, as a frame brings 1/60 s.
TEST_F(Match3LogicTest, ActionsQueuedDuringThePassRunInIt) {
    LoadBoard("r g b");
    logic_->AddAction<QueueingAction>(*logic_);
    Frames(1);
    EXPECT_FALSE(logic_->haveActions()) << "the wait queued by the first action was updated in the same pass";
}

TEST_F(Match3LogicTest, TheBoardRestsOnlyOnAFrameThatBeginsWithAnEmptyQueue) {
    LoadBoard("r g b B");  // the bomb is a move: the board is not shuffled
    Receive(RestRank::Honey, "honey");
    // One frame is about 0.017 s and two are about 0.033 s, so the second is the first to pass
    // 0.03.
    logic_->AddAction<TimeJewelAction>(0.03f);  // ends in the second frame
    Frames(2);
    EXPECT_FALSE(logic_->haveActions());
    EXPECT_TRUE(calls_.empty()) << "the frame in which the last action ended is no rest";
    Frames(1);
    EXPECT_EQ(calls_.size(), 1u);
    Frames(3);
    EXPECT_EQ(calls_.size(), 4u) << "every resting frame";

    // The level may end after more than 0.1 s of empty queue: four idle frames so far.
    EXPECT_FALSE(logic_->CanEndLevel());
    // Seven idle frames make about 0.117 s, past the 0.1 s limit; the four before made only 0.067
    // s.
    Frames(3);
    EXPECT_TRUE(logic_->CanEndLevel());
    logic_->AddAction<TimeJewelAction>(0.0f);
    // The frame that works off this action sets the idle time back to zero, so the count below
    // starts afresh.
    Frames(1);
    EXPECT_FALSE(logic_->CanEndLevel());
    engine_->Frame(0.05f, tartlet::InputFrame{});
    EXPECT_FALSE(logic_->CanEndLevel()) << "one idle frame of 0.05 s";
    // 0.05 + 0.06 = 0.11 s. Frame is called directly here to choose the frame lengths.
    engine_->Frame(0.06f, tartlet::InputFrame{});
    EXPECT_TRUE(logic_->CanEndLevel());
}

TEST_F(Match3LogicTest, ReceiversAreCalledInTheirRankAndStopWhenOneQueues) {
    // A receiver whose owner is gone is not called.
    tartlet::Object* gone = engine_->scene().CreateObject("Gone");
    // Registered with an owner that is destroyed next, so "syrup" must appear in neither list
    // below.
    Receive(RestRank::Syrup, "syrup", gone->AddComponent<MechanicProbe>());
    engine_->Destroy(gone);
    Frames(1);  // no level yet: nothing is called
    LoadBoard("r g b");
    // Started components register first; the level build creates the others afterwards.
    Receive(RestRank::Applause, "applause");
    Receive(RestRank::Honey, "honey");
    Receive(RestRank::Honey, "honey again");  // same owner and rank: not added
    Receive(RestRank::Bees, "bees");
    Receive(RestRank::SwapCells, "swap cells");
    bool queued = false;
    logic_->AddCompleteAllActionReceiver(RestRank::Displays, *probe_, [&] {
        calls_.push_back("displays");
        // Queues on the first call only. Queueing at every rest would cut each round short here
        // and the later ranks would never be reached.
        if (!queued) logic_->AddAction<TimeJewelAction>(0.0f);
        queued = true;
    });

    Frames(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"swap cells", "displays"})) << "displays queued an action";
    calls_.clear();
    // The next rest starts again from the first rank and does not resume after "displays", so
    // "swap cells" and "displays" are called a second time.
    Frames(2);  // the wait ends; then a rest
    EXPECT_EQ(calls_, (std::vector<std::string>{"swap cells", "displays", "honey", "bees", "applause"}));
}

TEST_F(Match3LogicTest, FinishedActionsWaitWhileABonusIsPending) {
    LoadBoard("r g b B");  // the bomb is a move: the board is not shuffled
    Jewel* red = view_->GetJewel(0);
    // 0.01 s is shorter than a frame, so the removal finishes in the first frame, while the bonus
    // queued below is still pending.
    logic_->AddAction<DestroyJewelAction>(0.01f, 0, &red->object());
    logic_->AddApplyBonus(2, BonusType::None);  // pending, and firing nothing
    Receive(RestRank::Honey, "rest");
    Frames(1);
    EXPECT_FALSE(logic_->haveActions());
    EXPECT_TRUE(logic_->applyBonusList().empty()) << "the pending bonus was applied";
    EXPECT_EQ(view_->GetJewel(0), red) << "the finished removal is held";
    // The first frame began with an action and was no rest; these two are, which gives the two
    // calls.
    Frames(2);
    EXPECT_EQ(calls_.size(), 2u) << "frames with held actions and an empty queue are resting frames";
    EXPECT_EQ(view_->GetJewel(0), red) << "only an action pass hands held actions on";

    // This wait serves only to make an action pass happen. The held removal is carried out in that
    // pass, while the wait itself still has most of its second to run.
    logic_->AddAction<TimeJewelAction>(1.0f);
    Frames(1);
    EXPECT_EQ(view_->GetJewel(0), nullptr);
    EXPECT_EQ(Board(), Canonical(". g b B"));
}

TEST_F(Match3LogicTest, AFinishedFallIsHandledAtOnceEvenWithABonusPending) {
    LoadBoard("r .");
    Jewel* red = view_->GetJewel(0);
    const glm::vec3 end = view_->IndexToWorldPoint(Index(1, 0));
    auto& fall = logic_->AddAction<Match3::FallJewelsAction>(*logic_, Index(0, 0), red, &red->object(), glm::vec2(end),
                                                             0.0f, 0.0f, false, false, false, false);
    // The landing cell and its lock are set by hand, because the fall is queued directly.
    // Finishing the fall must free the cell.
    fall.itr = 1;
    field().SetLock(1, true);
    // A pending bonus would hold back a finished removal; a finished fall must not wait for it, or
    // its landing cell would stay locked.
    logic_->AddApplyBonus(0, BonusType::VLine);
    Frames(1);
    EXPECT_FALSE(field().IsLock(1));
    EXPECT_TRUE(logic_->checkMatchList.Contains(1)) << "the landing cell waits for the match pass";
}

TEST_F(Match3LogicTest, ArmedDoubleBonusesFireWhenTheBoardRests) {
    LoadBoard("X X r");
    logic_->Invoke("SetCanCheckDoubleBonus", 1.0f);
    // Half a second, so the delayed call is not due and the resting frames must leave the two
    // pieces alone.
    Frames(30);
    EXPECT_TRUE(logic_->applyBonusList().empty());
    EXPECT_FALSE(logic_->haveActions());
    // Past 1 s the delayed call lets the next resting frame fire them.
    int frames = 0;
    while (logic_->applyBonusList().empty() && frames++ < 40) Frames(1);
    // With the 30 frames above this makes at least 59, about 1 s. If nothing ever fires, the loop
    // stops after 40 frames and the size check below fails.
    EXPECT_GE(frames, 29);
    ASSERT_EQ(logic_->applyBonusList().size(), 2u);
    EXPECT_EQ(logic_->applyBonusList()[0].itr, 0);
    EXPECT_EQ(logic_->applyBonusList()[1].bonusType, BonusType::DoubleBomb);
    ASSERT_EQ(logic_->actions().size(), 2u);
    auto* removal = dynamic_cast<DestroyJewelAction*>(logic_->actions()[1].get());
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->itr, 1);
    EXPECT_FLOAT_EQ(removal->totalLifeTime, Match3Logic::kDestroyTime);
    EXPECT_TRUE(view_->GetJewel(1)->isDestroy);
    // Cleared by the firing, so one arming serves one round.
    EXPECT_FALSE(logic_->_canCheckDoubleBonus);
    Frames(20);
    EXPECT_EQ(Board(), Canonical(". . r"));
}

TEST_F(Match3LogicTest, AGatheringRemovesThePiecesThatFlewIn) {
    LoadBoard("r r V r g");
    // The first index, 1, is the gathering cell and stays first in the list; the V at 2 is dropped
    // from it.
    auto& collect = logic_->AddAction<Match3::CollectBonusAction>(*view_, std::vector<int>{1, 0, 2, 3}, 0.2f);
    collect.bonusType = BonusType::VLine;
    EXPECT_EQ(collect.indexes, (std::vector<int>{1, 0, 3})) << "a bonus piece is not gathered";
    EXPECT_TRUE(view_->GetJewel(0)->isDestroy);
    // Stops at the frame that empties the queue, so the match list can be read below before a
    // later pass takes its entries.
    RunUntilIdle();
    EXPECT_EQ(Board(), Canonical(". V V . g")) << "the gathering piece became the bonus";
    EXPECT_FALSE(view_->GetJewel(1)->isDestroy);
    EXPECT_TRUE(logic_->checkMatchList.Contains(1));
}

TEST_F(Match3LogicTest, SwapsEndedAreJudged) {
    LoadBoard("r g S D");
    // A swap back frees both cells and has them matched again.
    field().SetLock(0, true);
    field().SetLock(1, true);
    // The true marks a swap back, which is not judged as a move.
    logic_->AddAction<Match3::SwapJewelsAction>(0.01f, true, *view_, 0, 1);
    // A Super against a down item is refused: both pieces disarmed, selection cleared, no move.
    int moves = 0;
    logic_->OnStepEvent.Add([&] { ++moves; });
    // Armed beforehand, so that the refusal has something to undo, like the selection below.
    view_->GetJewel(2)->isActiveBomb = true;
    logic_->indexSelect = Index(2, 0);
    logic_->AddAction<Match3::SwapJewelsAction>(0.01f, false, *view_, 3, 2);
    // Both swaps last 0.01 s, less than a frame, so this single frame ends and judges them both.
    Frames(1);
    EXPECT_FALSE(field().IsLock(0));
    EXPECT_FALSE(field().IsLock(1));
    EXPECT_TRUE(logic_->checkMatchList.Contains(0));
    EXPECT_TRUE(logic_->checkMatchList.Contains(1));
    EXPECT_FALSE(view_->GetJewel(2)->isActiveBomb);
    EXPECT_EQ(logic_->indexSelect, Index::None());
    EXPECT_EQ(moves, 0);
}

TEST_F(Match3LogicTest, RemovalsOfVanishedPiecesAreLogged) {
    LoadBoard("r . D");
    // Cell 1 is empty and no object is given; with 0 s the removal ends in the first frame and
    // finds no piece.
    logic_->AddAction<DestroyJewelAction>(0.0f, 1);
    tartlet::Object& down = view_->GetJewel(2)->object();
    down.name("downItem");
    logic_->AddAction<DestroyJewelAction>(0.5f, 2, &down);
    // Compared as a whole line: Logged looks for a part of a line, and a single letter would turn
    // up in unrelated ones.
    EXPECT_TRUE(std::find(lines_.begin(), lines_.end(), "A") == lines_.end());
    logic_->AddAction<DestroyJewelAction>(0.5f, 2, &down);
    EXPECT_TRUE(std::find(lines_.begin(), lines_.end(), "A") != lines_.end()) << "a second removal of one down item";
    // The one for the empty cell and two for the down item: the repeat is logged but not refused.
    EXPECT_EQ(logic_->actions().size(), 3u) << "both stay queued";
    Frames(1);
    EXPECT_TRUE(Logged("Match3Logic.OnDestroyJewel(1) - jewel == null"));
}

TEST_F(Match3LogicTest, NothingRunsBeforeTheLevelIsBuilt) {
    // The view's default board exists, but no level was built: no frame, no shuffle.
    logic_->AddAction<TimeJewelAction>(0.0f);
    Frames(3);
    EXPECT_TRUE(logic_->haveActions());
    field().Init(0, 0);
    logic_->InitArrays();
    Frames(3);
    EXPECT_TRUE(logic_->haveActions()) << "a board of no cells is no level";
    EXPECT_EQ(probe_->mixes, 0);

    LoadBoard(". .");
    // The wait is still queued, so the first frame ends it and only the second is a rest, which
    // finds no move and shuffles once.
    Frames(2);
    EXPECT_EQ(probe_->mixes, 1) << "a built board without a move is shuffled";
}

// Each shuffle starts the idle time over, so 90 frames, 1.5 s, never reach the 0.1 s that
// CanEndLevel needs. EndGame has to stop the shuffles, or such a level could not finish;
// ResumeGame allows them again.
TEST_F(Match3LogicTest, NoShuffleWhileTheEndIsPending) {
    LoadBoard(". . .\n. . .");
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        ASSERT_FALSE(logic_->CanEndLevel()) << "a board shuffled at every rest never idles";
    }
    const int mixes = probe_->mixes;
    EXPECT_GE(mixes, 2);
    board_->SendMessage("EndGame");
    Frames(60);
    EXPECT_TRUE(logic_->CanEndLevel());
    EXPECT_EQ(probe_->mixes, mixes);
    board_->SendMessage("ResumeGame");
    Frames(1);
    EXPECT_EQ(probe_->mixes, mixes + 1);
}

TEST_F(Match3LogicTest, TouchStaysOffWhileTheEndIsPending) {
    LoadBoard("r g b");
    board_->SendMessage("Pause", true);
    EXPECT_FALSE(logic_->enabled());
    EXPECT_FALSE(logic_->touchAllowed());
    logic_->AddAction<TimeJewelAction>(0.0f);
    Frames(2);
    EXPECT_TRUE(logic_->haveActions()) << "a paused engine runs no frame";

    board_->SendMessage("EndGame");
    // Lifting the pause switches the engine back on but must not undo the block set by EndGame.
    // The two states are separate, and only ResumeGame clears the second.
    board_->SendMessage("Pause", false);
    EXPECT_TRUE(logic_->enabled());
    EXPECT_FALSE(logic_->touchAllowed()) << "the last move is spent";
    board_->SendMessage("ResumeGame");
    EXPECT_TRUE(logic_->touchAllowed());
}

TEST_F(Match3LogicTest, ResetEmptiesEveryList) {
    LoadBoard("r g b");
    bool routineEnded = false;
    // The flag is passed as a parameter, not captured: the routine outlives the temporary lambda,
    // whose captures would die with it, while parameters are kept in the coroutine's own frame.
    logic_->StartRoutine([](bool& ended) -> tartlet::Routine {
        co_await tartlet::Seconds(0.5f);
        ended = true;
    }(routineEnded));
    logic_->AddAction<TimeJewelAction>(5.0f);
    logic_->AddApplyBonus(1, BonusType::Bomb);
    logic_->checkMatchList.Add(2);
    logic_->indexSelect = Index(1, 0);
    logic_->SetCanCheckDoubleBonus();
    board_->SendMessage("Reset");
    EXPECT_FALSE(logic_->haveActions());
    EXPECT_TRUE(logic_->applyBonusList().empty());
    EXPECT_TRUE(logic_->checkMatchList.empty());
    EXPECT_EQ(logic_->indexSelect, Index::None());
    EXPECT_TRUE(logic_->_canCheckDoubleBonus) << "kept";
    // About 0.67 s, longer than the routine's 0.5 s wait, so a routine that Reset had not stopped
    // would have set the flag.
    Frames(40);
    EXPECT_FALSE(routineEnded);
}

}  // namespace
}  // namespace match3test
