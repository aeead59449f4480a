// tartlet-bake-atlas: packs the sprite images that the build rendered from assets/art into atlas pages
// and writes the index that engine/render/Atlas reads.
//
// The build hands over a list file, one sprite a line: its name (the path below assets/art without the
// extension), a tab, and the PNG rendered from it. Nine-slice borders and pivots come from an optional
// sprites.yaml in the sprite's source folder:
//
//   button_green: {border: [80, 80, 78, 92], pivot: [0.5, 0.45]}
//
// Every sprite gets kPadding pixels of its own edge copied around it, so linear filtering at a rectangle's
// rim never reads a neighbour. Pages are at most kMaxPage square, and the last one only as large as it
// must be. Packing is deterministic, so the same inputs give the same pages.

#include "engine/render/Atlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;
using tartlet::AtlasPage;
using tartlet::SpriteInfo;

namespace {

constexpr int kMaxPage = 2048;
constexpr int kMinPage = 256;
constexpr int kPageStep = 16;  // page heights are rounded up to this
constexpr int kPadding = 2;    // pixels of extruded edge on each side of a sprite

struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Sprite {
    SpriteInfo info;
    SurfacePtr pixels{nullptr, SDL_FreeSurface};
};

/// Bottom-left skyline packing: the top edge of what is placed, as segments from left to right.
class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height) { line_.push_back({0, 0, width}); }

    std::optional<SDL_Point> Insert(int w, int h) {
        size_t best = line_.size();
        int bestTop = 0, bestX = 0;
        for (size_t i = 0; i < line_.size(); ++i) {
            std::optional<int> top = TopAt(i, w);
            if (!top || *top + h > height_) continue;
            if (best == line_.size() || *top < bestTop || (*top == bestTop && line_[i].x < bestX))
                best = i, bestTop = *top, bestX = line_[i].x;
        }
        if (best == line_.size()) return std::nullopt;
        Raise(best, w, bestTop + h);
        return SDL_Point{bestX, bestTop};
    }

private:
    struct Segment {
        int x, y, w;
    };

    /// The lowest y at which a box w wide fits when its left edge is at segment i.
    std::optional<int> TopAt(size_t i, int w) const {
        if (line_[i].x + w > width_) return std::nullopt;
        int top = 0;
        for (size_t j = i, covered = 0; covered < static_cast<size_t>(w); ++j) {
            top = std::max(top, line_[j].y);
            covered += static_cast<size_t>(line_[j].w);
        }
        return top;
    }

    void Raise(size_t i, int w, int y) {
        const int left = line_[i].x, right = left + w;
        line_.insert(line_.begin() + static_cast<std::ptrdiff_t>(i), {left, y, w});
        for (size_t j = i + 1; j < line_.size() && line_[j].x < right;) {
            int end = line_[j].x + line_[j].w;
            if (end <= right) {
                line_.erase(line_.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                line_[j].w = end - right;
                line_[j].x = right;
                break;
            }
        }
        for (size_t j = 0; j + 1 < line_.size();) {
            if (line_[j].y == line_[j + 1].y) {
                line_[j].w += line_[j + 1].w;
                line_.erase(line_.begin() + static_cast<std::ptrdiff_t>(j + 1));
            } else {
                ++j;
            }
        }
    }

    int width_, height_;
    std::vector<Segment> line_;
};

void CheckName(const std::string& name) {
    bool blank = std::any_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (name.empty() || blank || name[0] == '#' || name[0] == '@')
        throw BakeError(fmt::format("'{}' cannot be a sprite name (no spaces, no leading # or @)", name));
}

