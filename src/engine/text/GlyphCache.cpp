/*
 * Finds or makes the bitmap of a character and decides where on the shared pages it lives. Get
 * looks in the strike for its face, size and outline; on a miss Add rasterises, Allocate finds a
 * spot on a page, and the pixels are uploaded. The frame counter ties this together: Get stamps
 * the strike with it, and Allocate and EndFrame drop strikes by that stamp. A page is wiped only
 * when the last strike on it goes, so single glyphs are not freed on their own.
 */
#include "engine/text/GlyphCache.h"

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>

namespace tartlet {
namespace {

// Clear texels around each glyph, so linear filtering never picks up a neighbour.
constexpr int kPadding = 1;
// Past this many pages, sizes not drawn this frame make room before another page is made.
constexpr int kPagesBeforeEviction = 6;

}  // namespace

GlyphCache::GlyphCache(FontLibrary& fonts, Renderer* renderer) : fonts_(fonts), renderer_(renderer) {}

GlyphCache::~GlyphCache() {
    if (!renderer_) return;
    for (const Page& page : pages_) renderer_->DestroyTexture(page.texture);
}

// The reference returned stays valid through the current frame, since map nodes do not move and a
// strike used this frame is not dropped.
const CachedGlyph& GlyphCache::Get(int face, int pixelSize, int outline, char32_t codepoint) {
    const StrikeKey key{face, pixelSize, outline};
    Strike& strike = strikes_[key];
    // Stamped before Add runs: a new strike starts at 0, and Allocate may drop strikes with an
    // older stamp than this frame, which would free the one `strike` refers to.
    strike.lastUsed = frame_;
    auto found = strike.glyphs.find(codepoint);
    if (found != strike.glyphs.end()) return found->second;
    // Adding may evict other sizes, never this one (it is used this frame), so `strike` stays valid.
    CachedGlyph glyph = Add(strike, key, codepoint);
    return strike.glyphs.emplace(codepoint, glyph).first->second;
}

CachedGlyph GlyphCache::Add(Strike& strike, const StrikeKey& key, char32_t codepoint) {
    const auto [face, pixelSize, outline] = key;
    GlyphBitmap bitmap = fonts_.Rasterise(face, pixelSize, outline, codepoint);
    ++rasterised_;
    CachedGlyph glyph;
    glyph.offset = {bitmap.left, bitmap.top};
    glyph.size = {bitmap.width, bitmap.height};
    if (bitmap.coverage.empty()) return glyph;

    const int boxW = bitmap.width + 2 * kPadding;
    const int boxH = bitmap.height + 2 * kPadding;
    const auto [pageIndex, x, y] = Allocate(boxW, boxH);
    Page& page = pages_[static_cast<std::size_t>(pageIndex)];
    // A strike counts once per page however many glyphs it has there, because Drop takes one off
    // for each entry in `pages`.
    if (std::find(strike.pages.begin(), strike.pages.end(), pageIndex) == strike.pages.end()) {
        strike.pages.push_back(pageIndex);
        ++page.liveStrikes;
    }

    glyph.texture = page.texture;
    const float texel = 1.0f / static_cast<float>(page.size);
    // The uvs leave out the padding: a glyph 20 pixels wide in a box at x 0 of a 1024 page spans
    // 1/1024 to 21/1024.
    glyph.uv0 = {(x + kPadding) * texel, (y + kPadding) * texel};
    glyph.uv1 = {(x + kPadding + bitmap.width) * texel, (y + kPadding + bitmap.height) * texel};
    if (renderer_ && page.texture != kWhiteTexture) {
        // White pixels, the coverage in alpha; the padding is uploaded too, clearing what was there.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(boxW) * boxH * 4, 0);
        for (int row = 0; row < bitmap.height; ++row) {
            for (int column = 0; column < bitmap.width; ++column) {
                std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(row + kPadding) * boxW + column + kPadding) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = bitmap.coverage[static_cast<std::size_t>(row) * bitmap.width + column];
            }
        }
        renderer_->UpdateTexture(page.texture, x, y, boxW, boxH, rgba.data(), boxW * 4);
    }
    return glyph;
}

bool GlyphCache::TryPlace(Page& page, int w, int h, int& x, int& y) {
    // Shelves: rows as tall as their tallest glyph; a glyph goes on the first shelf it fits well.
    for (Shelf& shelf : page.shelves) {
        // A shelf 32 tall takes boxes 24 to 32 tall; shorter ones would waste too much of it and
        // go elsewhere.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= page.size) {
            x = shelf.x, y = shelf.y;
            shelf.x += w;
            return true;
        }
    }
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (top + h > page.size || w > page.size) return false;
    page.shelves.push_back({top, h, w});
    x = 0, y = top;
    return true;
}

std::tuple<int, int, int> GlyphCache::Allocate(int w, int h) {
    int x = 0, y = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (TryPlace(pages_[i], w, h, x, y)) return {static_cast<int>(i), x, y};
    }
    if (PageCount() >= kPagesBeforeEviction) {
        for (auto strike = strikes_.begin(); strike != strikes_.end();) {
            auto next = std::next(strike);
            if (strike->second.lastUsed < frame_) Drop(strike);
            strike = next;
        }
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (TryPlace(pages_[i], w, h, x, y)) return {static_cast<int>(i), x, y};
        }
        Log::Warning("glyph pages full with text drawn this frame; adding page {}", PageCount() + 1);
    }
    // The page is at least as large as the box's longer side, so placing on its empty shelves
    // cannot fail.
    const int page = NewPage(std::max(w, h));
    TryPlace(pages_[static_cast<std::size_t>(page)], w, h, x, y);
    return {page, x, y};
}

int GlyphCache::NewPage(int minimumSize) {
    Page page;
    while (page.size < minimumSize) page.size *= 2;
    if (renderer_) {
        // If no texture can be made the page keeps kWhiteTexture, which Add takes as the sign to
        // skip the upload.
        if (auto texture = renderer_->CreateTexture(page.size, page.size)) page.texture = *texture;
    }
    pages_.push_back(std::move(page));
    return PageCount() - 1;
}

void GlyphCache::Drop(std::map<StrikeKey, Strike>::iterator strike) {
    for (int index : strike->second.pages) {
        Page& page = pages_[static_cast<std::size_t>(index)];
        // Strikes hold page indices, so an unused page stays in `pages_` with its texture and only
        // forgets its shelves.
        if (--page.liveStrikes == 0) page.shelves.clear();
    }
    strikes_.erase(strike);
}

void GlyphCache::EndFrame() {
    ++frame_;
    if (frame_ < kEvictAfterFrames) return;
    for (auto strike = strikes_.begin(); strike != strikes_.end();) {
        auto next = std::next(strike);
        // A strike last used in frame 10 goes when the counter reaches 611.
        if (strike->second.lastUsed + kEvictAfterFrames < frame_) Drop(strike);
        strike = next;
    }
}

}  // namespace tartlet
