/*
 * Draws frames and manages textures through SDL's 2D renderer. Everything SDL-side sits in one
 * Backend, and callers hold plain ids that index its texture table. A frame runs through Submit,
 * then perhaps ReadPixels or Screenshot, then Present. With a fixed-size target, that texture
 * stays SDL's current render target between calls, and Present leaves it just long enough to copy
 * it to the window; OutputSize, FitTarget and ReadPixels rely on this.
 */
#include "engine/render/Renderer.h"

#include "engine/Log.h"
#include "engine/render/DecodedImage.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <stdexcept>

namespace tartlet {

// DrawList vertices go to SDL unconverted, and its indices are read as ints.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// Equal sizes alone would not catch two fields that had changed places, so the offsets are checked
// too.
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(std::uint32_t) == sizeof(int));

namespace {

// Bytes in memory are R, G, B, A on every platform; glyph pages and screenshots use this order.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

/// Mesa's GL libraries and drivers leak their state when unloaded, which the leak checker then
/// reports against the game. What SDL loaded for drawing stays loaded until exit instead; this
/// loads nothing new.
void PinGraphicsLibraries() {
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* names) {
            // The main program is listed with an empty name, which matches none of the patterns
            // below. Returning 0 keeps the walk going.
            if (info->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded) {
        if (name.find("libEGL") != std::string::npos || name.find("libGL") != std::string::npos ||
            name.find("_dri.so") != std::string::npos) {
            // RTLD_NOLOAD finds a library only if it is already in the process, and RTLD_NODELETE
            // marks it to stay when SDL closes its own handle. The mark holds without keeping the
            // returned handle.
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Owns the SDL renderer and its textures but only borrows the window. The unique_ptr to it is set
// before the constructor's body runs, so a throw part-way through that body still releases what
// had been stored here.
struct Renderer::Backend {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;       // set when rendering at a fixed size
    std::vector<SDL_Texture*> textures;  // indexed by TextureId; null marks a free slot

    // Textures go before the renderer, because SDL_DestroyRenderer frees those that still belong
    // to it, and destroying one afterwards would touch freed memory.
    ~Backend() {
        for (SDL_Texture* texture : textures) {
            if (texture) SDL_DestroyTexture(texture);
        }
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // Takes ownership of the texture and puts it in the first free slot, so a destroyed texture's
    // id can come back for a new one. The search starts at 1 because slot 0 is the white texture.
    // With slots {white, used, free, used} the result is 2; with no gap it would be 4, the new end
    // of the table.
    TextureId Add(SDL_Texture* texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (std::size_t i = 1; i < textures.size(); ++i) {
            if (!textures[i]) {
                textures[i] = texture;
                return static_cast<TextureId>(i);
            }
        }
        textures.push_back(texture);
        return static_cast<TextureId>(textures.size() - 1);
    }

    // Null covers both an id past the end and a slot freed by DestroyTexture, so callers need one
    // test.
    SDL_Texture* Get(TextureId id) const { return id < textures.size() ? textures[id] : nullptr; }
};

Renderer::Renderer(Window& window, const RendererOptions& options) : backend_(std::make_unique<Backend>()) {
    backend_->window = static_cast<SDL_Window*>(window.NativeHandle());
    if (!backend_->window) throw std::runtime_error("the renderer needs a window, and this one is headless");

    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    backend_->renderer = SDL_CreateRenderer(backend_->window, -1, flags);
    if (!backend_->renderer) {
        Log::Warning("no accelerated renderer ({}); drawing in software, which is slow", SDL_GetError());
        // The fallback does not pass options.vsync on.
        backend_->renderer = SDL_CreateRenderer(backend_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!backend_->renderer) throw std::runtime_error(fmt::format("cannot create a renderer: {}", SDL_GetError()));
    // Runs once the renderer exists, since the driver libraries are loaded while it is being made.
    PinGraphicsLibraries();

    // Both sides must be positive; a size such as 1080x0 draws straight into the window.
    if (options.targetSize.x > 0 && options.targetSize.y > 0) {
        backend_->target = SDL_CreateTexture(backend_->renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET,
                                             options.targetSize.x, options.targetSize.y);
        // The target stays selected from here on, so Submit and ReadPixels work on it without
        // selecting it themselves.
        if (!backend_->target || SDL_SetRenderTarget(backend_->renderer, backend_->target) != 0) {
            throw std::runtime_error(
                fmt::format("cannot render at {}x{}: {}", options.targetSize.x, options.targetSize.y, SDL_GetError()));
        }
    }

    SDL_Texture* white = SDL_CreateTexture(backend_->renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    if (!white || SDL_UpdateTexture(white, nullptr, whitePixel, 4) != 0) {
        throw std::runtime_error(fmt::format("cannot create the white texture: {}", SDL_GetError()));
    }
    // The table gets its first element here, before Add can run, so that white lands at index 0.
    backend_->textures.push_back(nullptr);
    backend_->textures[kWhiteTexture] = white;
    SDL_SetTextureScaleMode(white, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);

    glm::ivec2 size = OutputSize();
    Log::Info("renderer {} at {}x{}", BackendName(), size.x, size.y);
}

Renderer::~Renderer() = default;

std::optional<TextureId> Renderer::LoadTexture(const std::string& pngPath) {
    SDL_Texture* texture = IMG_LoadTexture(backend_->renderer, pngPath.c_str());
    if (!texture) {
        Log::Error("cannot load texture {}: {}", pngPath, IMG_GetError());
        return std::nullopt;
    }
    return backend_->Add(texture);
}

std::optional<TextureId> Renderer::CreateTexture(const DecodedImage& image, const std::string& name) {
    if (image.empty()) {
        Log::Error("cannot load texture {}: {}", name, image.error());
        return std::nullopt;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(backend_->renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture || SDL_UpdateTexture(texture, nullptr, image.pixels(), image.pitch()) != 0) {
        Log::Error("cannot load texture {}: {}", name, SDL_GetError());
        if (texture) SDL_DestroyTexture(texture);
        return std::nullopt;
    }
    return backend_->Add(texture);
}

std::optional<TextureId> Renderer::CreateTexture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(backend_->renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return std::nullopt;
    }
    // A new static texture has undefined contents, so zeros are uploaded to make it transparent. A
    // 256x256 texture takes 262144 bytes.
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    return backend_->Add(texture);
}

void Renderer::UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba,
                             int pitch) {
    SDL_Texture* sdlTexture = backend_->Get(texture);
    if (!sdlTexture) {
        Log::Fault(fmt::format("update of unknown texture {}", texture));
        return;
    }
    // The rectangle is in texture pixels, while rgba points at the first source pixel to copy. A
    // pitch above width * 4 lets the source be part of a wider image.
    SDL_Rect area{x, y, width, height};
    if (SDL_UpdateTexture(sdlTexture, &area, rgba, pitch) != 0) {
        Log::Error("cannot update texture {}: {}", texture, SDL_GetError());
    }
}

void Renderer::DestroyTexture(TextureId texture) {
    // Unknown and already freed ids are ignored, so destroying twice does nothing unless Add has
    // reused the slot in between.
    if (texture == kWhiteTexture || !backend_->Get(texture)) return;
    SDL_DestroyTexture(backend_->textures[texture]);
    backend_->textures[texture] = nullptr;
}

glm::ivec2 Renderer::TextureSize(TextureId texture) const {
    glm::ivec2 size{0};
    if (SDL_Texture* sdlTexture = backend_->Get(texture)) {
        SDL_QueryTexture(sdlTexture, nullptr, nullptr, &size.x, &size.y);
    }
    return size;
}

// Counts the white texture but not free slots or the fixed-size target, which is outside the
// table. A new renderer therefore reports 1.
int Renderer::TextureCount() const {
    int count = 0;
    for (SDL_Texture* texture : backend_->textures) count += texture ? 1 : 0;
    return count;
}

void Renderer::Submit(const DrawList& list, Colour background) {
    SDL_Renderer* renderer = backend_->renderer;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);

    stats_ = {};
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const auto vertexCount = static_cast<int>(list.Vertices().size());
    const auto* indices = reinterpret_cast<const int*>(list.Indices().data());
    for (const DrawCommand& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        SDL_Texture* texture = backend_->Get(command.texture);
        // A command with an unknown texture is reported and skipped; the rest of the frame still
        // draws, and the stats leave it out.
        if (!texture) {
            Log::Fault(fmt::format("draw with unknown texture {}", command.texture));
            continue;
        }
        // The clip lasts across draws, so a command without one has to switch off what an earlier
        // command set.
        if (command.clip.enabled) {
            SDL_Rect clip{command.clip.x, command.clip.y, command.clip.w, command.clip.h};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        // The blend mode is stored on the texture, not the call. Without setting it per command,
        // an additive draw would change the next normal draw from the same page.
        SDL_SetTextureBlendMode(texture, ToSdl(command.blend));
        // Indices count from the start of the whole vertex array, so all vertices are passed and
        // only the index pointer moves. firstIndex 12 with indexCount 6 draws two triangles from
        // indices 12 to 17.
        if (SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices + command.firstIndex,
                               static_cast<int>(command.indexCount)) != 0) {
            Log::Error("draw failed: {}", SDL_GetError());
        }
        // Counted even when SDL reports a failure, so these are draws attempted.
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(command.indexCount / 3);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void Renderer::Present() {
    SDL_Renderer* renderer = backend_->renderer;
    if (!backend_->target) {
        SDL_RenderPresent(renderer);
        return;
    }
    // Letterbox the fixed-size frame into whatever the window is.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int windowW = 0, windowH = 0, targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(renderer, &windowW, &windowH);
    SDL_QueryTexture(backend_->target, nullptr, nullptr, &targetW, &targetH);
    // The smaller ratio fits the whole frame and keeps its proportions. A 1080x1920 frame in a
    // 1280x720 window gets min(1.185, 0.375) = 0.375, so it is drawn 405x720 at x = 437.5, with
    // black bars left and right.
    float scale = std::min(static_cast<float>(windowW) / targetW, static_cast<float>(windowH) / targetH);
    SDL_FRect place{(windowW - targetW * scale) / 2, (windowH - targetH * scale) / 2, targetW * scale, targetH * scale};
    SDL_RenderCopyF(renderer, backend_->target, nullptr, &place);
    SDL_RenderPresent(renderer);
    // Selected again so that the next Submit draws into the target and not into the window.
    SDL_SetRenderTarget(renderer, backend_->target);
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    if (backend_->target) {
        SDL_QueryTexture(backend_->target, nullptr, nullptr, &size.x, &size.y);
    } else {
        SDL_GetRendererOutputSize(backend_->renderer, &size.x, &size.y);
    }
    return size;
}

void Renderer::FitTarget(bool landscape) {
    if (!backend_->target) return;
    int w = 0, h = 0;
    SDL_QueryTexture(backend_->target, nullptr, nullptr, &w, &h);
    // A square or already matching frame is left alone. A 1080x1920 target with landscape true
    // goes on and becomes 1920x1080.
    if ((w > h) == landscape || w == h) return;
    SDL_Texture* turned = SDL_CreateTexture(backend_->renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, h, w);
    // The new texture must be accepted as render target before the old one is destroyed, so that a
    // failure can go back to the old frame.
    if (!turned || SDL_SetRenderTarget(backend_->renderer, turned) != 0) {
        Log::Error("cannot turn the frame to {}x{}: {}", h, w, SDL_GetError());
        if (turned) SDL_DestroyTexture(turned);
        SDL_SetRenderTarget(backend_->renderer, backend_->target);
        return;
    }
    SDL_DestroyTexture(backend_->target);
    // The drawn frame is not carried over: the new target's contents are undefined until the next
    // Submit clears it.
    backend_->target = turned;
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend_->renderer, &info);
    return info.name ? info.name : "unknown";
}

namespace {

constexpr unsigned kGlVendor = 0x1F00;  // GL_VENDOR and GL_RENDERER of the OpenGL headers
constexpr unsigned kGlRenderer = 0x1F01;

/// One of OpenGL's driver strings, read through SDL so that we link no GL library; empty when the
/// renderer is not OpenGL or has no current context.
std::string GlString(SDL_Renderer* renderer, unsigned which) {
    SDL_RendererInfo info{};
    // Matching the start of the name takes in SDL's OpenGL ES backends too, such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0) {
        return {};
    }
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(which) : nullptr;
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

}  // namespace

std::string Renderer::DeviceVendor() const {
    const std::string vendor = GlString(backend_->renderer, kGlVendor);
    return vendor.empty() ? std::string("SDL") : vendor;
}

std::string Renderer::DeviceName() const {
    const std::string name = GlString(backend_->renderer, kGlRenderer);
    return name.empty() ? BackendName() : name;
}

FramePixels Renderer::ReadPixels() const {
    FramePixels image;
    glm::ivec2 size = OutputSize();
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    // SDL reads the current render target, which is the fixed-size texture when there is one, so
    // its size agrees with OutputSize. Rows are packed, hence a pitch of width * 4.
    if (SDL_RenderReadPixels(backend_->renderer, nullptr, kPixelFormat, image.rgba.data(), size.x * 4) != 0) {
        Log::Error("cannot read the frame: {}", SDL_GetError());
        // An empty image is the failure signal that Screenshot tests for.
        image = {};
    }
    return image;
}

bool Renderer::Screenshot(const std::string& path) const {
    FramePixels image = ReadPixels();
    if (image.rgba.empty()) return false;
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error_code overload keeps a failure here from throwing; if the folder is still missing,
    // the save below fails and is logged. A bare file name has no parent to make.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    // The surface points into image.rgba without copying it, so image has to outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                              image.width * 4, kPixelFormat);
    bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot save screenshot {}: {}", path, SDL_GetError());
    // Accepts null, so a surface that could not be made needs no branch of its own.
    SDL_FreeSurface(surface);
    return saved;
}

Colour FramePixels::At(int x, int y) const {
    // Outside the frame, or in the empty image of a failed read, the answer is transparent black.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Pixel (3, 2) of a frame 100 wide starts at byte (2 * 100 + 3) * 4 = 812.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace tartlet