std::vector<Sprite> ReadList(const fs::path& listFile) {
    std::ifstream in(listFile);
    if (!in) throw BakeError(fmt::format("{}: cannot open the sprite list", listFile.string()));
    std::vector<Sprite> sprites;
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) throw BakeError(fmt::format("{}: '{}' has no tab", listFile.string(), line));
        Sprite& sprite = sprites.emplace_back();
        sprite.info.name = line.substr(0, tab);
        CheckName(sprite.info.name);
        if (!seen.insert(sprite.info.name).second)
            throw BakeError(fmt::format("sprite '{}' comes from two files", sprite.info.name));
        std::string png = line.substr(tab + 1);
        SurfacePtr loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
        if (!loaded) throw BakeError(fmt::format("{}: {}", png, IMG_GetError()));
        sprite.pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!sprite.pixels) throw BakeError(fmt::format("{}: {}", png, SDL_GetError()));
        sprite.info.width = sprite.pixels->w;
        sprite.info.height = sprite.pixels->h;
    }
    return sprites;
}

template <size_t N>
std::array<double, N> ReadNumbers(const YAML::Node& node, const std::string& where, const char* what) {
    if (!node.IsSequence() || node.size() != N) throw BakeError(fmt::format("{}: {} needs {} numbers", where, what, N));
    std::array<double, N> values{};
    for (size_t i = 0; i < N; ++i) values[i] = node[i].as<double>();
    return values;
}

/// Applies one folder's sprites.yaml; every entry must name a sprite of that folder.
void ApplySidecar(const fs::path& file, const std::string& folder, std::map<std::string, Sprite*>& byName) {
    YAML::Node root = YAML::LoadFile(file.string());
    if (!root.IsMap() && !root.IsNull()) throw BakeError(fmt::format("{}: expected a map of sprites", file.string()));
    for (const auto& entry : root) {
        const std::string key = entry.first.as<std::string>();
        const std::string where = fmt::format("{}:{}", file.string(), entry.first.Mark().line + 1);
        auto found = byName.find(folder.empty() ? key : folder + "/" + key);
        if (found == byName.end()) throw BakeError(fmt::format("{}: there is no sprite '{}' here", where, key));
        SpriteInfo& info = found->second->info;
        for (const auto& field : entry.second) {
            const std::string name = field.first.as<std::string>();
            if (name == "border") {
                auto b = ReadNumbers<4>(field.second, where, "border");
                if (std::any_of(b.begin(), b.end(), [](double v) { return v < 0; }))
                    throw BakeError(fmt::format("{}: a border cannot be negative", where));
                info.borderLeft = static_cast<int>(b[0]), info.borderRight = static_cast<int>(b[1]);
                info.borderTop = static_cast<int>(b[2]), info.borderBottom = static_cast<int>(b[3]);
                if (info.borderLeft + info.borderRight > info.width || info.borderTop + info.borderBottom > info.height)
                    throw BakeError(fmt::format("{}: the borders of '{}' are wider than its {}x{} pixels", where, key,
                                                info.width, info.height));
            } else if (name == "pivot") {
                auto p = ReadNumbers<2>(field.second, where, "pivot");
                info.pivotX = static_cast<float>(p[0]), info.pivotY = static_cast<float>(p[1]);
            } else {
                throw BakeError(fmt::format("{}: unknown field '{}' (border, pivot)", where, name));
            }
        }
    }
}

void ApplySidecars(const fs::path& source, std::vector<Sprite>& sprites) {
    std::map<std::string, Sprite*> byName;
    std::set<std::string> folders;
    for (Sprite& sprite : sprites) {
        byName[sprite.info.name] = &sprite;
        size_t slash = sprite.info.name.rfind('/');
        folders.insert(slash == std::string::npos ? std::string() : sprite.info.name.substr(0, slash));
    }
    for (const std::string& folder : folders) {
        fs::path file = source / folder / "sprites.yaml";
        if (!fs::exists(file)) continue;
        try {
            ApplySidecar(file, folder, byName);
        } catch (const YAML::Exception& e) {
            throw BakeError(fmt::format("{}:{}: {}", file.string(), e.mark.line + 1, e.msg));
        }
    }
}

