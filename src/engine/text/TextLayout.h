#pragma once
// Places text in a box: lines broken at spaces (and inside a word too long for a line),
// alignment, line spacing, an outline, colour tags, and best fit, which picks the largest size
// between a minimum and a maximum at which the whole text fits the box. With best fit the text
// is never clipped: if even the minimum is too big, it shrinks further.
//
// A text component lays out once when its text, style, box or the canvas-to-pixel scale
// changes, and emits the result every frame. Layout works in whole pixels at the size the text
// will have on screen (font size in canvas units x pixels per unit), so that the glyphs, which
// GlyphCache rasterises at exactly that size, are sharp at any window size; a transform that
// scales the result (a popping panel) scales the quads instead of asking for new sizes.
// What must fit is each line's box from the font's ascent to its descent, grown by any ink beyond
// it (accents on capitals, overhangs) and by the outline, so nothing drawn ever leaves the box.

#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace tartlet {

class FontLibrary;
class GlyphCache;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;  // canvas units
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 16, maxSize = 72;  // for best fit
    float lineSpacing = 1;             // times the font's own line distance
    float outlineWidth = 0;            // canvas units; 0 for none
    Colour outlineColour{0, 0, 0, 255};
    Colour colour;
    bool richText = true;  // <color=#rrggbb>..</color>
};

/// One glyph of a laid out text: its pen point on the baseline, in pixels from the box's top-left.
struct LaidGlyph {
    int face = 0;
    char32_t codepoint = 0;
    glm::vec2 pen{0};
    Colour colour;
};

struct TextBlock {
    std::vector<LaidGlyph> glyphs;
    int pixelSize = 0;
    int outline = 0;  // pixels
    Colour outlineColour;
    float fontSize = 0;  // canvas units; the chosen one under best fit
    glm::vec2 box{0};    // pixels
    // The lines' boxes (font ascent to descent, pen start to end) grown to take in any ink
    // beyond them and the outline; pixels from the box's top-left. Alignment places this.
    glm::vec2 boundsMin{0};
    glm::vec2 boundsMax{0};
    int lineCount = 0;
    bool fits = true;      // within the box (always, under best fit, unless the box is tiny)
    bool cutWord = false;  // a word too wide for a line was cut between characters

    glm::vec2 Size() const { return boundsMax - boundsMin; }
};

/// Where a block goes in window pixels: p = origin + axisX * x + axisY * y for a block pixel (x, y).
struct TextTransform {
    glm::vec2 origin{0};
    glm::vec2 axisX{1, 0};
    glm::vec2 axisY{0, 1};

    static TextTransform At(glm::vec2 origin, float scale = 1) { return {origin, {scale, 0}, {0, scale}}; }
};

class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    /// `box` in canvas units; a side of 0 is unbounded (no wrapping, aligned around 0).
    TextBlock Layout(std::string_view text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit);
    /// The size the text wants, in canvas units, wrapped at `maxWidth` (0 for none), at the style's size.
    glm::vec2 PreferredSize(std::string_view text, const TextStyle& style, float maxWidth, float pixelsPerUnit);

    /// Outlines first, then the fills over them; `tint` multiplies every colour (fading).
    static void Emit(DrawList& list, GlyphCache& cache, const TextBlock& block, const TextTransform& transform,
                     Colour tint = {});

private:
    struct Char;

    std::vector<Char> Prepare(std::string_view text, const TextStyle& style);
    TextBlock Place(const std::vector<Char>& chars, const TextStyle& style, glm::vec2 boxPixels, int pixelSize,
                    int outline);

    FontLibrary& fonts_;
};

}  // namespace tartlet
