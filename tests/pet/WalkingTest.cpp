/*
 * Sets a walker on a square floor with a box in the middle and checks path finding, arrival at
 * spots, the blocking of input, and the mapping between plane and drawing. A tap on a spot passes
 * through its events component to the walker, which steers the agent along a path over the floor.
 * Each spot's completion adds its name to a shared list, so the tests can see who arrived, in what
 * order and how often. Clicks on the ground and on spots also go to the walker directly where a
 * test needs that.
 */
#include "PetFixture.h"
#include "pet/reactions/InputBlocker.h"
#include "pet/walking/Interactable.h"
#include "pet/walking/IsoWorld.h"
#include "pet/walking/NavAgent.h"
#include "pet/walking/NavFloor.h"
#include "pet/walking/PlayerMovement.h"
#include "pet/walking/RoomTaps.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace tartlet::testing {
namespace {

// A 6 x 6 floor with a 2 x 2 box in the middle; the walker starts at the "" point (1, 1), and
// three spots: A behind the box, B beside it, C on a follow with the camera.
class WalkingTest : public PetTest {
protected:
    void SetUp() override {
        // The two starting points share one name, and the first of them is where the walker is
        // expected. SpotA's rotation of 90 is the facing the walker should take up there.
        StartPet(
            "  - {name: Camera, tag: MainCamera, Camera: {orthographicSize: 9.6}}\n"
            "  - {name: Floor, NavFloor: {points: [[0, 0], [6, 0], [6, 6], [0, 6]],"
            " obstacles: [{points: [[2, 2], [4, 2], [4, 4], [2, 4]]}]}}\n"
            "  - {name: Start, at: [1, 1], StartingPosition: {startingPointName: \"\"}}\n"
            "  - {name: Later, at: [3, 1], StartingPosition: {startingPointName: \"\"}}\n"
            "  - {name: Iso, at: [10, 0], IsoWorld: {origin: [1, 2], tileWidth: 2, tileHeight: 1}}\n"
            "  - name: Walker\n"
            "    NavAgent: {speed: 2, stoppingDistance: 0.15}\n"
            "    PlayerMovement: {agent: /Walker}\n"
            "  - {name: SpotA, at: [5, 5], rotation: [0, 0, 90], Interactable: {interactionLocation: /SpotA},"
            " PlayerInteractibleEvents: {Player: /Walker, interactible: /SpotA}}\n"
            "  - {name: SpotB, at: [1, 5], Interactable: {interactionLocation: /SpotB},"
            " PlayerInteractibleEvents: {Player: /Walker, interactible: /SpotB}}\n"
            "  - {name: SpotC, at: [5, 1], Interactable: {interactionLocation: /SpotC},"
            " PlayerInteractibleEvents: {Player: /Walker, interactible: /SpotC, Follow: true, FollowTarget: "
            "/Walker}}\n");
        Frames(2);
        walker = Find("Walker")->GetComponent<PlayerMovement>();
        agent = Find("Walker")->GetComponent<NavAgent>();
        for (const char* name : {"SpotA", "SpotB", "SpotC"}) {
            Interactable* spot = Spot(name);
            // The name is captured by value, since the loop variable is gone by the time a spot
            // completes. The text it points to is a literal and stays.
            spot->OnComplite.Add([this, name] { arrivals.emplace_back(name); });
        }
    }
    Interactable* Spot(const char* name) { return Find(name)->GetComponent<Interactable>(); }
    // Only fetches the component; the walk starts with CallMove on the result.
    PlayerInteractibleEvents* Tap(const char* name) { return Find(name)->GetComponent<PlayerInteractibleEvents>(); }
    glm::vec2 At() { return agent->position(); }

