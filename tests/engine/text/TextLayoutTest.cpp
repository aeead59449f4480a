/*
 * Lays out text without a window or renderer and checks the result by numbers alone. The fixture
 * measures ink from the font's metrics, separately from the bounds the layout reports, so the two
 * can be held against each other. Glyph positions then show where lines break, how best fit picks
 * a size, and which edge is aligned to the box. Rich text is parsed on its own first and then
 * through the layout, to see colours reach the glyphs.
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>

#include <algorithm>

using namespace tartlet;

namespace {

// Starts inside out, with min far above max, so the first Add sets both corners. With nothing
// added it stays that way.
struct Ink {
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(glm::vec2 lo, glm::vec2 hi) { min = glm::min(min, lo), max = glm::max(max, hi); }
};

class TextLayoutTest : public ::testing::Test {
protected:
    TextStyle Style(float size, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        TextStyle style;
        style.size = size;
        style.hAlign = h;
        style.vAlign = v;
        return style;
    }

    /// The ink of glyphs, with the outline, from the font's own metrics.
    Ink InkOf(const TextBlock& block, std::size_t first = 0, std::size_t last = SIZE_MAX) {
        Ink ink;
        const float pad = static_cast<float>(block.outline);
        for (std::size_t i = first; i < std::min(last, block.glyphs.size()); ++i) {
            const LaidGlyph& glyph = block.glyphs[i];
            GlyphMetrics m = fonts.Glyph(glyph.face, block.pixelSize, glyph.codepoint);
            // Font metrics count y upwards from the baseline while pen positions count downwards.
            // The top edge is therefore pen.y - maxY and the bottom pen.y - minY, each widened by
            // the outline.
            ink.Add(glyph.pen + glm::vec2(m.minX - pad, -m.maxY - pad),
                    glyph.pen + glm::vec2(m.maxX + pad, -m.minY + pad));
        }
        return ink;
    }

    /// Glyph indices where a new line starts (its baseline is lower than the glyph before).
    std::vector<std::size_t> LineStarts(const TextBlock& block) {
        // Index 0 is present even for an empty block. A line that holds no glyphs adds no entry,
        // so this can be shorter than lineCount.
        std::vector<std::size_t> starts{0};
        for (std::size_t i = 1; i < block.glyphs.size(); ++i) {
            if (block.glyphs[i].pen.y > block.glyphs[i - 1].pen.y) starts.push_back(i);
        }
        return starts;
    }

    FontLibrary fonts;
    TextLayout layout{fonts};
};

}  // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesAndCutsOnlyWordsWiderThanALine) {
    const TextStyle style = Style(40);
    // A width of 0 sets no limit, so this is both words on one line. Two more units give them
    // room, but not enough for "gamma".
    const float twoWords = layout.PreferredSize("alpha beta", style, 0, 1).x;
    TextBlock block = layout.Layout("alpha beta gamma", style, {twoWords + 2, 400}, 1);
    ASSERT_EQ(block.lineCount, 2);
    EXPECT_FALSE(block.cutWord);
    ASSERT_EQ(block.glyphs.size(), 14u);  // spaces draw nothing
    // "alpha" has 5 glyphs and "beta" 4, so the second line starts at index 9.
    EXPECT_EQ(LineStarts(block), (std::vector<std::size_t>{0, 9}));
    EXPECT_EQ(block.glyphs[9].codepoint, U'g');
    EXPECT_EQ(block.glyphs[9].pen.x, block.glyphs[0].pen.x);  // the space before "gamma" went
    EXPECT_EQ(block.glyphs[9].pen.y - block.glyphs[0].pen.y, fonts.Metrics(0, 40).lineSkip);

    TextStyle noWrap = style;
    noWrap.wrap = false;
    EXPECT_EQ(layout.Layout("alpha beta gamma", noWrap, {twoWords + 2, 400}, 1).lineCount, 1);
    // A newline breaks the line even with wrapping off.
    EXPECT_EQ(layout.Layout("alpha\nbeta", noWrap, {0, 0}, 1).lineCount, 2);

    // A word that no line can hold is cut between characters, and stays inside the box.
    block = layout.Layout("Превосходно", style, {90, 400}, 1);
    EXPECT_TRUE(block.cutWord);
    EXPECT_GE(block.lineCount, 3);
    Ink ink = InkOf(block);
    EXPECT_GE(ink.min.x, 0);
    EXPECT_LE(ink.max.x, 90);
    // All 11 letters are still there: cutting the word drops none and adds no hyphen.
    EXPECT_EQ(block.glyphs.size(), 11u);
}

TEST_F(TextLayoutTest, BestFitShrinksALongRussianSentenceUntilItFitsWithoutOverlap) {
    TextStyle style = Style(40, HAlign::Centre, VAlign::Middle);
    style.bestFit = true;
    style.minSize = 20;
    style.maxSize = 80;
    style.outlineWidth = 3;
    const glm::vec2 box{300, 120};
    const char* text = "Соберите пять одинаковых пирожных в ряд, чтобы получить радужный торт и ещё немного ёлок";
    TextBlock block = layout.Layout(text, style, box, 1);
    EXPECT_TRUE(block.fits);
    EXPECT_FALSE(block.cutWord);
    EXPECT_LT(block.pixelSize, 40);
    EXPECT_GE(block.lineCount, 3);
    Ink ink = InkOf(block);
    EXPECT_GE(ink.min.x, 0);
    EXPECT_GE(ink.min.y, 0);
    EXPECT_LE(ink.max.x, box.x);
    EXPECT_LE(ink.max.y, box.y);
    // One size larger does not fit: best fit found the largest.
    TextStyle larger = style;
    // With best fit off and a scale of 1, the layout uses exactly this size. Failing one pixel up
    // shows that the search did not stop early.
    larger.bestFit = false;
    larger.size = static_cast<float>(block.pixelSize + 1);
    EXPECT_FALSE(layout.Layout(text, larger, box, 1).fits);

    // Below its minimum rather than clipped.
    style.maxSize = 30;
    // The minimum is still 20, but this box is too small for the sentence at that size, so the
    // chosen size goes below it.
    block = layout.Layout(text, style, {120, 60}, 1);
    EXPECT_TRUE(block.fits);
    EXPECT_LT(block.pixelSize, 20);

    // An accent on a line under a descender pushes the lines apart instead of touching.
    TextStyle plain = Style(40);
    block = layout.Layout("руку\nЙЁЙ", plain, {0, 0}, 1);
    std::vector<std::size_t> starts = LineStarts(block);
    ASSERT_EQ(starts.size(), 2u);
    // InkOf includes the outline, so it is taken off both lines to compare the bare letters. The
    // first line's lowest ink may touch the second line's highest, but not pass it.
    EXPECT_LE(InkOf(block, 0, starts[1]).max.y - block.outline, InkOf(block, starts[1]).min.y + block.outline);
}

TEST_F(TextLayoutTest, AlignsTheInkInTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float x;  // expected left, centre or right of the ink
        float y;
    };
    const glm::vec2 box{400, 200};
    // Each case names the point of the box where the ink should land: in a 400 by 200 box, Right
    // and Bottom give (400, 200), and Centre and Middle give (200, 100).
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},         {HAlign::Centre, VAlign::Middle, 200, 100},
        {HAlign::Right, VAlign::Bottom, 400, 200}, {HAlign::Left, VAlign::Bottom, 0, 200},
        {HAlign::Right, VAlign::Top, 400, 0},      {HAlign::Centre, VAlign::Top, 200, 0},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(48, c.h, c.v);
        style.outlineWidth = 2;
        TextBlock block = layout.Layout("Jelly jam", style, box, 1);
        const Ink ink = InkOf(block);
        // The bounds hold the ink, and are what is aligned.
        EXPECT_GE(ink.min.x, block.boundsMin.x);
        EXPECT_GE(ink.min.y, block.boundsMin.y);
        EXPECT_LE(ink.max.x, block.boundsMax.x);
        EXPECT_LE(ink.max.y, block.boundsMax.y);
        const glm::vec2 lo = block.boundsMin, hi = block.boundsMax;
        // Compares the edge that the alignment pins: the left or right side, or the midpoint when
        // centred.
        const float x = c.h == HAlign::Left ? lo.x : c.h == HAlign::Right ? hi.x : (lo.x + hi.x) / 2;
        const float y = c.v == VAlign::Top ? lo.y : c.v == VAlign::Bottom ? hi.y : (lo.y + hi.y) / 2;
        EXPECT_NEAR(x, c.x, 0.5f) << static_cast<int>(c.h) << "," << static_cast<int>(c.v);
        EXPECT_NEAR(y, c.y, 0.5f) << static_cast<int>(c.h) << "," << static_cast<int>(c.v);
    }
}

TEST_F(TextLayoutTest, LaysOutAtThePixelSizeOfTheScreenAndMeasuresInCanvasUnits) {
    const TextStyle style = Style(40);
    TextBlock half = layout.Layout("Tartlet", style, {0, 0}, 0.5f);
    TextBlock twice = layout.Layout("Tartlet", style, {0, 0}, 2);
    // Size 40 times the scale: 20 pixels at 0.5 and 80 at 2. PreferredSize divides the scale back
    // out, so the two measurements below nearly agree.
    EXPECT_EQ(half.pixelSize, 20);
    EXPECT_EQ(twice.pixelSize, 80);
    const glm::vec2 small = layout.PreferredSize("Tartlet", style, 0, 0.5f);
    const glm::vec2 large = layout.PreferredSize("Tartlet", style, 0, 2);
    EXPECT_NEAR(small.x, large.x, large.x * 0.06f);  // hinting moves a pixel here and there
    EXPECT_NEAR(small.y, large.y, large.y * 0.06f);

    const glm::vec2 line = layout.PreferredSize("one two three four five", style, 0, 1);
    // Half the width forces at least two lines, so the height must come near double; 1.8 leaves
    // room for line spacing that differs from the height of one line.
    const glm::vec2 wrapped = layout.PreferredSize("one two three four five", style, line.x / 2, 1);
    EXPECT_LE(wrapped.x, line.x / 2);
    EXPECT_GT(wrapped.y, line.y * 1.8f);

    // Empty text is one empty line tall, so a field does not collapse.
    TextBlock empty = layout.Layout("", style, {0, 0}, 1);
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_EQ(empty.lineCount, 1);
    const FaceMetrics metrics = fonts.Metrics(0, 40);
    // One line measures ascent minus descent, without the extra gap that lineSkip may hold.
    EXPECT_EQ(empty.Size().y, static_cast<float>(metrics.ascent - metrics.descent));
}

TEST_F(TextLayoutTest, ColourTagsNestAndMalformedTagsStayText) {
    const Colour base = Colour::Rgb(0x101010), red = Colour::Rgb(0xff0000), green = Colour::Rgb(0x00ff00);
    // Each closing tag returns to the colour before its opening tag, so "d" is red again and "e"
    // has the base colour.
    std::vector<StyledChar> chars = ParseRichText("a<color=#ff0000>b<color=#00ff00>c</color>d</color>e", base, true);
    ASSERT_EQ(chars.size(), 5u);
    const Colour expected[] = {base, red, green, red, base};
    for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].colour, expected[i]) << i;

    // Holds a colour with too few digits, an unknown tag, a lone "<" and closing tags with nothing
    // open. Each must come through character by character.
    const std::string literal = "<color=#12>x</color> <b>1<2 </color>";
    chars = ParseRichText(literal, base, true);
    EXPECT_EQ(chars.size(), literal.size());  // nothing taken as a tag
    // With tags switched off the markup counts as text: 15 characters to open, 1 inside and 8 to
    // close make 24.
    EXPECT_EQ(ParseRichText("<color=#ff0000>x</color>", base, false).size(), 24u);

    // Layout carries the colours to the glyphs, and picks the fallback face for what Comfortaa lacks.
    TextBlock block = layout.Layout("<color=#00ff00>Ж★</color>", Style(30), {0, 0}, 1);
    ASSERT_EQ(block.glyphs.size(), 2u);
    EXPECT_EQ(block.glyphs[0].colour, green);
    EXPECT_EQ(block.glyphs[0].face, 0);
    EXPECT_EQ(block.glyphs[1].face, 1);
}
