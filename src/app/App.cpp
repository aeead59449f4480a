/*
 * Assembles the services, the window, the renderer and the engine in dependency order, then runs
 * them frame by frame and takes them down again. The app owns every part; the engine gets plain
 * pointers, so it must be gone before they are. A frame handles quitting and pausing, polls the
 * network side, steps the engine and then builds a draw list, which goes to the renderer at once
 * or waits for a screenshot. Without a renderer the same steps run with a fixed output size and
 * white page textures.
 */
#include "app/App.h"

#include "core/startup/QuitRequest.h"
#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/PointerSystem.h"
#include "engine/overlay/Overlay.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/DecodedImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Terms.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "platform/ContentBundles.h"
#include "platform/CurlWebClient.h"
#include "platform/DataFolder.h"
#include "platform/FilePreferences.h"
#include "platform/LinuxDevice.h"
#include "platform/LogSinks.h"
#include "platform/Settings.h"
#include "platform/XdgLinks.h"
#include "platform/ZipContentBundles.h"
#include "platform/analytics/AnalyticsRecorders.h"
#include "platform/notifications/FileLocalNotifications.h"
#include "platform/social/SocialNetwork.h"

#include <chrono>
#include <future>
#include <thread>

#include <unistd.h>

namespace tartlet {
namespace fs = std::filesystem;
namespace {

// Asks Linux for the running program's own path, so the result does not depend on where it was
// started from. If the link cannot be read, the working folder stands in.
fs::path ExecutableFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

}  // namespace

// A folder counts as the assets only if it holds settings.yaml. For a program in /opt/game/bin the
// tries are /opt/game/assets, then /opt/game/share/tartlet/assets. With neither, the first path is
// returned anyway, and Build fails on loading the atlas from it.
fs::path App::FindAssetRoot() {
    const fs::path bin = ExecutableFolder();
    for (const fs::path& candidate : {bin / ".." / "assets", bin / ".." / "share" / "tartlet" / "assets"}) {
        std::error_code error;
        if (fs::exists(candidate / "settings.yaml", error)) return fs::weakly_canonical(candidate);
    }
    return bin / ".." / "assets";
}

// When Build fails, the half-built app is destroyed on return, so the destructor has to cope with
// members that were never made.
std::unique_ptr<App> App::Create(const AppOptions& options, std::string& error) {
    std::unique_ptr<App> app(new App());
    app->options_ = options;
    if (!app->Build(error)) return nullptr;
    return app;
}

// Later parts take references to earlier ones, so the order of the steps matters. A step that
// fails puts its reason in error and returns false.
bool App::Build(std::string& error) {
    const fs::path assetRoot = FindAssetRoot();
    // Decoding the atlas pages is most of start-up: they decode on threads, one a page, while the
    // rest is built, and become textures once the renderer exists.
    Atlas atlas;
    if (!atlas.Load(assetRoot / "art" / "atlas.txt", error)) return false;
    // Stays empty when headless. A future from std::async waits for its thread when destroyed, so
    // an early return below still lets the running decodes finish first.
    std::vector<std::future<DecodedImage>> decodedPages;
    if (!options_.headless) {
        DecodedImage::PrepareDecoders();
        for (const fs::path& page : atlas.PageFiles()) {
            decodedPages.push_back(
                std::async(std::launch::async, [path = page.string()] { return DecodedImage::Decode(path); }));
        }
    }

    auto settings = Settings::Load(assetRoot / "settings.yaml", {options_.settingsFiles, options_.assignments}, error);
    if (!settings) return false;
    settings_ = std::make_unique<Settings>(std::move(*settings));

    dataFolder_ = DataFolder::Open(options_.dataDir, error);
    if (!dataFolder_) return false;
    LogSinks::Options logOptions;
    // A level name that does not parse leaves the default file level in place.
    if (auto level = LogSinks::ParseLevel(settings_->GetString("log.level", "info"))) logOptions.fileLevel = *level;
    logSinks_ = std::make_unique<LogSinks>(dataFolder_->path(), logOptions);

    preferences_ = std::make_unique<FilePreferences>(dataFolder_->File("preferences.txt"));
    CurlWebClient::Config web;
    web.caFile = settings_->GetString("web.caFile");
    web.timeoutSeconds = settings_->GetFloat("web.timeoutSeconds", 10);
    web_ = std::make_unique<CurlWebClient>(web);
    bundles_ = std::make_unique<ZipContentBundles>(*web_, dataFolder_->File("bundles"));
    links_ = std::make_unique<XdgLinks>(settings_->GetString("links.opener", "xdg-open"));  // the driver names a no-op
    device_ = std::make_unique<LinuxDevice>(dataFolder_->deviceId());

    assets_ = std::make_unique<Assets>(std::vector<std::string>{assetRoot.string()});
    terms_ = std::make_unique<Terms>();
    try {
        terms_->LoadFolder((assetRoot / "text").string());
    } catch (const DataError& bad) {
        error = bad.what();
        return false;
    }

    audio_ = std::make_unique<Audio>(AudioOptions{assetRoot / "sounds", options_.silent || options_.headless});
    audio_->PreloadAll();

    WindowOptions windowOptions;
    windowOptions.headless = options_.headless;
    windowOptions.iconPath = (assetRoot / "icon.png").string();
    // The window, the renderer and the fonts report failure by throwing; here that becomes the
    // same error text and false as in the other steps.
    try {
        window_ = std::make_unique<Window>(windowOptions);
        if (!options_.headless) {
            RendererOptions rendererOptions;
            rendererOptions.targetSize = options_.targetSize;
            // Waits for the display only when no fixed target size is asked for.
            rendererOptions.vsync = options_.targetSize == glm::ivec2(0);
            renderer_ = std::make_unique<Renderer>(*window_, rendererOptions);
        }
        fonts_ = std::make_unique<FontLibrary>(FontLibrary::FacePaths((assetRoot / "fonts").string()));
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    // The renderer pointer is null in a headless app.
    glyphs_ = std::make_unique<GlyphCache>(*fonts_, renderer_.get());
    textLayout_ = std::make_unique<TextLayout>(*fonts_);

    std::vector<TextureId> pages;
    const std::vector<fs::path> pageFiles = atlas.PageFiles();
    // Each page file gets exactly one entry, in file order, so a page's index stays the same in
    // both lists. A page that was not decoded or got no texture becomes the white one.
    for (std::size_t i = 0; i < pageFiles.size(); ++i) {
        std::optional<TextureId> texture;
        if (i < decodedPages.size()) {
            // Waits for this page's thread if it is still decoding.
            const DecodedImage image = decodedPages[i].get();
            if (renderer_) texture = renderer_->CreateTexture(image, pageFiles[i].string());
        }
        pages.push_back(texture.value_or(kWhiteTexture));
    }
    // The atlas is moved away here, so anything needed from it has to be read before this line.
    sprites_ = std::make_unique<SpriteLibrary>(std::move(atlas), std::move(pages));
    if (renderer_) {
        sprites_->SetTextureMaker([renderer = renderer_.get()](int width, int height, const std::uint8_t* rgba) {
            std::optional<TextureId> texture = renderer->CreateTexture(width, height);
            // The last argument is the length of a row in bytes, four to a pixel: a picture 64
            // wide has rows of 256.
            if (texture) renderer->UpdateTexture(*texture, 0, 0, width, height, rgba, width * 4);
            return texture;
        });
    }

    engine_ = std::make_unique<Engine>(*assets_);
    // The clock is chosen before the seed is taken. With a simulated clock and seed 0 the seed
    // comes from this fixed date, so it is the same on every run.
    if (options_.simulatedClock) {
        engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc));
    }
    engine_->random().Seed(options_.seed ? options_.seed
                                         : static_cast<std::uint64_t>(engine_->clock().UtcNow().ticks()));
    // Only pointers are handed over; the app keeps the ownership and must outlast the engine's use
    // of them.
    engine_->SetService<Settings>(settings_.get());
    engine_->SetService<DataFolder>(dataFolder_.get());
    engine_->SetService<Preferences>(preferences_.get());
    engine_->SetService<WebClient>(web_.get());
    engine_->SetService<ContentBundles>(bundles_.get());
    engine_->SetService<Links>(links_.get());
    engine_->SetService<Device>(device_.get());
    engine_->SetService<Terms>(terms_.get());
    engine_->SetService<SpriteLibrary>(sprites_.get());
    engine_->SetService<Window>(window_.get());
    engine_->SetService<Audio>(audio_.get());
    terms_->SetLanguage(device_->systemLanguage());
    InstallOnlineServices(assetRoot);

