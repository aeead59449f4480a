#pragma once
// Rasterised glyphs packed into RGBA pages (white, coverage in alpha, so a vertex colour tints
// them). Entries are keyed by face, exact pixel size and outline width: text is always drawn from
// glyphs rasterised at the size it appears on screen, which keeps it sharp at any window size.
//
// TextLayout::Emit asks for each glyph it draws; the first ask rasterises it through FontLibrary
// and uploads it through the Renderer. Call EndFrame once a frame: sizes not drawn for a while
// (after a window resize, say) are dropped, and a page whose sizes are all gone is reused.
// Without a renderer the cache packs and measures the same but makes no textures, for headless runs.
// Destroy the cache before its Renderer.

#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tartlet {

class FontLibrary;
class Renderer;

struct CachedGlyph {
    TextureId texture = kWhiteTexture;
    glm::vec2 uv0{0}, uv1{0};
    glm::ivec2 offset{0};  // top-left corner from the pen point on the baseline, pixels, y down
    glm::ivec2 size{0};    // pixels; zero for blanks such as a space
};

class GlyphCache {
public:
    static constexpr int kPageSize = 1024;
    /// Sizes not drawn for this many frames are dropped.
    static constexpr std::uint64_t kEvictAfterFrames = 600;

    GlyphCache(FontLibrary& fonts, Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const CachedGlyph& Get(int face, int pixelSize, int outline, char32_t codepoint);
    void EndFrame();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int SizeCount() const { return static_cast<int>(strikes_.size()); }
    /// Glyphs rasterised so far, for tests and the debug overlay.
    int RasterisedCount() const { return rasterised_; }

private:
    using StrikeKey = std::tuple<int, int, int>;  // face, pixel size, outline

    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        TextureId texture = kWhiteTexture;
        int size = kPageSize;
        std::vector<Shelf> shelves;
        int liveStrikes = 0;
    };
    struct Strike {
        std::unordered_map<char32_t, CachedGlyph> glyphs;
        std::vector<int> pages;  // pages holding any of its glyphs
        std::uint64_t lastUsed = 0;
    };

    CachedGlyph Add(Strike& strike, const StrikeKey& key, char32_t codepoint);
    /// A spot for a w x h box: page index and corner.
    std::tuple<int, int, int> Allocate(int w, int h);
    bool TryPlace(Page& page, int w, int h, int& x, int& y);
    int NewPage(int minimumSize);
    void Drop(std::map<StrikeKey, Strike>::iterator strike);

    FontLibrary& fonts_;
    Renderer* renderer_;
    std::vector<Page> pages_;
    std::map<StrikeKey, Strike> strikes_;
    std::uint64_t frame_ = 0;
    int rasterised_ = 0;
};

}  // namespace tartlet
