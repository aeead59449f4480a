/*
 * Builds a small room from scene text and checks how reactions, story conditions and input blocks
 * behave as frames pass. Two counting reactions, one immediate and one delayed, are fired through
 * a collection, either directly or by way of a condition branch, and the tests read their
 * counters. The room's setup starts the scene and runs a frame before it looks up the components.
 * The tests of the story template and the blockers do without the room.
 */
#include "PetFixture.h"
#include "engine/data/Readers.h"
#include "pet/reactions/ConditionCollection.h"
#include "pet/reactions/InputBlocker.h"
#include "pet/reactions/Reaction.h"
#include "pet/reactions/ReactionCollection.h"

namespace tartlet::testing {

// Reactions that count how often they acted.
class CountNow : public Reaction {
public:
    static void Describe(Schema<CountNow>& schema) { schema.Base<Reaction>(); }
    int acted = 0;

protected:
    void ImmediateReaction() override { ++acted; }
};

// The delayed kind acts through the same override as the immediate one, so its counter moves when
// the delay has run out, not when it is fired.
class CountLater : public DelayedReaction {
public:
    static void Describe(Schema<CountLater>& schema) { schema.Base<DelayedReaction>(); }
    int acted = 0;

protected:
    void ImmediateReaction() override { ++acted; }
};

TARTLET_COMPONENT(CountNow)
TARTLET_COMPONENT(CountLater)

namespace {

// Paths such as ../Now start at the object that holds them, so Both reaches its siblings.
// SetFridge marks hash 1 as satisfied while FirstVisit requires it to be unsatisfied, which is how
// firing Story closes that branch.
const std::string kRoom =
    "  - name: Room\n    children:\n"
    "      - {name: Now, CountNow: {}}\n"
    "      - {name: Later, CountLater: {delay: 2}}\n"
    "      - {name: SetFridge, ConditionReaction: {condition: {hash: 1}, satisfied: true}}\n"
    "      - {name: Both, ReactionCollection: {reactions: [../Now, ../Later]}}\n"
    "      - {name: Story, ReactionCollection: {reactions: [../SetFridge]}}\n"
    "      - {name: FirstVisit, ConditionCollection: {requiredConditions: [{hash: 1, satisfied: false}], "
    "reactionCollection: ../Both}}\n"
    "      - {name: Always, ConditionCollection: {}}\n";

class ReactionsTest : public PetTest {
protected:
    void SetUp() override {
        StartPet(kRoom);
        Frames(1);
        both = Find("Room/Both")->GetComponent<ReactionCollection>();
        now = Find("Room/Now")->GetComponent<CountNow>();
        later = Find("Room/Later")->GetComponent<CountLater>();
    }
    ReactionCollection* both = nullptr;
    CountNow* now = nullptr;
    CountLater* later = nullptr;
};

TEST_F(ReactionsTest, ImmediateReactionsActInTheFiringDelayedOnesAfterTheirDelayEachTime) {
    both->React();
    EXPECT_EQ(now->acted, 1);
    EXPECT_EQ(later->acted, 0);
    EXPECT_FLOAT_EQ(both->ReactingIntensity, 1.0f);
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(both->ReactingIntensity, 0.0f) << "faded within half a second";
    // The two firings are at 0 s and 0.55 s, so with a delay of 2 they fall due at 2 s and 2.55 s.
    // The checks at 2.05 s and 2.65 s see one and then two, which shows that a new firing does not
    // restart a delay already under way.
    both->React();  // again, before the first delay has run out
    Seconds(1.5f);
    EXPECT_EQ(later->acted, 1);
    Seconds(0.6f);
    EXPECT_EQ(later->acted, 2);
    EXPECT_EQ(now->acted, 2);
}

TEST_F(ReactionsTest, AConditionBranchFiresUntilTheStorySaysItHappened) {
    auto* firstVisit = Find("Room/FirstVisit")->GetComponent<ConditionCollection>();
    EXPECT_TRUE(firstVisit->CheckAndReact());
    EXPECT_EQ(now->acted, 1);
    Find("Room/Story")->GetComponent<ReactionCollection>()->React();
    EXPECT_FALSE(firstVisit->CheckAndReact());
    EXPECT_EQ(now->acted, 1);
    EXPECT_TRUE(Find("Room/Always")->GetComponent<ConditionCollection>()->CheckAndReact())
        << "no conditions, nothing to fire";
}

TEST_F(ReactionsTest, TheLastGlobalEntryOfAHashDecidesAndAnUnknownHashFails) {
    auto& all = *AllConditions::Instance();
    // Appended at the end, so this entry decides for hash 2 whatever an earlier one says.
    all.conditions.push_back({"a second entry", true, 2});
    EXPECT_TRUE(AllConditions::CheckCondition({"", true, 2}));
    // A missing hash fails even when false is asked for: unknown is not the same as unsatisfied.
    EXPECT_FALSE(AllConditions::CheckCondition({"", false, 99}));
}

// A scene started without the run's root loads the story from its template when first asked.
TEST_F(PetTest, WithoutTheRunsRootTheStoryIsLoadedFromItsTemplate) {
    StartWith("");
    ASSERT_TRUE(AllConditions::Instance());
    EXPECT_TRUE(AllConditions::CheckCondition({"", false, 1}));
    EXPECT_EQ(Find("Story")->GetComponent<AllConditions>(), AllConditions::Instance());
}

TEST(InputBlocks, AnUnbalancedRemoveStaysAtZero) {
    SimpleBlocker blocker;
    for (int i = 0; i < 3; ++i) blocker.AddBlock(nullptr);
    // The count goes 3, 2, 1, 0 and then stays. At -1 the next block would only bring it back to
    // zero and hold nothing.
    for (int i = 0; i < 4; ++i) blocker.RemoveBlock(nullptr);
    EXPECT_FALSE(blocker.IsBlocked());
    EXPECT_EQ(blocker.ToString(), "0");
    AdvancedBlocker owners;
    int a = 0, b = 0;
    owners.AddBlock(&a);
    owners.AddBlock(&a);
    owners.AddBlock(&b);
    // One removal releases this owner although it was added twice: once the other owner is gone
    // too, nothing blocks.
    owners.RemoveBlock(&a);
    EXPECT_TRUE(owners.IsBlocked());
    owners.RemoveBlock(&b);
    EXPECT_FALSE(owners.IsBlocked());
}

}  // namespace
}  // namespace tartlet::testing
