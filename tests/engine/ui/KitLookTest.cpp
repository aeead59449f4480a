// The UI kit demo scene drawn for real, offscreen, from the baked atlas and the system fonts:
// it must load strictly, lay out, draw its parts where they belong, and take input. The frames
// are saved in build/screenshots for a person to look at.
#include "Journal.h"

#include "../EngineFixture.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Terms.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

#include <cstdlib>
#include <filesystem>

namespace tartlet::testing {
namespace {

namespace fs = std::filesystem;

// Finds the folder from the running program's own path, two levels up, so the tests do not depend
// on the working directory. /proc/self/exe exists only on Linux.
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Builds the engine by hand around a real window and renderer. The parts hold plain pointers and
// references to one another, so the order of construction, of the members and of the teardown all
// matter.
class KitLook : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{540, 960};

    KitLook() {
        // This must come before the window, because SDL chooses its video driver when video
        // starts. The last argument, 0, keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions windowOptions;
        windowOptions.fitToDisplay = false;
        window = std::make_unique<Window>(windowOptions);
        renderer = std::make_unique<Renderer>(*window, RendererOptions{kSize, false});
        fonts = std::make_unique<FontLibrary>();
        glyphs = std::make_unique<GlyphCache>(*fonts, renderer.get());
        layout = std::make_unique<TextLayout>(*fonts);

        const fs::path assetRoot = BuildFolder() / "assets";
        Atlas atlas;
        std::string error;
        EXPECT_TRUE(atlas.Load(assetRoot / "art" / "atlas.txt", error)) << error;
        std::vector<TextureId> pages;
        // A page that fails to load still adds an entry, with id 0, so the later textures keep the
        // positions of their pages.
        for (const fs::path& page : atlas.PageFiles())
            pages.push_back(renderer->LoadTexture(page.string()).value_or(0));
        // The atlas is moved away here, so its page files have to be read before this.
        sprites = std::make_unique<SpriteLibrary>(std::move(atlas), std::move(pages));

        assets = std::make_unique<Assets>(std::vector<std::string>{assetRoot.string()});
        engine = std::make_unique<Engine>(*assets);
        engine->SetService<SpriteLibrary>(sprites.get());
        terms.LoadFolder((assetRoot / "text").string());
        engine->SetService<Terms>(&terms);
        animation = std::make_unique<AnimationSystem>(*engine);
        pointer = std::make_unique<PointerSystem>(*engine);
        ui = std::make_unique<UiSystem>(*engine);
        graphics = std::make_unique<Graphics>(*engine);
        graphics->sprites = sprites.get();
        graphics->fonts = fonts.get();
        graphics->glyphs = glyphs.get();
        graphics->text = layout.get();
        graphics->outputSize(renderer->OutputSize());
        for (EngineSystem* system : std::initializer_list<EngineSystem*>{pointer.get(), ui.get(), graphics.get()}) {
            engine->AddSystem(system);
        }
        // Faults logged during the set-up are dropped, so the counts in the test cover the scene
        // alone.
        Log::ResetFaultCount();
    }

    ~KitLook() override {
        // The systems are taken out while the engine is alive and destroyed before it, because
        // they were built on a reference to it. The glyph cache then goes before the fonts and
        // renderer it was given. The remaining members follow in reverse order of declaration.
        for (EngineSystem* system : std::initializer_list<EngineSystem*>{pointer.get(), ui.get(), graphics.get()}) {
            engine->RemoveSystem(system);
        }
        graphics.reset();
        ui.reset();
        pointer.reset();
        animation.reset();
        engine.reset();
        glyphs.reset();
    }

