#pragma once
// One running game: the engine, its systems and the platform services, assembled once for every
// program (the game, the test driver, the bot). The programs differ only in how they feed frames:
// the game runs a real-time loop over a window; the driver and the bot call Frame with a fixed
// step, with or without drawing. Services are also published on the engine (Engine::Service<T>),
// where game code finds them.

#include "engine/Input.h"
#include "engine/core/Engine.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class Assets;
class Audio;
class ContentBundles;
class DataFolder;
class Device;
class DrawList;
class FontLibrary;
class GlyphCache;
class Graphics;
class Links;
class LocalNotifications;
class SocialNetwork;
struct AnalyticsRecorders;
class LogSinks;
class Preferences;
class Renderer;
class Settings;
class SpriteLibrary;
class Terms;
class TextLayout;
class WebClient;
class Window;

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::filesystem::path> settingsFiles;
    std::vector<std::string> assignments;  // --set key=value
    bool headless = false;                 // no window, no drawing (the bot)
    glm::ivec2 targetSize{0};              // render offscreen at exactly this size (the driver)
    bool simulatedClock = false;           // the clock advances with frame time only
    std::uint64_t seed = 0;                // 0: from the clock
    bool silent = false;                   // no sound device
    bool drawOnDemand = false;             // build every frame's draw list, but send it to the GPU only
                                           // for a screenshot (the driver: software GL is slow)
    std::string firstScene = "Preloader";
};

class App {
public:
    /// Builds everything; nothing on failure, with the reason in `error`.
    static std::unique_ptr<App> Create(const AppOptions& options, std::string& error);
    ~App();
    App(const App&) = delete;

    Engine& engine() { return *engine_; }
    Settings& settings() { return *settings_; }
    DataFolder& dataFolder() { return *dataFolder_; }
    Preferences& preferences() { return *preferences_; }
    Graphics& graphics() { return *graphics_; }
    Terms& terms() { return *terms_; }
    Audio& audio() { return *audio_; }
    Window& window() { return *window_; }
    Renderer* renderer() { return renderer_.get(); }
    const AppOptions& options() const { return options_; }

    /// One frame of `seconds` real time with this input: the engine's steps, then drawing when
    /// there is a renderer (and the app is not minimised).
    void Frame(float seconds, const InputFrame& input);
    /// The game's real-time loop, until the window closes or SIGTERM; returns the exit status.
    int Run();
    /// Saves the last drawn frame as a PNG.
    bool Screenshot(const std::filesystem::path& file);
    bool quitRequested() const { return quit_; }
    /// Frames drawn so far (the renderer's draw calls of the last one in `lastDrawCalls`).
    int lastDrawCalls() const { return lastDrawCalls_; }

    /// The assets folder next to the program (build tree or install tree).
    static std::filesystem::path FindAssetRoot();

private:
    App() = default;
    bool Build(std::string& error);
    void Draw();
    void InstallOnlineServices(const std::filesystem::path& assetRoot);

    AppOptions options_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<LogSinks> logSinks_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<ContentBundles> bundles_;
    std::unique_ptr<Links> links_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Terms> terms_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<TextLayout> textLayout_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Graphics> graphics_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<DrawList> drawList_;
    // The online side's platform services: the social network (none without the stand-in), the
    // reminders and the analytics recorders.
    std::unique_ptr<SocialNetwork> social_;
    std::unique_ptr<LocalNotifications> notifications_;
    std::unique_ptr<AnalyticsRecorders> analytics_;
    bool paused_ = false;
    bool quit_ = false;
    int lastDrawCalls_ = 0;
};

}  // namespace tartlet
