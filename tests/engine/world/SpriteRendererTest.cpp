// Sprite geometry: placement by pivot and flips, nine slices, tiles that scroll, and fills.
#include "WorldFixture.h"

#include "engine/world/SpriteRenderer.h"

#include <cmath>

namespace tartlet::testing {
namespace {

class SpriteRendererTest : public WorldTest {
protected:
    SpriteRenderer& Sprite(const std::string& fields, const std::string& object = "") {
        Scene("  - {name: S, " + object + "SpriteRenderer: {" + fields + "}}\n");
        return *Find("S")->GetComponent<SpriteRenderer>();
    }
};

/// The texture coordinate drawn at the vertex nearest a pixel.
glm::vec2 UvNear(const DrawList& list, glm::vec2 pixel) {
    const Vertex* best = nullptr;
    float nearest = 1e9f;
    for (const Vertex& v : list.Vertices()) {
        const float d = std::hypot(v.x - pixel.x, v.y - pixel.y);
        if (d < nearest) nearest = d, best = &v;
    }
    return best ? glm::vec2(best->u, best->v) : glm::vec2(-1);
}

TEST_F(SpriteRendererTest, PlacesBySpritePivotAndMirrorsAboutIt) {
    // t/offcentre is 100 x 50 px, pivot a quarter from the left and a fifth from the top, so at
    // (1, 2) it spans x 0.75..1.75 and y 1.6..2.1; mirrored, x 0.25..1.25 or y 1.9..2.4.
    struct Case {
        const char* flips;
        glm::vec2 worldMin, worldMax;
        glm::vec2 uvAtTopLeft;  // of the window: what the picture's top-left corner became
    } cases[] = {
        {"", {0.75f, 1.6f}, {1.75f, 2.1f}, {0.2f, 0}},
        {"flipX: true, ", {0.25f, 1.6f}, {1.25f, 2.1f}, {0.3f, 0}},
        {"flipY: true, ", {0.75f, 1.9f}, {1.75f, 2.4f}, {0.2f, 0.05f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flips);
        Sprite(std::string(c.flips) + "sprite: t/offcentre, colour: \"#ff000080\"", "at: [1, 2], ");
        const DrawList& drawn = Drawn();
        ASSERT_EQ(drawn.Vertices().size(), 4u);
        const Bounds bounds = BoundsOf(drawn);
        const glm::vec2 topLeft = Pixel({c.worldMin.x, c.worldMax.y}),
                        bottomRight = Pixel({c.worldMax.x, c.worldMin.y});
        EXPECT_NEAR(bounds.min.x, topLeft.x, 1e-3);
        EXPECT_NEAR(bounds.min.y, topLeft.y, 1e-3);
        EXPECT_NEAR(bounds.max.x, bottomRight.x, 1e-3);
        EXPECT_NEAR(bounds.max.y, bottomRight.y, 1e-3);
        const glm::vec2 uv = UvNear(drawn, topLeft);
        EXPECT_NEAR(uv.x, c.uvAtTopLeft.x, 1e-5);
        EXPECT_NEAR(uv.y, c.uvAtTopLeft.y, 1e-5);
        EXPECT_EQ(drawn.Commands().front().texture, kPageTexture);
        EXPECT_EQ(drawn.Vertices().front().r, 255);
        EXPECT_EQ(drawn.Vertices().front().a, 128);
    }
}

TEST_F(SpriteRendererTest, AScaleOfZeroDrawsNothingVisibleAndBreaksNothing) {
    Sprite("sprite: t/square, drawMode: Sliced, fill: Radial, fillAmount: 0.3", "scale: [0, 0, 1], ");
    EXPECT_LT(CoveredArea(Drawn()), 1e-6f);
    for (const Vertex& v : list.Vertices()) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(SpriteRendererTest, SlicedKeepsCornersAndShrinksThemWhenTooSmall) {
    // t/frame is 60 x 60 px with 20 px borders; at 100 px a unit a border is 0.2 units.
    struct Case {
        const char* size;
        std::size_t quads;
        float corner;  // pixels of the top-left piece
        glm::vec2 extent;
    } cases[] = {
        {"[2, 1]", 9, 20, {200, 100}},
        {"[0.3, 0.3]", 4, 15, {30, 30}},  // the borders meet; each shrinks to half the size
        {"[0, 0]", 9, 20, {60, 60}},      // no size: the sprite's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Sprite(std::string("sprite: t/frame, drawMode: Sliced, size: ") + c.size);
        const DrawList& drawn = Drawn();
        ASSERT_EQ(drawn.Vertices().size(), c.quads * 4);
        const Bounds bounds = BoundsOf(drawn);
        EXPECT_NEAR(bounds.max.x - bounds.min.x, c.extent.x, 1e-3);
        EXPECT_NEAR(bounds.max.y - bounds.min.y, c.extent.y, 1e-3);
        // The first piece is the top-left corner: from the frame's corner, `corner` pixels square.
        const Vertex* corner = drawn.Vertices().data();
        Bounds first;
        for (int k = 0; k < 4; ++k) {
            first.min = glm::min(first.min, glm::vec2(corner[k].x, corner[k].y));
            first.max = glm::max(first.max, glm::vec2(corner[k].x, corner[k].y));
        }
        EXPECT_NEAR(first.max.x - first.min.x, c.corner, 1e-3);
        EXPECT_NEAR(first.max.y - first.min.y, c.corner, 1e-3);
        EXPECT_NEAR(first.min.x, bounds.min.x, 1e-3);
        EXPECT_NEAR(first.min.y, bounds.min.y, 1e-3);
    }
}

TEST_F(SpriteRendererTest, TilesCutAtTheEdgeAndScrollWithTheTextureOffset) {
    // 2.5 tiles across: two whole and a half.
    SpriteRenderer& tiled = Sprite("sprite: t/square, drawMode: Tiled, size: [2.5, 1]");
    ASSERT_EQ(Drawn().Vertices().size(), 12u);
    EXPECT_NEAR(CoveredArea(list), 250 * 100, 1);
    EXPECT_NEAR(list.Vertices()[9].u - list.Vertices()[8].u, 0.05f, 1e-5);  // the half tile shows half the picture

    // Half a tile of offset starts the picture half way in: a half, then two whole tiles.
    tiled.material().TextureOffset(Material::kMainTexture, {0.5f, 0});
    ASSERT_EQ(Drawn().Vertices().size(), 12u);
    EXPECT_NEAR(list.Vertices()[0].u, 0.05f, 1e-5);
    EXPECT_NEAR(CoveredArea(list), 250 * 100, 1);

    // A simple sprite repeats by the texture scale.
    SpriteRenderer& simple = Sprite("sprite: t/square, material: {textures: {main: {scale: [3, 2]}}}");
    EXPECT_EQ(Drawn().Vertices().size(), 6u * 4);
    simple.material().TextureScale(Material::kMainTexture, {1, 1});
    EXPECT_EQ(Drawn().Vertices().size(), 4u);
}

TEST_F(SpriteRendererTest, MaterialLayersDrawOverThePictureByTheirNumbers) {
    SpriteRenderer& sprite = Sprite(
        "sprite: t/square, material: {numbers: {glow: 0}, textures: {sparkle: {scale: 2}},"
        " layers: [{sprite: t/frame, texture: sparkle, alpha: glow, blend: Additive}]}");
    EXPECT_EQ(Drawn().Vertices().size(), 4u);  // a layer at alpha 0 is not drawn
    sprite.SetAnimated("material.glow", 0.5f);
    const DrawList& drawn = Drawn();
    ASSERT_EQ(drawn.Vertices().size(), 4u + 4 * 4);  // the layer repeats 2 x 2 over the picture
    ASSERT_EQ(drawn.Commands().size(), 2u);
    EXPECT_EQ(drawn.Commands()[1].blend, BlendMode::Additive);
    EXPECT_EQ(drawn.Vertices().back().a, 128);
    EXPECT_NEAR(CoveredArea(drawn), 2 * 100 * 100, 1);
}

TEST_F(SpriteRendererTest, FillsCoverTheirShareOfTheRectangle) {
    // t/square is 1 x 1 unit, 100 x 100 px, centred at the origin.
    struct Case {
        const char* fill;
        float amount;
        float coverage;
        int vertices;     // -1: not checked
        glm::vec2 where;  // the covered part's centre, from the square's centre in pixels (y down); NaN: not checked
    } cases[] = {
        {"fill: Horizontal", 0.3f, 0.3f, 4, {-35, 0}},
        {"fill: Horizontal, fillOrigin: Right", 0.3f, 0.3f, 4, {35, 0}},
        {"fill: Vertical, fillOrigin: Top", 0.5f, 0.5f, 4, {0, -25}},
        {"fill: Radial, fillOrigin: Top", 0, 0, 0, {NAN, NAN}},
        {"fill: Radial, fillOrigin: Top", 0.125f, 0.125f, 3, {NAN, NAN}},  // ends in the corner
        {"fill: Radial, fillOrigin: Top", 0.25f, 0.25f, 4, {25, -25}},     // the top-right quadrant
        {"fill: Radial, fillOrigin: Top, fillClockwise: false", 0.25f, 0.25f, 4, {-25, -25}},
        {"fill: Radial, fillOrigin: Bottom", 0.5f, 0.5f, 8, {-25, 0}},  // clockwise from the bottom: the left half
        {"fill: Radial, fillOrigin: Left", 0.625f, 0.625f, -1, {NAN, NAN}},
        {"fill: Radial", 1, 1, 4, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " " + std::to_string(c.amount));
        Sprite(std::string("sprite: t/square, ") + c.fill + ", fillAmount: " + std::to_string(c.amount));
        const DrawList& drawn = Drawn();
        EXPECT_NEAR(CoveredArea(drawn) / (100 * 100), c.coverage, 1e-4);
        if (c.vertices >= 0) EXPECT_EQ(static_cast<int>(drawn.Vertices().size()), c.vertices);
        if (!std::isnan(c.where.x)) {
            const Bounds bounds = BoundsOf(drawn);
            const glm::vec2 middle = (bounds.min + bounds.max) / 2.0f - kCentre;
            EXPECT_NEAR(middle.x, c.where.x, 1e-3);
            EXPECT_NEAR(middle.y, c.where.y, 1e-3);
        }
    }
}

TEST_F(SpriteRendererTest, AnimatesColourFillAndMaterialNumbersByName) {
    SpriteRenderer& sprite = Sprite("sprite: t/square, fill: Horizontal");
    EXPECT_TRUE(sprite.SetAnimated("color.g", 0.5f));
    EXPECT_TRUE(sprite.SetAnimated("alpha", 2));  // clamped
    EXPECT_TRUE(sprite.SetAnimated("fillAmount", 0.25f));
    EXPECT_TRUE(sprite.SetAnimated("material.glow", 0.75f));
    EXPECT_FALSE(sprite.SetAnimated("colour.q", 1));
    EXPECT_EQ(sprite.colour(), (Colour{255, 128, 255, 255}));
    EXPECT_EQ(sprite.GetAnimated("fillAmount"), 0.25f);
    EXPECT_EQ(sprite.material().Number("glow"), 0.75f);
    EXPECT_EQ(sprite.GetAnimated("nothing"), std::nullopt);
    EXPECT_NEAR(CoveredArea(Drawn()), 2500, 1e-2);
}

}  // namespace
}  // namespace tartlet::testing
