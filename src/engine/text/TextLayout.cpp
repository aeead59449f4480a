/*
 * Turns styled text into a block of glyphs placed on whole pixels, and such a block into textured
 * quads. Layout decodes the text once, then runs Place at one size or, for best fit, at several;
 * Place measures through FontLibrary, breaks lines, stacks baselines and aligns. The glyph cache
 * is not touched until Emit, so sizes that best fit tries and rejects take no page space.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace tartlet {
namespace {

// Best fit goes below its minimum rather than clip, but not below this.
constexpr int kSmallestPixelSize = 4;
// Larger glyphs would not share glyph pages; nothing on a phone-shaped screen is that big.
constexpr int kLargestPixelSize = 512;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Layout positions are whole pixels, so sizes compare with half a pixel to spare.
constexpr float kFitSlack = 0.5f;

// With a box of 0 the content lies around the origin: 80 pixels of content start at -40 in mode 1,
// and end at 0 in any mode past it.
float Align(float box, float content, int mode) {
    if (mode == 0) return 0;
    if (mode == 1) return (box - content) / 2;
    return box - content;
}

// Halves go up for negative values too (-2.5 gives -2, where std::round gives -3), so shifting by
// whole pixels does not change the rounding.
float Snap(float value) {
    return std::floor(value + 0.5f);
}

bool IsSpace(char32_t codepoint) {
    return codepoint == U' ';
}

/// A line's extent around its pen start, in pixels, y down from the baseline.
struct Extent {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Width() const { return right - left; }
};

}  // namespace

struct TextLayout::Char {
    char32_t codepoint = 0;
    Colour colour;
    int face = 0;
};

// Does the work that does not depend on size, so Layout runs it once however many sizes best fit
// tries.
std::vector<TextLayout::Char> TextLayout::Prepare(std::string_view text, const TextStyle& style) {
    std::vector<Char> chars;
    for (const StyledChar& styled : ParseRichText(text, style.colour, style.richText)) {
        char32_t codepoint = styled.codepoint;
        // Comes before the control check, which would drop the tab.
        if (codepoint == U'\t') codepoint = U' ';
        if (codepoint < 0x20 && codepoint != U'\n') continue;  // \r and other controls draw nothing
        chars.push_back({codepoint, styled.colour, codepoint == U'\n' ? 0 : fonts_.FaceFor(codepoint)});
    }
    return chars;
}

namespace {

/// A character's metrics at one pixel size, gathered once so that breaking lines asks no font.
struct SizedChar {
    float advance = 0;
    float kerning = 0;  // with the character before, when both are of one face
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool space = false;
    bool newline = false;
};

struct Line {
    std::size_t begin = 0, end = 0;  // chars; trailing spaces are ignored
    bool cutWord = false;            // ends inside a word too wide for a line
};

/// Measures chars [begin, end) without trailing spaces, and gives each char's pen x.
Extent Measure(const std::vector<SizedChar>& chars, std::size_t begin, std::size_t end, const FaceMetrics& line,
               std::vector<float>* pens = nullptr) {
    while (end > begin && chars[end - 1].space) --end;
    // Starts from the ascent and descent passed in, so an empty line still has height: ascent 30
    // and descent -8 give top -30 and bottom 8. Ink can only enlarge this.
    Extent extent{0, 0, static_cast<float>(-line.ascent), static_cast<float>(-line.descent)};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const SizedChar& c = chars[i];
        // The first character's kerning is with a neighbour outside this line, so it is left out.
        if (i > begin) pen += c.kerning;
        if (pens) pens->push_back(pen);
        if (!c.space) {
            extent.left = std::min(extent.left, pen + c.minX);
            extent.right = std::max(extent.right, pen + c.maxX);
            extent.top = std::min(extent.top, -c.maxY);
            extent.bottom = std::max(extent.bottom, -c.minY);
        }
        pen += c.advance;
    }
    extent.right = std::max(extent.right, pen);
    return extent;
}

// Fills lines greedily, word by word, one paragraph at a time. With characters 10 wide and a width
// of 35, "aa bb" first accepts "aa" (20), finds "aa bb" too wide (50), and puts "bb" on a line of
// its own.
std::vector<Line> BreakLines(const std::vector<SizedChar>& chars, const FaceMetrics& metrics, bool wrap, float width) {
    auto widthOf = [&](std::size_t begin, std::size_t end) { return Measure(chars, begin, end, metrics).Width(); };
    auto isSpace = [&](std::size_t i) { return chars[i].space; };

    std::vector<Line> lines;
    auto breakParagraph = [&](std::size_t begin, std::size_t end) {
        if (!wrap) {
            lines.push_back({begin, end});
            return;
        }
        std::size_t lineBegin = begin;
        std::size_t accepted = begin;  // the line holds [lineBegin, accepted) so far
        while (true) {
            std::size_t wordStart = accepted;
            while (wordStart < end && isSpace(wordStart)) ++wordStart;
            std::size_t wordEnd = wordStart;
            while (wordEnd < end && !isSpace(wordEnd)) ++wordEnd;
            if (wordStart == end) {
                // Only spaces are left, or nothing: an empty paragraph still gives a line.
                lines.push_back({lineBegin, end});
                return;
            }
            if (widthOf(lineBegin, wordEnd) <= width) {
                accepted = wordEnd;
            } else if (accepted > lineBegin) {
                // The word starts the next line; the spaces before it go.
                lines.push_back({lineBegin, accepted});
                lineBegin = accepted = wordStart;
            } else {
                // A word wider than a line is cut between characters, at least one a line.
                std::size_t cut = wordStart + 1;
                while (cut < wordEnd && widthOf(lineBegin, cut + 1) <= width) ++cut;
                // `accepted` moves to the cut, so the rest is handled as a new word: seven
                // characters 10 wide in a width of 35 become lines of 3, 3 and 1.
                lines.push_back({lineBegin, cut, true});
                lineBegin = accepted = cut;
            }
        }
    };

    std::size_t paragraph = 0;
    while (true) {
        // The newline itself belongs to no line. Text ending in one gets an empty last line, and
        // empty text gets one line, so `lines` is never empty and Place has finite bounds.
        std::size_t newline = paragraph;
        while (newline < chars.size() && !chars[newline].newline) ++newline;
        breakParagraph(paragraph, newline);
        if (newline == chars.size()) break;
        paragraph = newline + 1;
    }
    return lines;
}

}  // namespace

TextBlock TextLayout::Place(const std::vector<Char>& chars, const TextStyle& style, glm::vec2 boxPixels, int pixelSize,
                            int outline) {
    const FaceMetrics metrics = fonts_.Metrics(0, pixelSize);
    const float pad = static_cast<float>(outline);
    // The outline takes room on both sides: a box of 200 with an outline of 3 leaves 194 for the
    // letters.
    const float innerWidth = boxPixels.x > 0 ? boxPixels.x - 2 * pad : kUnbounded;
    std::vector<SizedChar> sized;
    sized.reserve(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        const GlyphMetrics glyph = fonts_.Glyph(c.face, pixelSize, c.codepoint);
        float kerning = 0;
        if (i > 0 && chars[i - 1].face == c.face) {
            kerning = static_cast<float>(fonts_.Kerning(c.face, pixelSize, chars[i - 1].codepoint, c.codepoint));
        }
        sized.push_back({static_cast<float>(glyph.advance), kerning, static_cast<float>(glyph.minX),
                         static_cast<float>(glyph.maxX), static_cast<float>(glyph.minY), static_cast<float>(glyph.maxY),
                         IsSpace(c.codepoint), c.codepoint == U'\n'});
    }
    const std::vector<Line> lines = BreakLines(sized, metrics, style.wrap && boxPixels.x > 0, innerWidth);
    // At least one pixel, so each baseline lies below the one before even with a line spacing of
    // 0.
    const float step = std::max(1.0f, Snap(static_cast<float>(metrics.lineSkip) * style.lineSpacing));

    // Lines meant not to touch are pushed apart where an accent would reach the descender above.
    const bool keepApart = style.bestFit || style.lineSpacing >= 1;
    TextBlock block;
    std::vector<Extent> extents;
    std::vector<float> baselines;
    std::vector<std::vector<float>> pens(lines.size());
    float top = kUnbounded, bottom = -kUnbounded, widest = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        extents.push_back(Measure(sized, lines[k].begin, lines[k].end, metrics, &pens[k]));
        // With a step of 36, a line above reaching 10 below its baseline and this one 32 above its
        // own, keepApart raises the distance to 42.
        float baseline = k == 0 ? 0 : baselines.back() + step;
        if (k > 0 && keepApart)
            baseline = std::max(baseline, baselines.back() + extents[k - 1].bottom - extents[k].top);
        baselines.push_back(baseline);
        top = std::min(top, baseline + extents[k].top);
        bottom = std::max(bottom, baseline + extents[k].bottom);
        widest = std::max(widest, extents[k].Width());
        block.cutWord = block.cutWord || lines[k].cutWord;
    }

    block.pixelSize = pixelSize;
    block.outline = outline;
    block.outlineColour = style.outlineColour;
    block.box = boxPixels;
    block.lineCount = static_cast<int>(lines.size());
    const float blockWidth = widest + 2 * pad;
    const float blockHeight = bottom - top + 2 * pad;
    const float blockY = Snap(Align(boxPixels.y, blockHeight, static_cast<int>(style.vAlign)));
    block.boundsMin = {kUnbounded, blockY};
    block.boundsMax = {-kUnbounded, blockY + blockHeight};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Subtracting extent.left makes ink that overhangs the pen start count in the alignment.
        // For a centred line in a box of 200 with left -2, right 98 and pad 3, the pen starts at
        // 47 + 3 + 2 = 52, and 47 pixels stay free on either side.
        const Extent& extent = extents[k];
        const float lineX =
            Snap(Align(boxPixels.x, extent.Width() + 2 * pad, static_cast<int>(style.hAlign)) + pad - extent.left);
        const float baseline = blockY + pad + baselines[k] - top;
        block.boundsMin.x = std::min(block.boundsMin.x, lineX + extent.left - pad);
        block.boundsMax.x = std::max(block.boundsMax.x, lineX + extent.right + pad);
        for (std::size_t i = 0; i < pens[k].size(); ++i) {
            const Char& c = chars[lines[k].begin + i];
            // Spaces have a pen entry, which keeps `i` in step with `chars`, but make no glyph.
            if (IsSpace(c.codepoint)) continue;
            block.glyphs.push_back({c.face, c.codepoint, {lineX + pens[k][i], baseline}, c.colour});
        }
    }
    block.fits = (boxPixels.x <= 0 || blockWidth <= boxPixels.x + kFitSlack) &&
                 (boxPixels.y <= 0 || blockHeight <= boxPixels.y + kFitSlack);
    return block;
}

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit) {
    auto toPixels = [&](float units) {
        // The lower limit also applies to an outline: any positive width gets at least one pixel.
        return std::clamp(static_cast<int>(std::lround(units * pixelsPerUnit)), 1, kLargestPixelSize);
    };
    const std::vector<Char> chars = Prepare(text, style);
    const int outline = style.outlineWidth > 0 ? toPixels(style.outlineWidth) : 0;
    const glm::vec2 boxPixels = box * pixelsPerUnit;
    auto placeAt = [&](int pixelSize) {
        TextBlock block = Place(chars, style, boxPixels, pixelSize, outline);
        // Converted back from the rounded size: 33 units at 1.5 pixels a unit become 50 pixels, so
        // fontSize is about 33.3.
        block.fontSize = static_cast<float>(pixelSize) / pixelsPerUnit;
        return block;
    };
    if (!style.bestFit) return placeAt(toPixels(style.size));

    // The largest size that fits, first within [min, max], then below min rather than clip;
    // whole words first, and only if no size keeps them whole, words cut between lines.
    const int smallest = toPixels(style.minSize);
    const int largest = std::max(smallest, toPixels(style.maxSize));
    // Binary search that lays the text out at each size tried. From 10 to 20, with 17 the largest
    // that fits, it tries 15, 18 and 17. An empty range, as when the minimum is already 4, gives
    // no block.
    auto largestFitting = [&](int low, int high, bool wholeWords) -> std::optional<TextBlock> {
        std::optional<TextBlock> best;
        while (low <= high) {
            const int middle = low + (high - low + 1) / 2;
            TextBlock block = placeAt(middle);
            if (block.fits && !(wholeWords && block.cutWord)) {
                best = std::move(block);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return best;
    };
    for (bool wholeWords : {true, false}) {
        if (auto block = largestFitting(smallest, largest, wholeWords)) return *block;
        if (auto block = largestFitting(kSmallestPixelSize, smallest - 1, wholeWords)) return *block;
    }
    // The searches have already failed at this size, so the block returned has `fits` false.
    return placeAt(std::min(kSmallestPixelSize, smallest));
}

glm::vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float maxWidth,
                                    float pixelsPerUnit) {
    // Best fit would pick its own size to suit maxWidth; the height of 0 below leaves the number
    // of lines free.
    TextStyle natural = style;
    natural.bestFit = false;
    return Layout(text, natural, {maxWidth, 0}, pixelsPerUnit).Size() / pixelsPerUnit;
}

void TextLayout::Emit(DrawList& list, GlyphCache& cache, const TextBlock& block, const TextTransform& transform,
                      Colour tint) {
    TextTransform place = transform;
    // Unscaled text lands on whole pixels, where its glyphs are sharpest.
    if (place.axisX == glm::vec2{1, 0} && place.axisY == glm::vec2{0, 1}) {
        place.origin = {Snap(place.origin.x), Snap(place.origin.y)};
    }
    auto map = [&](float x, float y) { return place.origin + place.axisX * x + place.axisY * y; };
    // Each pass covers the whole block, outlines before fills, so that no letter's outline covers
    // its neighbour's fill. The glyphs are asked for at the block's own pixel size, because the
    // pen positions were measured at it.
    auto emitPass = [&](int outline) {
        for (const LaidGlyph& laid : block.glyphs) {
            const CachedGlyph& glyph = cache.Get(laid.face, block.pixelSize, outline, laid.codepoint);
            if (glyph.size.x == 0 || glyph.size.y == 0) continue;
            Colour colour = outline ? block.outlineColour : laid.colour;
            // A see-through letter gets an equally faded outline: a letter alpha of 128 turns an
            // outline alpha of 255 into 128.
            if (outline) colour.a = static_cast<std::uint8_t>(colour.a * laid.colour.a / 255);
            colour = colour.Times(tint);
            const float x0 = laid.pen.x + static_cast<float>(glyph.offset.x);
            const float y0 = laid.pen.y + static_cast<float>(glyph.offset.y);
            const float x1 = x0 + static_cast<float>(glyph.size.x);
            const float y1 = y0 + static_cast<float>(glyph.size.y);
            auto corner = [&](float x, float y, float u, float v) {
                glm::vec2 p = map(x, y);
                return Vertex{p.x, p.y, colour.r, colour.g, colour.b, colour.a, u, v};
            };
            list.PushQuad(glyph.texture, corner(x0, y0, glyph.uv0.x, glyph.uv0.y),
                          corner(x1, y0, glyph.uv1.x, glyph.uv0.y), corner(x1, y1, glyph.uv1.x, glyph.uv1.y),
                          corner(x0, y1, glyph.uv0.x, glyph.uv1.y));
        }
    };
    if (block.outline > 0) emitPass(block.outline);
    emitPass(0);
}

}  // namespace tartlet