    graphics_ = std::make_unique<Graphics>(*engine_);
    graphics_->sprites = sprites_.get();
    graphics_->fonts = fonts_.get();
    graphics_->glyphs = glyphs_.get();
    graphics_->text = textLayout_.get();
    if (renderer_) {
        graphics_->deviceVendor = renderer_->DeviceVendor();
        graphics_->deviceName = renderer_->DeviceName();
    }
    graphics_->outputSize(renderer_ ? renderer_->OutputSize() : glm::ivec2(1080, 1920));
    systems_.push_back(std::make_unique<AnimationSystem>(*engine_));
    systems_.push_back(std::make_unique<Tweens>(*engine_));
    // Animation and tweens add themselves; the others are added here, in the order they act.
    auto pointer = std::make_unique<PointerSystem>(*engine_);
    // The pointer system reaches the window only through these two hooks, for switching text entry
    // on and off and for reading the clipboard.
    pointer->textInput = [window = window_.get()](bool on) { on ? window->StartTextInput() : window->StopTextInput(); };
    pointer->clipboard = [window = window_.get()] { return window->ClipboardText(); };
    systems_.push_back(std::move(pointer));
    engine_->AddSystem(systems_.back().get());
    systems_.push_back(std::make_unique<Physics2D>(*engine_));
    engine_->AddSystem(systems_.back().get());
    // The UI before drawing: it lays out what was made late in the frame before it is drawn.
    systems_.push_back(std::make_unique<UiSystem>(*engine_));
    engine_->AddSystem(systems_.back().get());
    engine_->AddSystem(graphics_.get());
    // The overlay draws after everything else, on top.
    systems_.push_back(std::make_unique<Overlay>(*engine_));
    engine_->AddSystem(systems_.back().get());