    PlayerMovement* walker = nullptr;
    NavAgent* agent = nullptr;
    std::vector<std::string> arrivals;
};

TEST_F(WalkingTest, PathsGoRoundTheBoxAndGoalsSnapOntoTheFloor) {
    const NavFloor& floor = *NavFloor::inst;
    // The straight line runs through the box, so the path needs at least one turning point besides
    // its two ends.
    const auto path = floor.FindPath({1, 3}, {5, 3});
    ASSERT_GE(path.size(), 3u);
    // Each leg must be clear by itself. Legs may touch the box's corners, so a corner has to count
    // as visible.
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(floor.Visible(path[i - 1], path[i]));
    EXPECT_EQ(floor.FindPath({1, 1}, {1, 5}).size(), 2u);  // in plain sight: straight
    glm::vec2 found;
    // From (3, 2.5) the side at y = 2 is 0.5 away, those at x = 2 and x = 4 are 1 away, and the
    // one at y = 4 is 1.5 away.
    ASSERT_TRUE(floor.SamplePosition({3, 2.5f}, 4, found));  // inside the box: to its nearest side
    EXPECT_TRUE(floor.Contains(found));
    EXPECT_NEAR(found.y, 2, 0.05f);
    // The floor ends at x = 6, so this point is 14 away and beyond the reach of 4. The next one is
    // only 1 away.
    EXPECT_FALSE(floor.SamplePosition({20, 3}, 4, found));  // too far off the floor
    EXPECT_TRUE(floor.SamplePosition({7, 3}, 4, found));
    EXPECT_NEAR(found.x, 6, 0.05f);
}

TEST_F(WalkingTest, TheWalkerStartsAtItsPointWalksRoundTheBoxAndArrivesOnce) {
    EXPECT_NEAR(glm::distance(At(), glm::vec2(1, 1)), 0, 1e-4f);
    EXPECT_EQ(agent->remainingDistance(), 0);  // no path yet
    Tap("SpotA")->CallMove();
    // The count is raised by the tap and taken back on arrival, not when walking begins.
    EXPECT_EQ(Spot("SpotA")->reactingCount(), 1);
    bool crossedTheBox = false;
    // The way round a corner is about 6.3 long, a little over three seconds at speed 2, so six
    // seconds leave room for the slow approach.
    for (int i = 0; i < 60 * 6 && arrivals.empty(); ++i) {
        Frames(1);
        const glm::vec2 p = At();
        // Strict comparisons, because walking along the box's edge is allowed.
        crossedTheBox = crossedTheBox || (p.x > 2 && p.x < 4 && p.y > 2 && p.y < 4);
        ASSERT_FALSE(std::isnan(p.x));
    }
    EXPECT_FALSE(crossedTheBox);
    ASSERT_EQ(arrivals, std::vector<std::string>{"SpotA"});
    EXPECT_LE(glm::distance(At(), glm::vec2(5, 5)), 0.15f * PlayerMovement::kStopProportion + 1e-3f);
    EXPECT_NEAR(walker->facing(), 90, 20);  // turned toward the spot's facing while creeping
    EXPECT_EQ(Spot("SpotA")->reactingCount(), 0);
    // The walker halts a little short of the spot, and the distance is still measured then. Zero
    // is reported when there is no path.
    EXPECT_GT(agent->remainingDistance(), 0);  // live while stopped
    // Standing on the spot for another second must not complete it again.
    Seconds(1);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(WalkingTest, InputWaitsHalfASecondAfterAnArrivalAndASecondSpotReplacesTheFirst) {
    Tap("SpotA")->CallMove();
    Tap("SpotB")->CallMove();  // replaces A: only B completes, A keeps its raised count
    for (int i = 0; i < 60 * 5 && arrivals.empty(); ++i) Frames(1);
    Seconds(1);
    EXPECT_EQ(arrivals, std::vector<std::string>{"SpotB"});
    EXPECT_EQ(Spot("SpotA")->reactingCount(), 1);
    EXPECT_TRUE(walker->handleInput);
    walker->OnInteractableClick(*Spot("SpotB"), false);  // arrives at once: it stands there
    Frames(2);
    EXPECT_EQ(arrivals.size(), 2u);
    // An arrival switches input off for half a second, even when no walking was needed.
    EXPECT_FALSE(walker->handleInput);
    walker->OnGroundClick({1, 1});
    Seconds(0.2f);
    // The click was dropped, not kept for later: the walker stays here until a new click after the
    // wait.
    EXPECT_NEAR(glm::distance(At(), glm::vec2(1, 5)), 0, 0.05f);  // ignored
    Seconds(0.4f);
    EXPECT_TRUE(walker->handleInput);  // no animator: no state to wait for
    walker->OnGroundClick({1, 1});
    Seconds(3);
    EXPECT_NEAR(glm::distance(At(), glm::vec2(1, 1)), 0, 0.05f);
}

TEST_F(WalkingTest, ASpotWithSetPositionPlacesTheWalkerAndArrivesInTheNextStep) {
    Tap("SpotB")->setPosition = true;
    Tap("SpotB")->CallMove();
    // The placing happens within the call itself, before a frame has run; only the arrival waits
    // for the next step.
    EXPECT_NEAR(glm::distance(At(), glm::vec2(1, 5)), 0, 1e-4f);
    Frames(3);
    EXPECT_EQ(arrivals, std::vector<std::string>{"SpotB"});
}

TEST_F(WalkingTest, AFollowHoldsOneBlockUntilItsArrivalAlsoWhenTappedAgain) {
    // The blocker's count is shared by the whole program, so it is compared with its value at the
    // start and not with zero.
    const std::string before = InputBlocker::ToString();
    Tap("SpotC")->CallMove();
    Tap("SpotC")->CallMove();  // again: still one block, not two
    EXPECT_TRUE(Tap("SpotC")->follows());
    EXPECT_EQ(InputBlocker::ToString(), std::to_string(std::stoi(before) + 1));
    // SpotC is 4 away, about two seconds at speed 2.
    Seconds(4);
    EXPECT_EQ(arrivals, std::vector<std::string>{"SpotC"});
    EXPECT_FALSE(Tap("SpotC")->follows());
    EXPECT_EQ(InputBlocker::ToString(), before);
}

TEST_F(WalkingTest, AFollowReplacedByAnotherSpotEnds) {
    const std::string before = InputBlocker::ToString();
    Tap("SpotC")->CallMove();
    // Goes to the walker directly, past SpotB's own events, so the follow has to learn from the
    // walker that it was replaced. Otherwise its block would stay, because SpotC is never reached.
    walker->OnInteractableClick(*Spot("SpotB"), false, [] {});
    EXPECT_FALSE(Tap("SpotC")->follows());
    EXPECT_EQ(InputBlocker::ToString(), before);
}

TEST_F(WalkingTest, RootMotionOfNoTimeMovesNothing) {
    agent->velocity = {1, 0};
    // Speed is distance over time, so a step of no time would divide by zero. The velocity set
    // before has to survive it.
    walker->OnRootMotion(0);
    EXPECT_EQ(agent->velocity, glm::vec2(1, 0));
    walker->OnRootMotion(0.02f);
    EXPECT_FALSE(std::isnan(agent->velocity.x));
}

TEST_F(WalkingTest, TheFirstOfTwoStartPointsOfOneNameWinsAndIsoMapsBothWays) {
    Object* start = Find("Start");
    ASSERT_EQ(StartingPosition::FindStartingPosition(""), start);
    EXPECT_EQ(StartingPosition::FindStartingPosition("none"), nullptr);

    const IsoWorld& iso = *IsoWorld::inst;
    const glm::vec3 drawn = iso.ScreenToIso({2, 1});
    EXPECT_NEAR(drawn.x, 10 + 1 + 1, 1e-5f);  // (2 - 1) x half the tile's width, from the origin
    EXPECT_NEAR(drawn.y, 2 + 1.5f, 1e-5f);    // (2 + 1) x half its height
    // The way back takes off the origin, leaving (1, 1.5). Divided by half the tile's width and
    // height these give a difference of 1 and a sum of 3, hence x = 2 and y = 1.
    const glm::vec2 back = iso.IsoToPlane(drawn);
    EXPECT_NEAR(back.x, 2, 1e-4f);
    EXPECT_NEAR(back.y, 1, 1e-4f);
}

}  // namespace
}  // namespace tartlet::testing
