// Masks clip what lies below them to their rectangle in pixels; lines are strips with mitred
// corners, round ends and loops.
#include "WorldFixture.h"

namespace tartlet::testing {
namespace {

using MaskTest = WorldTest;
using LineTest = WorldTest;

TEST_F(MaskTest, ClipsDrawablesBelowToItsRectangleAndNestedMasksToTheirOverlap) {
    Scene(R"(  - name: Window
    at: [1, 0]
    SpriteMask: {size: [2, 1]}
    children:
      - {name: Inside, SpriteRenderer: {sprite: t/square}}
      - name: Inner
        at: [1, 0]
        SpriteMask: {size: [1, 4]}
        children: [{name: Deep, SpriteRenderer: {sprite: t/square, sortingOrder: 1}}]
  - {name: Outside, SpriteRenderer: {sprite: t/square, sortingOrder: 2}}
  - {name: Flat, scale: [0, 1, 1], SpriteMask: {}, children: [{name: Gone, SpriteRenderer: {sprite: t/square, sortingOrder: 3}}]}
)");
    const DrawList& drawn = Drawn();
    ASSERT_EQ(drawn.Commands().size(), 4u);
    // x 0..2 and y -0.5..0.5 in the world: pixels 540..740 and 910..1010.
    EXPECT_EQ(drawn.Commands()[0].clip, (ClipRect{540, 910, 200, 100, true}));
    // The inner mask spans x 1.5..2.5: its overlap with the outer one is 1.5..2.
    EXPECT_EQ(drawn.Commands()[1].clip, (ClipRect{690, 910, 50, 100, true}));
    EXPECT_FALSE(drawn.Commands()[2].clip.enabled);
    EXPECT_EQ(drawn.Commands()[3].clip.w, 0);  // a flattened mask keeps nothing
}

TEST_F(LineTest, MitresCornersCapsEndsAndClosesLoops) {
    Scene(
        R"(  - {name: L, LineRenderer: {points: [[0, 0], [1, 0], [1, 1]], width: 0.2, gradient: ["#ff0000", "#0000ff"]}}
)");
    const DrawList& corner = Drawn();
    ASSERT_EQ(corner.Vertices().size(), 6u);
    EXPECT_EQ(corner.Indices().size(), 12u);
    // The corner's outer vertex sits on the mitre, at (1.1, -0.1); its inner one at (0.9, 0.1).
    const glm::vec2 outer = Pixel({1.1f, -0.1f}), inner = Pixel({0.9f, 0.1f});
    EXPECT_NEAR(corner.Vertices()[3].x, outer.x, 1e-3);
    EXPECT_NEAR(corner.Vertices()[3].y, outer.y, 1e-3);
    EXPECT_NEAR(corner.Vertices()[2].x, inner.x, 1e-3);
    EXPECT_NEAR(corner.Vertices()[2].y, inner.y, 1e-3);
    EXPECT_EQ(corner.Vertices().front().r, 255);
    EXPECT_EQ(corner.Vertices().back().b, 255);
    EXPECT_EQ(corner.Vertices()[2].r, 128);  // half way along

    // A straight line with round ends reaches half its width beyond each end.
    // A repeated point is dropped.
    Scene(R"(  - {name: L, LineRenderer: {points: [[0, 0], [2, 0], [2, 0]], width: 0.2, capSegments: 4}}
)");
    const Bounds capped = BoundsOf(Drawn());
    EXPECT_NEAR(capped.min.x, Pixel({-0.1f, 0}).x, 1e-3);
    EXPECT_NEAR(capped.max.x, Pixel({2.1f, 0}).x, 1e-3);
    EXPECT_NEAR(capped.max.y - capped.min.y, 20, 1e-3);

    // A closed square: four corners, four segments, no caps.
    Scene(R"(  - {name: L, LineRenderer: {points: [[0, 0], [1, 0], [1, 1], [0, 1]], loop: true, capSegments: 4}}
)");
    const DrawList& loop = Drawn();
    EXPECT_EQ(loop.Vertices().size(), 8u);
    EXPECT_EQ(loop.Indices().size(), 24u);
}

}  // namespace
}  // namespace tartlet::testing