    drawList_ = std::make_unique<DrawList>();
    Log::Info("App - started, assets at {}", assetRoot.string());
    Log::Info("App - first font {}", fonts_->FacePath(0));
    // Loaded last, so the scene's objects find every service and system in place. An empty name
    // starts the app with no scene.
    if (!options_.firstScene.empty()) engine_->LoadScene(options_.firstScene);
    return true;
}

// Needs the engine, because these services share its clock and so follow simulated time too. The
// social network may be absent, and then it is not published; the others are always made.
void App::InstallOnlineServices(const std::filesystem::path& assetRoot) {
    const Clock& clock = engine_->clock();
    social_ = SocialNetwork::FromSettings(*settings_, assetRoot, dataFolder_->path(), web_.get(), clock);
    if (social_) engine_->SetService<SocialNetwork>(social_.get());
    notifications_ = std::make_unique<FileLocalNotifications>(dataFolder_->File("notifications.json"), clock);
    engine_->SetService<LocalNotifications>(notifications_.get());
    analytics_ = std::make_unique<AnalyticsRecorders>(AnalyticsRecorders::Make(*settings_, dataFolder_->path(), clock));
    engine_->SetService<AttributionTracker>(analytics_->attribution.get());
    engine_->SetService<MobileAnalytics>(analytics_->mobile.get());
    engine_->SetService<EngineAnalytics>(analytics_->engine.get());
    engine_->SetService<BackOfficeBridge>(analytics_->backOffice.get());
}

