// The geometry of images: fills cut the picture, tiles and texture offsets wrap it in pieces.
#include "UiFixture.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"

#include <glm/trigonometric.hpp>

namespace tartlet::testing {
namespace {

constexpr TextureId kPage = 7;

class Images : public UiTest {
protected:
    Images() {
        Atlas atlas;
        std::string error;
        // A 100 x 100 page holding one 100 x 100 sprite: texture coordinates are sprite fractions.
        EXPECT_TRUE(
            atlas.Parse("@page 0 atlas-0.png 100 100\nsquare 0 0 0 100 100 0.5 0.5 0 0 0 0\n", "test", ".", error))
            << error;
        sprites = std::make_unique<SpriteLibrary>(std::move(atlas), std::vector<TextureId>{kPage});
        engine_->SetService<SpriteLibrary>(sprites.get());
        graphics.sprites = sprites.get();
    }

    /// The image's triangles, drawn alone: pixel positions and texture coordinates.
    std::vector<Vertex> Triangles(const std::string& image) {
        LoadUi("      - {name: Picture, Rect: {size: [200, 100]}, Image: " + image + "}\n");
        std::vector<Vertex> out;
        for (const DrawCommand& command : list.Commands()) {
            EXPECT_EQ(command.texture, kPage);
            for (std::uint32_t i = 0; i < command.indexCount; ++i) {
                out.push_back(list.Vertices()[list.Indices()[command.firstIndex + i]]);
            }
        }
        return out;
    }
    static float Area(const std::vector<Vertex>& triangles) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const glm::vec2 a(triangles[i].x, triangles[i].y), b(triangles[i + 1].x, triangles[i + 1].y),
                c(triangles[i + 2].x, triangles[i + 2].y);
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    std::unique_ptr<SpriteLibrary> sprites;
};

// The picture spans pixels 220..320 across and 455..505 down: 100 x 50 pixels.
TEST_F(Images, FillsShowThePartOfThePictureTheyCover) {
    std::vector<Vertex> left = Triangles("{sprite: square, type: Filled, fillAmount: 0.25}");
    EXPECT_FLOAT_EQ(Area(left), 100 * 50 * 0.25f);
    for (const Vertex& v : left) {
        EXPECT_LE(v.x, 245.001f);
        EXPECT_LE(v.u, 0.25f + 1e-6f);  // the left quarter of the sprite
    }

    // A quarter clock hand from the top, clockwise: the top right quarter.
    std::vector<Vertex> radial = Triangles(
        "{sprite: square, type: Filled, fillMethod: Radial, fillOrigin: Top, "
        "fillAmount: 0.25}");
    EXPECT_NEAR(Area(radial), 100 * 50 * 0.25f, 0.01f);
    for (const Vertex& v : radial) {
        EXPECT_GE(v.x, 269.999f);
        EXPECT_LE(v.y, 480.001f);
        EXPECT_NEAR(v.u, (v.x - 220) / 100, 1e-4f);  // the sprite is mapped as a whole
        EXPECT_NEAR(v.v, (v.y - 455) / 50, 1e-4f);
    }
    // Radial fills sweep the rectangle as if it were a square: 216 degrees counter-clockwise from
    // the left is the bottom half and a 36 degree wedge from the right side's middle.
    const float wedge = std::tan(glm::radians(36.0f)) / 2 * (100 * 50 / 4);
    EXPECT_NEAR(Area(Triangles("{sprite: square, type: Filled, fillMethod: Radial, fillOrigin: Left, "
                               "fillClockwise: false, fillAmount: 0.6}")),
                100 * 50 / 2 + wedge, 0.5f);
    EXPECT_TRUE(Triangles("{sprite: square, type: Filled, fillAmount: 0}").empty());
}

TEST_F(Images, TilesAndTextureOffsetsWrapThePicture) {
    // 200 x 100 units of 100 unit tiles: two whole tiles, each the whole sprite.
    std::vector<Vertex> tiles = Triangles("{sprite: square, type: Tiled}");
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_FLOAT_EQ(Area(tiles), 100 * 50);
    // Half a tile of offset: a half, a whole and a half, cut at the repeats.
    std::vector<Vertex> shifted =
        Triangles("{sprite: square, type: Tiled, material: {textures: {main: {offset: [0.5, 0]}}}}");
    ASSERT_EQ(shifted.size(), 18u);
    EXPECT_FLOAT_EQ(Area(shifted), 100 * 50);
    EXPECT_FLOAT_EQ(shifted[0].u, 0.5f);  // the first piece starts half way into the sprite
    // A simple image scrolled by a quarter: the picture's right three quarters, then its first quarter.
    std::vector<Vertex> scrolled = Triangles("{sprite: square, material: {textures: {main: {offset: [0.25, 0]}}}}");
    ASSERT_EQ(scrolled.size(), 12u);
    EXPECT_FLOAT_EQ(scrolled[0].x, 220);
    EXPECT_FLOAT_EQ(scrolled[1].x, 295);
    EXPECT_FLOAT_EQ(scrolled[6].u, 0);
}

}  // namespace
}  // namespace tartlet::testing
