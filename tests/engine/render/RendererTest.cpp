// Draws a frame under the offscreen video driver (no display needed) and checks its pixels.
#include "engine/render/DecodedImage.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>

using namespace tartlet;

namespace {

constexpr Colour kBackground = Colour::Rgb(0x30405a);
constexpr Colour kGold = Colour::Rgb(0xffd34d);
constexpr Colour kBrown = Colour::Rgb(0x6b3a1f);

// Resolving the link to the running program makes the folder independent of the working directory.
// /proc exists on Linux, so the path lookup is tied to it.
std::filesystem::path ScreenshotFolder() {
    // The test program is build/bin/test_engine; screenshots go to build/screenshots.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

// Corners run clockwise from the top left. The white texture leaves the vertex colour as the
// colour drawn, and the texture coordinates stay zero.
void Rect(DrawList& list, float x0, float y0, float x1, float y1, Colour c) {
    list.PushQuad(kWhiteTexture, {x0, y0, c.r, c.g, c.b, c.a}, {x1, y0, c.r, c.g, c.b, c.a},
                  {x1, y1, c.r, c.g, c.b, c.a}, {x0, y1, c.r, c.g, c.b, c.a});
}

// Each channel is compared on its own, with the tolerance included; alpha is ignored. The default
// of 40 leaves room for the soft edges of glyphs.
bool Near(Colour a, Colour b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// How many pixels in the rectangle are close to `colour`.
int Count(const FramePixels& image, glm::vec2 min, glm::vec2 max, Colour colour, int tolerance = 40) {
    int count = 0;
    // The bounds are cut to whole pixels, and the far edges are left out: 10 to 13 covers 10, 11
    // and 12. Neighbouring rectangles thus share no pixel.
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y) {
        for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
            count += Near(image.At(x, y), colour, tolerance);
    }
    return count;
}

WindowOptions FixedSize() {
    // The last argument 0 keeps a driver already set in the environment. The call has to come
    // before the window is built, which holds because the fixture builds its window from this
    // function's result.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.fitToDisplay = false;
    return options;
}

// With a fixed target, the pixel positions in the tests do not depend on the window or the
// display.
RendererOptions FixedTarget() {
    RendererOptions options;
    options.targetSize = {540, 960};
    options.vsync = false;
    return options;
}

TextStyle Style(float size, Colour colour, float outline = 0) {
    TextStyle style;
    style.size = size;
    style.hAlign = HAlign::Left;
    style.colour = colour;
    style.outlineWidth = outline;
    style.outlineColour = kBrown;
    return style;
}

// Declaration order matters: the renderer is built on the window, and the glyph cache on the fonts
// and the renderer. Destruction runs in reverse, so each goes before what it refers to.
class RendererTest : public ::testing::Test {
protected:
    Window window{FixedSize()};
    Renderer renderer{window, FixedTarget()};
    FontLibrary fonts;
    GlyphCache glyphs{fonts, &renderer};
    TextLayout layout{fonts};
    DrawList list;
};

}  // namespace

TEST_F(RendererTest, DrawsBlendedClippedQuadsAndOutlinedTextInBothScripts) {
    ASSERT_EQ(renderer.OutputSize(), glm::ivec2(540, 960));
    // The offscreen driver draws with OpenGL; the software fallback would be ten times slower.
    EXPECT_NE(renderer.BackendName(), "software");

    Rect(list, 20, 20, 120, 120, Colour::Rgb(0xff0000));
    list.SetBlend(BlendMode::Additive);
    // Overlaps the red square from 70 to 120 on both axes. The pixel at (100, 100) shows the sum,
    // and (150, 150) shows green over the background alone.
    Rect(list, 70, 70, 170, 170, Colour::Rgb(0x00ff00));
    list.SetBlend(BlendMode::Alpha);
    // Position and size, so it keeps x from 300 to 350 and y from 20 to 70. The blue rectangle is
    // larger on every side, which leaves clipped-away parts to probe to the left and below.
    list.SetClip({300, 20, 50, 50, true});
    Rect(list, 250, 0, 450, 150, Colour::Rgb(0x2050ff));
    list.SetClip({});

    const TextStyle title = Style(52, kGold, 3);
    const glm::vec2 english{20, 220}, russian{20, 330};
    TextBlock englishBlock = layout.Layout("Sweet Tartlet!", title, {500, 100}, 1);
    TextBlock russianBlock = layout.Layout("Йогурт и ёжик!", title, {500, 100}, 1);
    ASSERT_EQ(englishBlock.lineCount, 1);
    ASSERT_EQ(russianBlock.lineCount, 1);
    TextLayout::Emit(list, glyphs, englishBlock, TextTransform::At(english));
    TextLayout::Emit(list, glyphs, russianBlock, TextTransform::At(russian));

    const TextStyle small = Style(22, Colour::Rgb(0xffffff));
    TextLayout::Emit(list, glyphs,
                     layout.Layout("Level 12 · Уровень 12 · <color=#ff8080>red</color> ok", small, {500, 40}, 1),
                     TextTransform::At({20, 440}));

    // A long sentence shrunk into a framed box.
    const glm::vec2 boxAt{120, 520}, boxSize{300, 130};
    // Two pixels larger on each side than the box drawn over it, so only a thin frame remains
    // visible.
    Rect(list, boxAt.x - 2, boxAt.y - 2, boxAt.x + boxSize.x + 2, boxAt.y + boxSize.y + 2, Colour::Rgb(0xf3e2c0));
    Rect(list, boxAt.x, boxAt.y, boxAt.x + boxSize.x, boxAt.y + boxSize.y, Colour::Rgb(0x8a5a34));
    TextStyle fitted = Style(40, Colour::Rgb(0xffffff), 2);
    fitted.hAlign = HAlign::Centre;
    fitted.bestFit = true;
    fitted.minSize = 10;
    fitted.maxSize = 60;
    // The starting size of 40 is free to move between 10 and 60; fits tells whether a size was
    // found that holds the whole sentence in the box.
    TextBlock fittedBlock =
        layout.Layout("Соберите пять одинаковых пирожных в ряд, чтобы получить радужный торт", fitted, boxSize, 1);
    EXPECT_TRUE(fittedBlock.fits);
    TextLayout::Emit(list, glyphs, fittedBlock, TextTransform::At(boxAt));

    renderer.Submit(list, kBackground);
    EXPECT_EQ(renderer.LastFrame().drawCalls, list.DrawCallCount());
    // Quads, additive, clipped, glyph page, frame, glyph page: the glyphs of one page batch together.
    EXPECT_LE(renderer.LastFrame().drawCalls, 7);

    const std::string path = (ScreenshotFolder() / "renderer-text.png").string();
    ASSERT_TRUE(renderer.Screenshot(path));
    // Reads back the frame submitted above, so it must follow Submit.
    FramePixels frame = renderer.ReadPixels();
    ASSERT_EQ(frame.width, 540);

    EXPECT_TRUE(Near(frame.At(40, 40), Colour::Rgb(0xff0000), 5));
    EXPECT_TRUE(Near(frame.At(100, 100), Colour::Rgb(0xffff00), 5));  // red + green, added
    // The background 30405a plus 00ff00 would give green 13f, which saturates at ff; red and blue
    // stay as they were.
    EXPECT_TRUE(Near(frame.At(150, 150), Colour::Rgb(0x30ff5a), 5));  // background + green
    EXPECT_TRUE(Near(frame.At(260, 30), kBackground, 5));             // outside the clip
    EXPECT_TRUE(Near(frame.At(320, 40), Colour::Rgb(0x2050ff), 5));   // inside it
    EXPECT_TRUE(Near(frame.At(320, 100), kBackground, 5));

    for (auto [block, at] : {std::pair{&englishBlock, english}, std::pair{&russianBlock, russian}}) {
        // The bounds are relative to the block, so the point it was emitted at is added to reach
        // frame pixels. The strip checked under the ink is 7 rows high, and the exact count fails
        // if even one of its pixels is touched.
        const glm::vec2 min = at + block->boundsMin, max = at + block->boundsMax;
        EXPECT_GT(Count(frame, min, max, kGold), 1500);
        EXPECT_GT(Count(frame, min, max, kBrown), 1000);
        // Nothing spills beyond the ink's box.
        EXPECT_EQ(Count(frame, {min.x, max.y + 1}, {max.x, max.y + 8}, kBackground, 2), (max.x - min.x) * 7);
    }
    // White text may shrink but must keep all its ink, outline included, within the box on all
    // four sides.
    const glm::vec2 fitMin = boxAt + fittedBlock.boundsMin, fitMax = boxAt + fittedBlock.boundsMax;
    EXPECT_GE(fitMin.x, boxAt.x);
    EXPECT_LE(fitMax.x, boxAt.x + boxSize.x);
    EXPECT_GE(fitMin.y, boxAt.y);
    EXPECT_LE(fitMax.y, boxAt.y + boxSize.y);
    EXPECT_GT(Count(frame, fitMin, fitMax, Colour::Rgb(0xffffff)), 500);
}

TEST_F(RendererTest, ScreenshotLoadsBackAsATextureWithItsColours) {
    Rect(list, 0, 0, 270, 960, Colour::Rgb(0xff0000));
    Rect(list, 270, 0, 540, 960, Colour::Rgb(0x0000ff));
    renderer.Submit(list, kBackground);
    const std::string path = (ScreenshotFolder() / "renderer-roundtrip.png").string();
    ASSERT_TRUE(renderer.Screenshot(path));

    std::optional<TextureId> texture = renderer.LoadTexture(path);
    ASSERT_TRUE(texture);
    // The same file decoded on another thread, as the app decodes its atlas pages.
    DecodedImage::PrepareDecoders();
    // Only the decoding runs on the other thread. get() waits for it, so the texture is still
    // created on the thread that owns the test's renderer. The path is captured by copy.
    const DecodedImage decoded = std::async(std::launch::async, [path] { return DecodedImage::Decode(path); }).get();
    std::optional<TextureId> fromThread = renderer.CreateTexture(decoded, path);
    ASSERT_TRUE(fromThread);
    for (TextureId loaded : {*texture, *fromThread}) {
        EXPECT_EQ(renderer.TextureSize(loaded), glm::ivec2(540, 960));
        // Drawn mirrored, the halves swap sides.
        list.Clear();
        // Here u runs from 1 at the left to 0 at the right. Screen x = 100 samples u of about
        // 0.81, which is column 440 of the picture, in its blue half.
        list.PushQuad(loaded, {0, 0, 255, 255, 255, 255, 1, 0}, {540, 0, 255, 255, 255, 255, 0, 0},
                      {540, 960, 255, 255, 255, 255, 0, 1}, {0, 960, 255, 255, 255, 255, 1, 1});
        renderer.Submit(list, kBackground);
        FramePixels frame = renderer.ReadPixels();
        EXPECT_TRUE(Near(frame.At(100, 500), Colour::Rgb(0x0000ff), 3));
        EXPECT_TRUE(Near(frame.At(440, 500), Colour::Rgb(0xff0000), 3));
    }

    const std::string missing = (ScreenshotFolder() / "no-such.png").string();
    // Decoding a file that does not exist still returns an image object; the failure shows when
    // CreateTexture gives back an empty optional. LoadTexture reports it the same way.
    EXPECT_FALSE(renderer.CreateTexture(DecodedImage::Decode(missing), missing));
    EXPECT_FALSE(renderer.LoadTexture((ScreenshotFolder() / "no-such.png").string()));
    // Counted after the failed loads, with both copies of the picture alive, so destroying one
    // must lower it by exactly one.
    const int before = renderer.TextureCount();
    renderer.DestroyTexture(*texture);
    EXPECT_EQ(renderer.TextureCount(), before - 1);
    renderer.DestroyTexture(kWhiteTexture);  // the white texture stays
    EXPECT_EQ(renderer.TextureCount(), before - 1);
}
