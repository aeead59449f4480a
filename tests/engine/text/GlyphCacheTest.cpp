#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tartlet;

namespace {

class GlyphCacheTest : public ::testing::Test {
protected:
    FontLibrary fonts;
    GlyphCache cache{fonts, nullptr};  // headless: packs and measures, makes no textures
};

}  // namespace

TEST_F(GlyphCacheTest, ReusesEntriesPerFaceSizeAndOutline) {
    const CachedGlyph first = cache.Get(0, 40, 0, U'Ж');
    const CachedGlyph again = cache.Get(0, 40, 0, U'Ж');
    EXPECT_EQ(cache.RasterisedCount(), 1);
    EXPECT_EQ(again.uv0, first.uv0);
    EXPECT_EQ(again.offset, first.offset);
    EXPECT_GT(first.size.x, 20);

    // The outline is its own entry, grown by the outline on every side around the same centre.
    const CachedGlyph outlined = cache.Get(0, 40, 3, U'Ж');
    EXPECT_EQ(cache.RasterisedCount(), 2);
    EXPECT_NEAR(outlined.size.x, first.size.x + 6, 1);
    EXPECT_NEAR(outlined.size.y, first.size.y + 6, 1);
    EXPECT_NEAR(outlined.offset.x + outlined.size.x / 2.0, first.offset.x + first.size.x / 2.0, 1);
    EXPECT_NEAR(outlined.offset.y + outlined.size.y / 2.0, first.offset.y + first.size.y / 2.0, 1);

    cache.Get(0, 41, 0, U'Ж');
    EXPECT_EQ(cache.SizeCount(), 3);
    EXPECT_EQ(cache.PageCount(), 1);

    // A space is a blank entry, remembered like any other.
    EXPECT_EQ(cache.Get(0, 40, 0, U' ').size, glm::ivec2(0));
    cache.Get(0, 40, 0, U' ');
    EXPECT_EQ(cache.RasterisedCount(), 4);
}

TEST_F(GlyphCacheTest, DropsSizesNotDrawnForAWhileAndReusesTheirPage) {
    cache.Get(0, 30, 0, U'a');  // drawn once, at an old window size
    for (std::uint64_t frame = 0; frame <= GlyphCache::kEvictAfterFrames + 1; ++frame) {
        cache.Get(0, 50, 0, U'b');  // drawn every frame
        cache.EndFrame();
    }
    EXPECT_EQ(cache.SizeCount(), 1);
    const int before = cache.RasterisedCount();
    cache.Get(0, 50, 0, U'b');
    EXPECT_EQ(cache.RasterisedCount(), before);
    cache.Get(0, 30, 0, U'a');
    EXPECT_EQ(cache.RasterisedCount(), before + 1);
    EXPECT_EQ(cache.PageCount(), 1);
}

TEST_F(GlyphCacheTest, EmitDrawsOutlinesUnderFillsInOneBatch) {
    TextLayout layout(fonts);
    TextStyle style;
    style.outlineWidth = 2;
    TextBlock block = layout.Layout("Ёж и кот", style, {0, 0}, 1);
    ASSERT_EQ(block.glyphs.size(), 6u);
    DrawList list;
    TextLayout::Emit(list, cache, block, TextTransform::At({100.4f, 50.6f}));
    EXPECT_EQ(list.DrawCallCount(), 1);
    ASSERT_EQ(list.Vertices().size(), 6u * 2 * 4);
    // Outlines come first, in the outline colour; unscaled text sits on whole pixels.
    EXPECT_EQ(list.Vertices().front().r, style.outlineColour.r);
    EXPECT_EQ(list.Vertices().back().r, style.colour.r);
    for (const Vertex& vertex : list.Vertices()) {
        EXPECT_EQ(vertex.x, std::floor(vertex.x));
        EXPECT_EQ(vertex.y, std::floor(vertex.y));
    }
}
