#pragma once
// The GPU side of drawing. The app builds one DrawList a frame and hands it to Submit, which clears
// the frame and draws each command as one batched geometry call over its texture; Present shows
// the frame. Textures (atlas pages, glyph pages) live in a table indexed by TextureId, slot 0
// being a 1x1 white texture for untextured shapes. All textures filter linearly.
//
// Two ways to render: into the window at its drawable size (high-DPI pixels), or, with a fixed
// target size, into an offscreen texture of exactly that size, which Present scales into the
// window. The test driver uses the second under the offscreen video driver, so its screenshots
// are the same size on every machine. Screenshot and ReadPixels read the frame drawn by the last
// Submit, so call them before Present.

#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class DecodedImage;
class Window;

struct RendererOptions {
    glm::ivec2 targetSize{0};  // pixels; zero renders straight into the window
    bool vsync = true;
};

/// What the last Submit cost, for the benchmark and the debug overlay.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// A frame's pixels, RGBA rows from the top.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Colour At(int x, int y) const;
};

class Renderer {
public:
    /// Needs a window that is not headless, and that outlives the renderer (as textures made here
    /// must not outlive it: destroy a GlyphCache first). Throws std::runtime_error when no renderer can be made.
    explicit Renderer(Window& window, const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// A PNG as a texture; logs an error and returns nothing when it cannot be read.
    std::optional<TextureId> LoadTexture(const std::string& pngPath);
    /// A texture of a picture decoded on any thread; `name` is for the log when it fails.
    std::optional<TextureId> CreateTexture(const DecodedImage& image, const std::string& name);
    /// A blank (transparent) RGBA texture to fill with UpdateTexture.
    std::optional<TextureId> CreateTexture(int width, int height);
    /// Replaces a rectangle of a texture with RGBA pixels; `pitch` is bytes per source row.
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba, int pitch);
    void DestroyTexture(TextureId texture);
    glm::ivec2 TextureSize(TextureId texture) const;
    int TextureCount() const;

    /// Clears the frame to `background` and draws the list.
    void Submit(const DrawList& list, Colour background);
    void Present();

    /// The size of the frame in pixels (the target size, or the window's drawable size).
    glm::ivec2 OutputSize() const;
    /// A fixed-size frame takes the shape of the window: its sides swap when it is upright and
    /// the window is not, or the reverse. Nothing for a renderer that draws into the window.
    void FitTarget(bool landscape);
    const FrameStats& LastFrame() const { return stats_; }
    /// The backend's name ("opengl", "software", ...), for the log.
    std::string BackendName() const;
    /// The graphics device as the driver names it: its vendor ("Mesa") and its name ("llvmpipe
    /// (LLVM 15.0.6, 256 bits)"). A backend that is not OpenGL reports "SDL" and its own name.
    std::string DeviceVendor() const;
    std::string DeviceName() const;

    FramePixels ReadPixels() const;
    /// Saves the current frame as a PNG, making the folders on the way. Logs and returns false on failure.
    bool Screenshot(const std::string& path) const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
    FrameStats stats_;
};

}  // namespace tartlet
