/*
 * Gives each test a Driver of its own on a new temporary folder, and teaches the driver to read
 * the test components. The view reader is registered once, while statics are initialised; the
 * constructor then makes the folder, builds the driver from Options and starts the app. Tests add
 * boxes and captions, step the driver so that they are drawn, and run scripts whose failures land
 * in errors_. A test that replaces driver_ has to call StartApp again.
 */
#include "DriveFixture.h"

#include "engine/render/Graphics.h"

#include <unistd.h>

namespace tartlet::drive::testing {

TARTLET_COMPONENT(Square)
TARTLET_COMPONENT(Caption)

namespace {

// Exists for the side effect of its initialiser. Each function answers nullopt for a component it
// does not know.
const bool readerAdded = [] {
    ViewReader reader;
    reader.text = [](const Component& component) -> std::optional<std::string> {
        if (auto* caption = dynamic_cast<const Caption*>(&component)) return caption->text;
        return std::nullopt;
    };
    reader.rect = [](const Component& component, const Graphics& graphics) -> std::optional<PixelRect> {
        if (auto* box = dynamic_cast<const Square*>(&component)) return box->PixelsOf(graphics.WorldToPixels());
        return std::nullopt;
    };
    // Answers true or nothing: a caption that is not pressable gives no answer rather than false.
    reader.pressable = [](const Component& component) -> std::optional<bool> {
        auto* caption = dynamic_cast<const Caption*>(&component);
        if (caption && caption->pressable) return true;
        return std::nullopt;
    };
    ObjectView::AddReader(reader);
    return true;
}();

// Tells apart the folders of tests in one process, as the process id does between processes:
// process 1234 gets names ending in 1234-0, then 1234-1.
int folders = 0;

}  // namespace

DriveTest::DriveTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("tartlet-drive-test-" + std::to_string(::getpid()) + "-" + std::to_string(folders++));
    std::filesystem::create_directories(folder_);
    driver_ = std::make_unique<Driver>(Options());
    StartApp();
}

DriveTest::~DriveTest() {
    // The driver goes first, so that it no longer uses the folder when that is deleted, nor the
    // streams and the pointer log, which it holds by address.
    driver_.reset();
    std::filesystem::remove_all(folder_);
}

DriveOptions DriveTest::Options() {
    DriveOptions options;
    options.app.dataDir = folder_ / "data";
    options.app.firstScene = "DriveSelfTest";
    options.scriptName = "test.drive";
    options.outputFolder = folder_ / "out";
    options.out = &out_;
    options.errors = &errors_;
    options.keepFoldersOnFailure = false;  // tests fail on purpose
    return options;
}

void DriveTest::StartApp() {
    driver_->Start();
    // Each start makes an engine that does not know the log yet. The fixture keeps ownership, and
    // events from an earlier start stay until a test clears them.
    driver_->app().engine().AddSystem(&pointer_);
    // The scene's world objects stay; its canvas would cover the squares that tests add.
    driver_->app().engine().scene().Find("Canvas")->SetActive(false);
    driver_->Step();
}

Object& DriveTest::AddBox(const std::string& name, glm::vec2 at, float half, Object* parent) {
    Object* object = driver_->app().engine().scene().CreateObject(name, parent);
    object->localPosition({at, 0});
    object->AddComponent<Square>()->half = half;
    return *object;
}

Caption& DriveTest::AddCaption(Object& object, const std::string& text, bool pressable) {
    auto* caption = object.AddComponent<Caption>();
    caption->text = text;
    caption->pressable = pressable;
    return *caption;
}

bool DriveTest::Run(const std::string& script) {
    // Leaves only this script's failures in errors_. out_ is not cleared and keeps growing over
    // several runs.
    errors_.str({});
    return driver_->RunScript(script);
}

}  // namespace tartlet::drive::testing
