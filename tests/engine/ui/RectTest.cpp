// Rectangles inside their parents: anchors, stretching, pivots, and moves made on the transform.
#include "UiFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace tartlet::testing {
namespace {

// One case: the fields of a child in a 400 x 300 parent and the geometry they should give. The
// parent keeps its default pivot, so positions count from its centre.
struct Anchoring {
    const char* name;
    const char* rect;  // the child's Rect fields
    glm::vec2 position;
    // The lower corner is measured from the child's own pivot, so it moves with the pivot but not
    // with the anchored position.
    glm::vec2 min;
    glm::vec2 size;
};

class RectAnchoring : public UiTest, public ::testing::WithParamInterface<Anchoring> {};

// The comparisons need no tolerance, since floats hold these numbers exactly. For the top-left
// case the anchor is the parent's corner (-200, 150); adding (10, -10) gives the position (-190,
// 140).
TEST_P(RectAnchoring, PlacesTheChildInsideItsParent) {
    const Anchoring& row = GetParam();
    LoadUi(std::string("      - name: Parent\n        Rect: {size: [400, 300]}\n        children:\n") +
           "          - {name: Child, Rect: " + row.rect + "}\n");
    Rect& child = *Find("Canvas/Parent/Child")->GetComponent<Rect>();
    const Box box = child.rect();
    EXPECT_EQ(glm::vec2(Find("Canvas/Parent/Child")->localPosition()), row.position) << row.name;
    EXPECT_EQ(box.min, row.min) << row.name;
    EXPECT_EQ(box.size, row.size) << row.name;
}

// Between separated anchors, size adds to the distance they span: 400 - 20 = 380 across with
// insets, and 400 + 0 along the bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectAnchoring,
    ::testing::Values(
        Anchoring{"centred", "{size: [100, 50], anchoredPosition: [10, 20]}", {10, 20}, {-50, -25}, {100, 50}},
        Anchoring{"stretched with insets",
                  "{anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -40]}",
                  {0, 0},
                  {-190, -130},
                  {380, 260}},
        Anchoring{"hung from the top left",
                  "{anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], size: [100, 50], "
                  "anchoredPosition: [10, -10]}",
                  {-190, 140},
                  {0, -50},
                  {100, 50}},
        Anchoring{"stretched along the bottom",
                  "{anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], size: [0, 60]}",
                  {0, -150},
                  {-200, 0},
                  {400, 60}},
        Anchoring{"right half, pivot on the right",
                  "{anchorMin: [0.5, 0], anchorMax: [1, 1], pivot: [1, 0.5], "
                  "sizeDelta: [0, 0]}",
                  {200, 0},
                  {-200, -150},
                  {200, 300}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must stay
        // distinct after the replacement.
        std::string name = info.param.name;
        for (char& c : name) {
            // Without the cast, a negative char would be undefined behaviour in isalnum.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(UiTest, MovesOfTheTransformMoveTheAnchoredPosition) {
    LoadUi(R"(      - name: Parent
        Rect: {size: [400, 300], pivot: [0, 0]}
        children:
          - {name: Child, at: [30, 40], Rect: {size: [10, 10], anchorMin: [1, 1], anchorMax: [1, 1]}}
)");
    Object& child = *Find("Canvas/Parent/Child");
    Rect& rect = *child.GetComponent<Rect>();
    // `at:` is an offset from the anchors (the parent's top-right corner).
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, 40));
    // The parent's pivot is its bottom left, so its top-right corner is (400, 300), and adding
    // (30, 40) gives this.
    EXPECT_EQ(glm::vec2(child.localPosition()), glm::vec2(430, 340));
    // A tween moving the transform: the rectangle keeps the move when the parent resizes.
    child.localPosition(child.localPosition() + glm::vec3(5, 0, 0));
    Find("Canvas/Parent")->GetComponent<Rect>()->sizeDelta({500, 300});
    Step();
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(35, 40));
    // The new corner at 500 plus the offset of 35; had the resize discarded the move, x would be
    // 530.
    EXPECT_EQ(glm::vec2(child.localPosition()), glm::vec2(535, 340));
}

TEST_F(UiTest, ScreenPointsReachLocalPointsAndAScaleOfZeroIsHarmless) {
    LoadUi("      - {name: Box, at: [100, 0], scale: 2, Rect: {size: [50, 50]}}\n");
    Rect& rect = *Find("Canvas/Box")->GetComponent<Rect>();
    glm::vec2 local;
    // The window centre is the canvas centre; the box sits 100 units right, at twice the size.
    ASSERT_TRUE(rect.ScreenToLocal({270, 480}, local));
    // The point lies 50 pixels left of the box's centre, which is 100 canvas units, or 50 local
    // ones at scale 2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(local, glm::vec2(-50, 0), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ScreenCentre("Canvas/Box"), glm::vec2(320, 480), 1e-3f)));

    Find("Canvas/Box")->localScale(glm::vec3(0));
    Step();
    // A zero scale squeezes the whole rectangle into one point, so there is no way back to a local
    // point and the call has to report failure.
    EXPECT_FALSE(rect.ScreenToLocal({270, 480}, local));
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet::testing