/// Places what fits on one page of the given size; returns the sprites left over.
std::vector<Sprite*> PackPage(const std::vector<Sprite*>& todo, int page, int width, int height) {
    Skyline skyline(width, height);
    std::vector<Sprite*> left;
    for (Sprite* sprite : todo) {
        auto at = skyline.Insert(sprite->info.width + 2 * kPadding, sprite->info.height + 2 * kPadding);
        if (!at) {
            left.push_back(sprite);
            continue;
        }
        sprite->info.page = page;
        sprite->info.x = at->x + kPadding;
        sprite->info.y = at->y + kPadding;
    }
    return left;
}

/// The height a page needs for what was placed on it, rounded up to kPageStep.
int UsedHeight(const std::vector<Sprite*>& placed) {
    int bottom = 0;
    for (const Sprite* sprite : placed) bottom = std::max(bottom, sprite->info.y + sprite->info.height + kPadding);
    return (bottom + kPageStep - 1) / kPageStep * kPageStep;
}

/// Which sprites share pages where they can: those drawn together on one screen. A level draws its
/// board and its effects interleaved cell by cell, so the two must not alternate between pages
/// (a draw call each time); they go first. The level's backdrops, a screen each, follow: each
/// fills most of a page, and the rest fills what they leave.
int PackingGroup(const std::string& name) {
    if (name.starts_with("board/backdrops/")) return 1;
    if (name.starts_with("board/") || name.starts_with("fx/")) return 0;
    return 2;
}

/// Packs all sprites, a group after the other, by height within a group. Full pages are kMaxPage square; the last one
/// takes the width (a power of two) that holds the rest in the least area, and only the height it uses.
std::vector<AtlasPage> Pack(std::vector<Sprite>& sprites) {
    std::vector<Sprite*> todo;
    for (Sprite& sprite : sprites) {
        if (sprite.info.width + 2 * kPadding > kMaxPage || sprite.info.height + 2 * kPadding > kMaxPage)
            throw BakeError(fmt::format("sprite '{}' ({}x{}) is larger than a page", sprite.info.name,
                                        sprite.info.width, sprite.info.height));
        todo.push_back(&sprite);
    }
    std::sort(todo.begin(), todo.end(), [](const Sprite* a, const Sprite* b) {
        if (const int ga = PackingGroup(a->info.name), gb = PackingGroup(b->info.name); ga != gb) return ga < gb;
        if (a->info.height != b->info.height) return a->info.height > b->info.height;
        if (a->info.width != b->info.width) return a->info.width > b->info.width;
        return a->info.name < b->info.name;
    });
    std::vector<AtlasPage> pages;
    while (!todo.empty()) {
        const int index = static_cast<int>(pages.size());
        AtlasPage page{fmt::format("atlas-{}.png", index), 0, 0};
        for (int width = kMinPage; width <= kMaxPage; width *= 2) {
            if (!PackPage(todo, index, width, kMaxPage).empty()) continue;
            int height = std::max(UsedHeight(todo), kPageStep);
            if (page.width == 0 || width * height < page.width * page.height) page.width = width, page.height = height;
        }
        if (page.width != 0) {
            PackPage(todo, index, page.width, kMaxPage);  // again, as the last trial may have been another width
            todo.clear();
        } else {
            page.width = page.height = kMaxPage;
            todo = PackPage(todo, index, kMaxPage, kMaxPage);
        }
        pages.push_back(page);
    }
    return pages;
}

Uint32* PixelAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + x;
}

