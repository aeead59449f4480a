#pragma once
// The game's fonts and everything measured from them. There is one typeface with a fallback:
// Comfortaa Bold, then DejaVu Sans Bold for the characters Comfortaa lacks; each character is
// drawn from the first face that has it. Faces are read from the system's font folders (the
// packages fonts-comfortaa and fonts-dejavu-core, which also carry the licences), or from a folder
// of the game's own when it ships them (an installed game, whose fonts folder holds the licences).
//
// TextLayout asks for metrics at exact pixel sizes; GlyphCache asks for glyph bitmaps. Fonts are
// opened from memory at each size on first use and the least recently used are closed again, so
// best fit, which tries many sizes, costs no file reads. Works without a window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tartlet {

/// Per face and pixel size, in pixels, y up from the baseline.
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;   // negative: below the baseline
    int lineSkip = 0;  // baseline to baseline
};

/// Per character, in pixels: pen advance and the ink's box around the pen point on the baseline.
struct GlyphMetrics {
    int advance = 0;
    int minX = 0, maxX = 0;
    int minY = 0, maxY = 0;  // y up
};

/// A glyph's coverage, 8 bits a pixel. (left, top) is its top-left corner relative to the pen
/// point on the baseline, y down, so it is drawn at pen + (left, top).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontLibrary {
public:
    /// The system fonts; throws std::runtime_error naming the package when a face is missing.
    FontLibrary();
    /// The faces in `folder`, by the system files' names, when it holds every one; else the system's.
    static std::vector<std::string> FacePaths(const std::string& folder);
    /// Faces in fallback order.
    explicit FontLibrary(std::vector<std::string> facePaths);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    int FaceCount() const;
    const std::string& FacePath(int face) const;
    /// The first face that has the character; face 0 (which draws its missing-glyph box) when none has.
    int FaceFor(char32_t codepoint);

    FaceMetrics Metrics(int face, int pixelSize);
    GlyphMetrics Glyph(int face, int pixelSize, char32_t codepoint);
    /// Extra advance between two characters of one face.
    int Kerning(int face, int pixelSize, char32_t left, char32_t right);
    /// The glyph, or its outline `outline` pixels wide (stroked around the shape, centred on the fill's box).
    GlyphBitmap Rasterise(int face, int pixelSize, int outline, char32_t codepoint);

    /// Where the system keeps the two faces, tried in order.
    static std::vector<std::string> SystemFacePaths();

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace tartlet
