/*
 * Opens font faces through SDL_ttf and answers for metrics, kerning and glyph bitmaps by face,
 * pixel size and character. Font files are read into memory once by the constructor, and sized
 * fonts are then opened from those bytes on demand and kept in a bounded cache. Callers usually
 * pick a face with FaceFor and pass its index to the other methods. Lookups change the caches and
 * take no lock, so calls on one library must not overlap across threads.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace tartlet {
namespace {

// Enough for every size on screen and a best-fit search; each costs little but a FreeType face.
constexpr std::size_t kMaxOpenFonts = 48;
// The size at which faces are asked whether they have a character; any size answers the same.
constexpr int kProbeSize = 16;

struct FaceSearch {
    const char* package;
    std::vector<const char*> paths;
};

// The order here is the face order of the path lists built below, and FaceFor prefers the lower
// index. The first path of each entry also supplies the file name that FacePaths looks for.
const FaceSearch kFaceSearch[] = {
    {"fonts-comfortaa",
     {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
      "/usr/share/fonts/opentype/comfortaa/Comfortaa-Bold.otf", "/usr/share/fonts/TTF/Comfortaa-Bold.ttf",
      "/usr/local/share/fonts/Comfortaa-Bold.ttf"}},
    {"fonts-dejavu-core",
     {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf", "/usr/local/share/fonts/DejaVuSans-Bold.ttf"}},
};

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read font {}", path));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One open font with the glyph metrics already asked of it. The metrics go when the font is
// closed, and are measured again if it is reopened.
struct SizedFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
    std::unordered_map<char32_t, GlyphMetrics> glyphs;
};

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool Empty() const { return x1 < x0; }
};

/// The glyph surface's coverage inside the box of its visible pixels.
GlyphBitmap Crop(SDL_Surface* rendered) {
    GlyphBitmap bitmap;
    if (!rendered) return bitmap;
    // In this format alpha is the top byte of each 32-bit pixel, which is what alphaAt shifts
    // down.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return bitmap;
    auto alphaAt = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // Starts inside out, so the first visible pixel sets all four sides. If none is found, as for
    // a space, x1 stays -1 and the bitmap stays empty.
    Box box{surface->w, surface->h, -1, -1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    }
    if (!box.Empty()) {
        // Both edges are inclusive: columns 3 to 7 are 5 wide.
        bitmap.width = box.x1 - box.x0 + 1;
        bitmap.height = box.y1 - box.y0 + 1;
        bitmap.left = box.x0;  // in the surface for now; the caller moves it to the pen
        bitmap.top = box.y0;
        bitmap.coverage.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
        for (int y = box.y0; y <= box.y1; ++y) {
            for (int x = box.x0; x <= box.x1; ++x) bitmap.coverage.push_back(alphaAt(x, y));
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace

struct FontLibrary::Fonts {
    std::vector<std::string> paths;
    // Growing the outer vector moves the inner ones without moving their bytes, so fonts opened
    // earlier keep valid pointers.
    std::vector<std::vector<char>> files;  // fonts are opened from these, so they live as long
    std::vector<TTF_Font*> probes;
    std::unordered_map<char32_t, int> faceFor;
    std::map<std::tuple<int, int, int>, SizedFont> open;  // (face, pixel size, outline)
    std::uint64_t clock = 0;

    // The fonts are closed while SDL_ttf is still running and before the members are destroyed,
    // since they read from files until then.
    ~Fonts() {
        for (auto& entry : open) TTF_CloseFont(entry.second.font);
        for (TTF_Font* probe : probes) TTF_CloseFont(probe);
        TTF_Quit();
    }

    TTF_Font* OpenFace(int face, int pixelSize) const {
        const auto& file = files.at(static_cast<std::size_t>(face));
        SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        // The 1 hands the stream to SDL_ttf, which closes it with the font. The bytes behind it
        // stay ours.
        TTF_Font* font = TTF_OpenFontRW(memory, 1, pixelSize);
        if (!font) {
            throw std::runtime_error(
                fmt::format("cannot open font {}: {}", paths[static_cast<std::size_t>(face)], TTF_GetError()));
        }
        return font;
    }

    // The returned reference holds until a later Get with another key closes this entry to make
    // room, so don't keep it across such calls.
    SizedFont& Get(int face, int pixelSize, int outline) {
        ++clock;
        // Clamped before the lookup, so sizes 0 and 1 share one entry.
        auto key = std::make_tuple(face, std::max(pixelSize, 1), std::max(outline, 0));
        auto found = open.find(key);
        if (found == open.end()) {
            CloseLeastRecentlyUsed();
            TTF_Font* font = OpenFace(face, std::get<1>(key));
            // The outline is a setting of the open font, so each outline width has an entry of its
            // own and a plain font is not altered.
            TTF_SetFontOutline(font, std::get<2>(key));
            found = open.emplace(key, SizedFont{font, 0, {}}).first;
        }
        found->second.lastUse = clock;
        return found->second;
    }

    void CloseLeastRecentlyUsed() {
        // Runs before an insert: at 48 entries one is closed, and the new one brings the count
        // back to 48. The probe fonts are not counted.
        if (open.size() < kMaxOpenFonts) return;
        auto oldest = std::min_element(open.begin(), open.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        open.erase(oldest);
    }
};

std::vector<std::string> FontLibrary::SystemFacePaths() {
    std::vector<std::string> found;
    for (const FaceSearch& search : kFaceSearch) {
        auto path = std::find_if(search.paths.begin(), search.paths.end(),
                                 [](const char* candidate) { return std::filesystem::exists(candidate); });
        // Every face must be found; the first one missing throws with the package to install.
        if (path == search.paths.end()) {
            throw std::runtime_error(fmt::format("font missing: install the package {} (looked for {})", search.package,
                                                 search.paths.front()));
        }
        found.emplace_back(*path);
    }
    return found;
}

std::vector<std::string> FontLibrary::FacePaths(const std::string& folder) {
    std::vector<std::string> shipped;
    for (const FaceSearch& search : kFaceSearch) {
        std::filesystem::path face =
            std::filesystem::path(folder) / std::filesystem::path(search.paths.front()).filename();
        std::error_code error;
        // All or nothing: if one face is missing from the folder, the whole list comes from the
        // system, so shipped and system faces are not mixed. The error_code keeps an unreadable
        // folder from throwing.
        if (!std::filesystem::is_regular_file(face, error)) return SystemFacePaths();
        shipped.push_back(face.string());
    }
    return shipped;
}

FontLibrary::FontLibrary() : FontLibrary(SystemFacePaths()) {}

FontLibrary::FontLibrary(std::vector<std::string> facePaths) {
    if (facePaths.empty()) throw std::runtime_error("a font library needs at least one face");
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot start the font renderer: {}", TTF_GetError()));
    // Made only after TTF_Init has succeeded, because its destructor calls TTF_Quit. If a face
    // fails to load below, that destructor closes those already opened.
    fonts_ = std::make_unique<Fonts>();
    fonts_->paths = std::move(facePaths);
    for (std::size_t face = 0; face < fonts_->paths.size(); ++face) {
        fonts_->files.push_back(ReadFile(fonts_->paths[face]));
        // OpenFace reads files at this index, so the bytes must be pushed first.
        fonts_->probes.push_back(fonts_->OpenFace(static_cast<int>(face), kProbeSize));
    }
}

FontLibrary::~FontLibrary() = default;

int FontLibrary::FaceCount() const {
    return static_cast<int>(fonts_->paths.size());
}

const std::string& FontLibrary::FacePath(int face) const {
    return fonts_->paths.at(static_cast<std::size_t>(face));
}

// The first face that has the character wins, and the answer is remembered. When none has it, face
// 0 is chosen, so callers always get a usable index.
int FontLibrary::FaceFor(char32_t codepoint) {
    auto found = fonts_->faceFor.find(codepoint);
    if (found != fonts_->faceFor.end()) return found->second;
    int chosen = 0;
    for (std::size_t face = 0; face < fonts_->probes.size(); ++face) {
        if (TTF_GlyphIsProvided32(fonts_->probes[face], codepoint)) {
            chosen = static_cast<int>(face);
            break;
        }
    }
    fonts_->faceFor.emplace(codepoint, chosen);
    return chosen;
}

FaceMetrics FontLibrary::Metrics(int face, int pixelSize) {
    TTF_Font* font = fonts_->Get(face, pixelSize, 0).font;
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

GlyphMetrics FontLibrary::Glyph(int face, int pixelSize, char32_t codepoint) {
    SizedFont& sized = fonts_->Get(face, pixelSize, 0);
    auto found = sized.glyphs.find(codepoint);
    if (found != sized.glyphs.end()) return found->second;
    GlyphMetrics metrics;
    TTF_GlyphMetrics32(sized.font, codepoint, &metrics.minX, &metrics.maxX, &metrics.minY, &metrics.maxY,
                       &metrics.advance);
    sized.glyphs.emplace(codepoint, metrics);
    return metrics;
}

int FontLibrary::Kerning(int face, int pixelSize, char32_t left, char32_t right) {
    return TTF_GetFontKerningSizeGlyphs32(fonts_->Get(face, pixelSize, 0).font, left, right);
}

GlyphBitmap FontLibrary::Rasterise(int face, int pixelSize, int outline, char32_t codepoint) {
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    // The glyph is rendered into a cell with the pen at x = max(0, -minX) and the baseline at
    // y = max(ascent, maxY); the crop's corner is then placed relative to that point.
    TTF_Font* fill = fonts_->Get(face, pixelSize, 0).font;
    // Glyph asks for the same key as the fill font just fetched, so it finds that entry and cannot
    // close the font still in use here.
    const GlyphMetrics metrics = Glyph(face, pixelSize, codepoint);
    GlyphBitmap bitmap = Crop(TTF_RenderGlyph32_Blended(fill, codepoint, kWhite));
    // With minX = -2 the pen sits at x = 2, so a crop starting at 0 ends up at left = -2.
    bitmap.left -= std::max(0, -metrics.minX);
    // Top counts downwards from the baseline: an ascent of 20 and a crop starting at row 6 give
    // -14, which is 14 pixels above it.
    bitmap.top -= std::max(TTF_FontAscent(fill), metrics.maxY);
    if (outline <= 0 || bitmap.coverage.empty()) return bitmap;

    // The stroke grows the shape evenly on every side, so its box shares the fill's centre.
    TTF_Font* stroked = fonts_->Get(face, pixelSize, outline).font;
    GlyphBitmap ring = Crop(TTF_RenderGlyph32_Blended(stroked, codepoint, kWhite));
    // A fill at left 1 and 10 wide with a ring 14 wide gives 1 + floor(-2.0) = -1. For an odd
    // difference floor rounds towards the left, where integer division would round towards zero: a
    // ring 13 wide gives floor(-1.5) = -2, so also -1.
    ring.left = bitmap.left + static_cast<int>(std::floor((bitmap.width - ring.width) / 2.0));
    ring.top = bitmap.top + static_cast<int>(std::floor((bitmap.height - ring.height) / 2.0));
    return ring;
}

}  // namespace tartlet
