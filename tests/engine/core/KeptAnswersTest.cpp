// What the engine keeps between questions, so that a frame asks cheaply: casts of a component to
// what it implements, and world matrices, which must follow every move of the object or a parent.
#include "../EngineFixture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tartlet::testing {
namespace {

// Neither Speaks nor Counts derives from Component, so no static_cast leads from a Component
// pointer to them. The answer depends on the object's real class.
class Speaks {
public:
    virtual ~Speaks() = default;
    virtual int Word() const = 0;
};
class Counts {
public:
    virtual ~Counts() = default;
    // A value other than zero, so that reading through a wrongly shifted pointer is unlikely to
    // pass by luck.
    int count = 7;
};

/// Two interfaces after the Component, so that neither sits at the component's own address.
class Parrot : public Component, public Counts, public Speaks {
public:
    static void Describe(Schema<Parrot>&) {}
    int Word() const override { return 42; }
};
TARTLET_COMPONENT(Parrot)

class Stone : public Component {
public:
    static void Describe(Schema<Stone>&) {}
};
TARTLET_COMPONENT(Stone)

using KeptAnswers = EngineTest;

TEST_F(KeptAnswers, CastsAnswerAsDynamicCastDoesTheFirstTimeAndAfter) {
    // Two Parrots on different objects show that an answer kept from one instance also fits
    // another, with its own address.
    LoadScene("S", "objects:\n  - {name: A, Parrot: {}, Stone: {}}\n  - {name: B, Parrot: {}}\n");
    auto* first = Find("A")->GetComponent<Parrot>();
    auto* second = Find("B")->GetComponent<Parrot>();
    Component* stone = Find("A")->GetComponent<Stone>();
    ASSERT_TRUE(first && second && stone);
    for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
        SCOPED_TRACE(round);
        for (Parrot* parrot : {first, second}) {
            Component* component = parrot;
            // The expected pointer comes from the compiler's own knowledge of Parrot's layout,
            // independent of anything the engine keeps.
            EXPECT_EQ(ComponentCast<Speaks>(component), static_cast<Speaks*>(parrot));
            EXPECT_EQ(ComponentCast<Speaks>(component)->Word(), 42);
            EXPECT_EQ(ComponentCast<Counts>(component)->count, 7);
            EXPECT_EQ(ComponentCast<Parrot>(component), parrot);
        }
        // Asked after Parrot has already answered for the same interface: its offset must not be
        // applied to a Stone, and the refusal must hold in the second round too.
        EXPECT_EQ(ComponentCast<Speaks>(stone), nullptr);
        EXPECT_EQ(ComponentCast<Parrot>(stone), nullptr);
        EXPECT_EQ(ComponentCast<Component>(stone), stone);
        EXPECT_EQ(ComponentCast<Speaks>(static_cast<Component*>(nullptr)), nullptr);
    }
    EXPECT_EQ(Find("A")->GetComponent<Speaks>(), static_cast<Speaks*>(first));
}

TEST_F(KeptAnswers, WorldMatricesFollowEveryChangeOfTheObjectOrItsParents) {
    LoadScene("S", R"(
objects:
  - name: Root
    at: [10, 0]
    children:
      - name: Arm
        at: [1, 0]
        children:
          - {name: Hand, at: [0, 2]}
  - {name: Other, at: [100, 100]}
)");
    Object& root = *Find("Root");
    Object& hand = *Find("Root/Arm/Hand");
    Object& other = *Find("Other");
    // glm stores matrices by column, and column 3 holds the translation, so this is the object's
    // world position.
    auto at = [](const Object& object) { return glm::vec3(object.WorldMatrix()[3]); };
    // The sum of the chain: 10 + 1 + 0 across and 0 + 0 + 2 up.
    EXPECT_EQ(at(hand), glm::vec3(11, 2, 0));
    root.localPosition({20, 0, 0});
    EXPECT_EQ(at(hand), glm::vec3(21, 2, 0)) << "a grandparent moved";
    root.localScale({2, 2, 1});
    // Hand lies (1, 2) from Root. Doubled that is (2, 4), and added to Root's (20, 0) it gives
    // (22, 4).
    EXPECT_EQ(at(hand), glm::vec3(22, 4, 0)) << "a grandparent scaled";
    root.localEuler({0, 0, 90});
    // A quarter turn takes the scaled offset (2, 4) to (-4, 2), so Hand lands at (20 - 4, 0 + 2).
    // The tolerance is for the rounding of the rotation.
    EXPECT_NEAR(at(hand).x, 16, 1e-4);
    EXPECT_NEAR(at(hand).y, 2, 1e-4);
    hand.SetParent(&other);
    // Changing the parent keeps the local position (0, 2), not the world position, so Hand jumps
    // to (100, 100 + 2).
    EXPECT_EQ(at(hand), glm::vec3(100, 102, 0)) << "moved under another parent";
    // Sets the world position, from which the local one is worked out: 5 - 100 = -95 on both axes.
    hand.position({5, 5, 0});
    EXPECT_EQ(hand.localPosition(), glm::vec3(-95, -95, 0));
    EXPECT_EQ(at(hand), glm::vec3(5, 5, 0));
    hand.SetParent(nullptr);
    EXPECT_EQ(at(hand), glm::vec3(-95, -95, 0)) << "a root keeps its local transform";
}

}  // namespace
}  // namespace tartlet::testing