/// Copies the sprite onto the page and repeats its outermost pixels into the padding around it.
void Blit(const Sprite& sprite, SDL_Surface* page) {
    const SpriteInfo& s = sprite.info;
    for (int row = 0; row < s.height; ++row)
        std::memcpy(PixelAt(page, s.x, s.y + row), PixelAt(sprite.pixels.get(), 0, row), size_t(s.width) * 4);
    for (int i = 1; i <= kPadding; ++i) {
        std::memcpy(PixelAt(page, s.x, s.y - i), PixelAt(page, s.x, s.y), size_t(s.width) * 4);
        std::memcpy(PixelAt(page, s.x, s.y + s.height - 1 + i), PixelAt(page, s.x, s.y + s.height - 1),
                    size_t(s.width) * 4);
    }
    for (int row = s.y - kPadding; row < s.y + s.height + kPadding; ++row) {
        for (int i = 1; i <= kPadding; ++i) {
            *PixelAt(page, s.x - i, row) = *PixelAt(page, s.x, row);
            *PixelAt(page, s.x + s.width - 1 + i, row) = *PixelAt(page, s.x + s.width - 1, row);
        }
    }
}

void WritePages(const std::vector<AtlasPage>& pages, const std::vector<Sprite>& sprites, const fs::path& out) {
    for (size_t index = 0; index < pages.size(); ++index) {
        SurfacePtr page(
            SDL_CreateRGBSurfaceWithFormat(0, pages[index].width, pages[index].height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (!page) throw BakeError(SDL_GetError());
        SDL_memset(page->pixels, 0, size_t(page->pitch) * size_t(page->h));
        for (const Sprite& sprite : sprites)
            if (sprite.info.page == static_cast<int>(index)) Blit(sprite, page.get());
        fs::path file = out / pages[index].file, temporary = file;
        temporary += ".part";
        if (IMG_SavePNG(page.get(), temporary.c_str()) != 0)
            throw BakeError(fmt::format("{}: {}", temporary.string(), IMG_GetError()));
        fs::rename(temporary, file);
    }
    // A page left from an earlier, larger bake would only confuse whoever lists the folder.
    for (size_t stale = pages.size(); fs::exists(out / fmt::format("atlas-{}.png", stale)); ++stale)
        fs::remove(out / fmt::format("atlas-{}.png", stale));
}

void WriteIndex(const std::vector<AtlasPage>& pages, std::vector<Sprite>& sprites, const fs::path& out) {
    std::sort(sprites.begin(), sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.info.name < b.info.name; });
    fs::path file = out / "atlas.txt", temporary = file;
    temporary += ".part";
    {
        std::ofstream index(temporary, std::ios::trunc);
        index << "# Written by tartlet-bake-atlas from assets/art; do not edit.\n"
              << "# name page x y w h pivotX pivotY borderLeft borderRight borderTop borderBottom\n";
        for (size_t i = 0; i < pages.size(); ++i) index << tartlet::Atlas::FormatPage(int(i), pages[i]) << '\n';
        for (const Sprite& sprite : sprites) index << tartlet::Atlas::FormatSprite(sprite.info) << '\n';
        if (!index.flush()) throw BakeError(fmt::format("{}: cannot write", temporary.string()));
    }
    fs::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Packs the rendered sprites into atlas pages and writes their index, atlas.txt"};
    fs::path list, source, out;
    cli.add_option("--list", list, "the sprites: one 'name<TAB>file.png' a line")->required();
    cli.add_option("--source", source, "the art folder, where each folder's sprites.yaml lives")->required();
    cli.add_option("--out", out, "where atlas.txt and the atlas-N.png pages go")->required();
    CLI11_PARSE(cli, argc, argv);

    IMG_Init(IMG_INIT_PNG);
    try {
        std::vector<Sprite> sprites = ReadList(list);
        ApplySidecars(source, sprites);
        std::vector<AtlasPage> pages = Pack(sprites);
        fs::create_directories(out);
        WritePages(pages, sprites, out);
        WriteIndex(pages, sprites, out);
        fmt::print("tartlet-bake-atlas: {} sprites on {} page(s) in {}\n", sprites.size(), pages.size(), out.string());
    } catch (const std::exception& e) {
        fmt::print(stderr, "tartlet-bake-atlas: {}\n", e.what());
        IMG_Quit();
        return 1;
    }
    IMG_Quit();
    return 0;
}
