// The world drawn for real, offscreen: a scrolling wall, sliced frames, a radial fill, mirrored
// icons, a mask, lines, a particle burst and the overlay, saved as build/screenshots/world.png.
#include "../EngineFixture.h"

#include "engine/overlay/Overlay.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"
#include "engine/world/SpriteRenderer.h"

#include <cstdlib>

namespace tartlet::testing {
namespace {

// The running executable's path gives the folder, so the working directory does not matter.
// /proc/self/exe is a Linux link to the binary; two parents up from build/tests/some_test is
// build. read_symlink throws if the link cannot be read.
std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

WindowOptions Offscreen() {
    // The last argument, 0, keeps a video driver already set in the environment, so a run can
    // still pick another one. The variable has to be set before the window exists, which holds
    // because this function runs to make the argument of the window's constructor.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.fitToDisplay = false;
    return options;
}

/// A developer tool on the overlay.
class Toolbar : public Component, public OverlayClient {
public:
    static void Describe(Schema<Toolbar>&) {}
    void DrawOverlay(Overlay& overlay) override {
        overlay.FrameRate(8, 8);
        overlay.BeginArea(330, 8, 200);
        overlay.BeginGroup();
        overlay.Label("Particles and lines");
        overlay.Buttons({"Slow", "Normal", "Fast"});
        overlay.EndGroup();
        overlay.EndArea();
    }
};
TARTLET_COMPONENT(Toolbar)

class WorldScreenshot : public EngineTest {
protected:
    // Each part is built after those it is handed: the renderer takes the window, the glyph cache
    // the renderer, and graphics points to all of them. EXPECT is used for the atlas because
    // ASSERT contains a return that a constructor does not allow.
    WorldScreenshot() {
        RendererOptions options;
        options.targetSize = {540, 960};
        options.vsync = false;
        renderer = std::make_unique<Renderer>(window, options);
        glyphs = std::make_unique<GlyphCache>(fonts, renderer.get());
        Atlas atlas;
        std::string error;
        EXPECT_TRUE(atlas.Load(BuildFolder() / "assets" / "art" / "atlas.txt", error)) << error;
        std::vector<TextureId> pages;
        // Textures are pushed in the order of PageFiles, so the index of a texture is the index of
        // its page. This has to come before the atlas is moved into the sprite library.
        for (const auto& page : atlas.PageFiles()) pages.push_back(renderer->LoadTexture(page.string()).value());
        sprites = std::make_unique<SpriteLibrary>(std::move(atlas), std::move(pages));
        engine_->SetService<SpriteLibrary>(sprites.get());
        graphics = std::make_unique<Graphics>(*engine_);
        graphics->sprites = sprites.get();
        graphics->fonts = &fonts;
        graphics->glyphs = glyphs.get();
        graphics->text = &layout;
        graphics->outputSize(renderer->OutputSize());
        overlay = std::make_unique<Overlay>(*engine_);
        engine_->AddSystem(graphics.get());
        engine_->AddSystem(overlay.get());
    }
    // The engine belongs to the base class and outlives the members here, so both systems are
    // taken out before their objects are destroyed.
    ~WorldScreenshot() override {
        engine_->RemoveSystem(overlay.get());
        engine_->RemoveSystem(graphics.get());
    }