// Takes things down from the users to the used. The engine is null if Build failed before making
// it, and then only the other members are released.
App::~App() {
    if (engine_) {
        engine_->AppQuit();
        // Each system is taken off the engine before it is freed, so the engine never holds a
        // pointer to a dead one.
        for (auto& system : systems_) engine_->RemoveSystem(system.get());
        engine_->RemoveSystem(graphics_.get());
        systems_.clear();
        graphics_.reset();
        engine_.reset();  // every OnDestroyed runs while the services still exist
    }
    audio_.reset();
    glyphs_.reset();  // before the renderer that holds its pages
    renderer_.reset();
    // The cast holds because Build makes no other kind of preferences. Waiting comes after the
    // engine has shut down, so values stored during the shutdown are written too.
    if (preferences_) static_cast<FilePreferences&>(*preferences_).WaitForWrites();
}

void App::Frame(float seconds, const InputFrame& input) {
    // Only raises a flag: the current frame still runs to its end, and the loop in Run stops
    // before the next.
    if (input.quitRequested || QuitRequest::Requested(*engine_)) quit_ = true;
    // The flag makes a repeated pause do nothing, so the game hears of each change once. If one
    // input holds both a pause and a resume, both are told, in that order.
    if (input.paused && !paused_) {
        paused_ = true;
        engine_->AppPause(true);
        engine_->AppFocus(false);
        audio_->Pause(true);
    }
    if (input.resumed && paused_) {
        paused_ = false;
        engine_->AppPause(false);
        engine_->AppFocus(true);
        audio_->Pause(false);
    }
    // Polled before the check for a paused app, so downloads and web answers are still handled
    // while it is minimised.
    web_->Poll();
    bundles_->Poll();
    if (paused_) return;  // minimised: no steps, no drawing
    if (renderer_) {
        // The target is fitted before the engine steps, so a turned window is laid out at its new
        // size in this same frame.
        renderer_->FitTarget(window_->Landscape());
        graphics_->outputSize(renderer_->OutputSize());
    } else {
        graphics_->outputSize(window_->Landscape() ? glm::ivec2(1920, 1080) : glm::ivec2(1080, 1920));
    }
    engine_->Frame(seconds, input);
    audio_->Update(seconds);
    // A headless app (the bot) shows nothing: building a draw list would be all its text layout.
    if (!options_.headless) Draw();
}

// The list is batched once it is complete, and the draw calls are counted after that, so the count
// is of batches. When drawing on demand the list is kept until the next frame clears it.
void App::Draw() {
    drawList_->Clear();
    engine_->Draw(*drawList_);
    drawList_->Batch();
    glyphs_->EndFrame();
    lastDrawCalls_ = drawList_->DrawCallCount();
    if (!renderer_ || options_.drawOnDemand) return;
    renderer_->Submit(*drawList_, graphics_->background());
}

// Fails without a renderer. When drawing on demand nothing has been submitted yet, so the kept
// list is sent first.
bool App::Screenshot(const fs::path& file) {
    if (!renderer_) return false;
    if (options_.drawOnDemand) renderer_->Submit(*drawList_, graphics_->background());
    return renderer_->Screenshot(file.string());
}

int App::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    InputFrame input;
    while (!quit_) {
        input.Clear();
        window_->Poll(input);
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        // Moves on in every round, paused or not, so coming back from a long pause gives a step of
        // about one sleep and not of the whole time away.
        last = now;
        Frame(seconds, input);
        // Nothing is presented in these cases, so the sleep keeps the loop from spinning: at most
        // about 20 rounds a second.
        if (paused_ || !renderer_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else {
            renderer_->Present();
        }
    }
    return 0;
}

}  // namespace tartlet