    // Runs one whole frame of a sixtieth of a second: update, record, submit. The list is reused,
    // so without Clear the last frame's commands would be drawn again. The glyph cache ends its
    // frame after the drawing is recorded and before it is submitted.
    void Step(const InputFrame& input = {}) {
        engine->Frame(1.0f / 60, input);
        list.Clear();
        engine->Draw(list);
        glyphs->EndFrame();
        renderer->Submit(list, graphics->background());
    }
    // Press and release arrive in the same frame, so one call is a complete click.
    void Tap(glm::vec2 at) {
        InputFrame input;
        input.pointer = {{0, PointerPhase::Press, at}, {0, PointerPhase::Release, at}};
        Step(input);
    }
    // The window pixel at the middle of an object's rectangle. The w of 1 lets the matrix apply
    // the object's position as well as its turn and scale. The path must name an existing object
    // with a Rect, as neither lookup is checked.
    glm::vec2 Centre(const std::string& path) {
        Object& object = *engine->scene().Find(path);
        const glm::vec3 world = object.WorldMatrix() * glm::vec4(object.GetComponent<Rect>()->rect().centre(), 0, 1);
        return Camera::main()->WorldToScreen(world);
    }
    // Reads back the frame last submitted. Fractions of a pixel are cut off, and the point must
    // lie inside the window.
    Colour PixelAt(glm::vec2 at) { return renderer->ReadPixels().At(static_cast<int>(at.x), static_cast<int>(at.y)); }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<GlyphCache> glyphs;
    std::unique_ptr<TextLayout> layout;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<Assets> assets;
    Terms terms;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<PointerSystem> pointer;
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<Graphics> graphics;
    DrawList list;
};

TEST_F(KitLook, TheDemoSceneDrawsAndTakesInput) {
    engine->LoadScene("UiKitDemo");
    Step();
    Step();
    ASSERT_NE(engine->scene().Find("Canvas/Popup"), nullptr);
    EXPECT_EQ(Log::FaultCount(), 0);
    EXPECT_TRUE(renderer->Screenshot((BuildFolder() / "screenshots" / "UiKitDemo.png").string()));

    // The play button's body is green; the popup's card is cream; the list is clipped to its panel.
    const Colour play = PixelAt(Centre("Canvas/Popup/Body/Buttons/Play") + glm::vec2(0, 30));
    // Green is compared with red instead of with an exact colour, so shading may vary: 90 red and
    // 180 green would pass, while white, equal in both, fails.
    EXPECT_GT(play.g, play.r + 40) << int(play.r) << " " << int(play.g) << " " << int(play.b);
    // The sample is taken 200 pixels left of the heading's centre, to hit the card and not the
    // letters.
    const Colour card = PixelAt(Centre("Canvas/Popup/Body/Heading") + glm::vec2(-200, 0));
    EXPECT_GT(card.r, 220);
    EXPECT_GT(card.g, 200);
    // This bounds the number of things drawn in the frame, where the checks above look at single
    // pixels.
    EXPECT_LT(graphics->lastDrawables(), 200);

    // Switch the music off, move the volume, type a name (the caret shows while typing).
    Tap(Centre("Canvas/Popup/Body/Music/Toggle"));
    // The slider takes its value from where it is pressed. 60 pixels right of its middle must give
    // more than 0.65, checked below.
    Tap(Centre("Canvas/Popup/Body/Volume/Slider") + glm::vec2(60, 0));
    // The tap gives the field focus, and has to come in a frame before the text, since a field
    // without focus ignores typing.
    Tap(Centre("Canvas/Popup/Body/InputField"));
    InputFrame typed;
    typed.textTyped = "Марта";
    Step(typed);
    // Twenty frames are a third of a second, time for the controls to settle before the second
    // picture.
    for (int i = 0; i < 20; ++i) Step();
    Object& popup = *engine->scene().Find("Canvas/Popup/Body");
    EXPECT_FALSE(popup.Find("Music/Toggle")->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(popup.Find("InputField")->GetComponent<InputField>()->text(), "Марта");
    EXPECT_GT(popup.Find("Volume/Slider")->GetComponent<Slider>()->value(), 0.65f);
    // The count was not reset after the load, so this covers the whole test, input included.
    EXPECT_EQ(Log::FaultCount(), 0);
    EXPECT_TRUE(renderer->Screenshot((BuildFolder() / "screenshots" / "UiKitDemo-used.png").string()));
}

}  // namespace
}  // namespace tartlet::testing