    // The order of these members matters: layout is built from fonts, so fonts stands above it,
    // and destruction runs from the bottom up, so graphics and the overlay go before the sprites,
    // glyphs and renderer they point to.
    Window window{Offscreen()};
    std::unique_ptr<Renderer> renderer;
    FontLibrary fonts;
    std::unique_ptr<GlyphCache> glyphs;
    TextLayout layout{fonts};
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Overlay> overlay;
};

TEST_F(WorldScreenshot, SpritesParticlesAndLines) {
    // The camera shows 19.2 units on 960 pixels, so one unit is 50 pixels and world (0, 0) is
    // pixel (270, 480). The wall's 10.8 x 19.2 units fill the 540 x 960 frame exactly. The pixel
    // checks at the end depend on the places of Play and Peephole.
    LoadScene("World", R"(objects:
  - {name: Camera, Camera: {orthographicSize: 9.6, background: "#2b2233"}}
  - {name: Toolbar, Toolbar: {}}
  - {name: Wall, SpriteRenderer: {sprite: bg/wall_tile, drawMode: Tiled, size: [10.8, 19.2], sortingLayer: Background}}
  - {name: Window, at: [0, 5.6], SpriteRenderer: {sprite: bg/window}}
  - {name: Shelf, at: [0, 3.9], SpriteRenderer: {sprite: bg/shelf, drawMode: Sliced, size: [8, 0.56]}}
  - {name: Card, at: [0, -0.6], SpriteRenderer: {sprite: kit/popup_frame, drawMode: Sliced, size: [8, 5.4]}}
  - {name: Play, at: [0, -2.2], SpriteRenderer: {sprite: kit/button_green, drawMode: Sliced, size: [3.6, 1.5], sortingOrder: 1}}
  - {name: Timer, at: [-2.4, 0.4], scale: [1.6, 1.6, 1], SpriteRenderer: {sprite: kit/star, fill: Radial, fillOrigin: Top, fillAmount: 0.7, sortingOrder: 1}}
  - {name: Heart, at: [0, 0.4], SpriteRenderer: {sprite: kit/icon_heart, sortingOrder: 1}}
  - {name: Mirrored, at: [2.4, 0.4], SpriteRenderer: {sprite: kit/icon_heart, flipX: true, flipY: true, colour: "#b0d0ff", sortingOrder: 1}}
  - name: Peephole
    at: [-3, -6]
    rotation: [0, 0, 0]
    SpriteMask: {size: [3, 2.4]}
    children:
      - {name: Gingham, rotation: [0, 0, 20], SpriteRenderer: {sprite: bg/gingham_tile, drawMode: Tiled, size: [6, 6]}}
  - {name: Zigzag, at: [0, -8.4], LineRenderer: {points: [[-4.4, 0], [-2.6, 0.9], [-0.8, -0.5], [1, 0.8], [2.8, -0.4], [4.4, 0.5]],
     width: 0.22, endWidth: 0.06, gradient: ["#ffd34d", "#ff5fa0"], capSegments: 6, sortingLayer: Effects}}
  - {name: Ring, at: [3, -5.8], LineRenderer: {points: [[1, 0], [0.5, 0.87], [-0.5, 0.87], [-1, 0], [-0.5, -0.87], [0.5, -0.87]],
     loop: true, width: 0.12, colour: "#80ffd0", sortingLayer: Effects}}
  - name: Burst
    at: [0, -5.2]
    ParticleSystem: {seed: 3, looping: false, duration: 1, rateOverTime: 0, bursts: [{time: 0, count: 70}],
      startLifetime: [0.8, 1.4], startSpeed: [1.5, 4], startSize: [0.15, 0.45], startColour: ["#ffd34d", "#ff6fb0"],
      shape: Circle, radius: 0.2, gravityScale: 0.4, drag: 1, colourOverLifetime: ["#ffffff", "#ffffff00"],
      simulationSpace: World, sortingLayer: Effects}
  - name: Sparks
    at: [0, -5.2]
    ParticleSystem: {seed: 4, looping: false, duration: 1, rateOverTime: 0, bursts: [{time: 0, count: 16}],
      startLifetime: 1.2, startSpeed: [2, 3.5], startSize: [0.2, 0.35], spin: [-180, 180], sprite: kit/star,
      shape: Point, gravityScale: 0.6, sortingLayer: Effects}
)");
    // Stops here if the scene did not load, with the last logged message as the reason; the next
    // line would otherwise use a null Wall.
    ASSERT_TRUE(Find("Camera")) << (logged_.empty() ? "" : logged_.back());
    auto* wall = Find("Wall")->GetComponent<SpriteRenderer>();
    DrawList list;
    for (int frame = 0; frame < 24; ++frame) {
        // The offset is set anew from the frame number, not added up: the last frame, 23, leaves
        // it at about (0.46, 0.23).
        wall->material().TextureOffset(Material::kMainTexture, {0.02f * frame, 0.01f * frame});
        Frames(1);
    }
    list.Clear();
    engine_->Draw(list);
    glyphs->EndFrame();
    renderer->Submit(list, graphics->background());
    ASSERT_TRUE(renderer->Screenshot((BuildFolder() / "screenshots" / "world.png").string()));
    EXPECT_EQ(Log::FaultCount(), 0);
    // A few atlases' worth of draw calls, not one a sprite.
    EXPECT_LT(list.DrawCallCount(), 30);

    const FramePixels frame = renderer->ReadPixels();
    // Play is at y -2.2, and 2.2 units of 50 pixels are the 110 below the centre. The margin of 40
    // makes a grey pixel, with equal red and green, fail.
    const Colour button = frame.At(270, 960 / 2 + 110);  // the middle of the green button
    EXPECT_GT(button.g, button.r + 40);
    // The mask: gingham inside its rectangle, none beside it (where the wall shows).
    const Colour inside = frame.At(120, 780), outside = frame.At(20, 780);  // the mask spans x 45..195
    EXPECT_NE(inside, outside);
}

}  // namespace
}  // namespace tartlet::testing
