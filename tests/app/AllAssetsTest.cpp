// Every scene and every template loads with the real app's components and sprites: the strict
// loader checks each component, field, reference, sprite and bound call on the way. Every term
// has a text in both languages.
#include "app/App.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace tartlet {
namespace {

// Starts the app headless, silent and with a fixed seed, then walks all scene names, template
// names and terms that it offers. Each test gets an app of its own from SetUp. Faults are read
// from the Log's running count, which is set to zero after start-up and again after each scene or
// template, so that a fault is reported against the asset that raised it.
class AllAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's data.
        folder_ = std::filesystem::temp_directory_path() / ("tartlet-assets-" + std::to_string(::getpid()));
        AppOptions options;
        options.dataDir = folder_;
        options.headless = true;
        options.silent = true;
        options.simulatedClock = true;
        options.seed = 7;
        options.firstScene = "";
        std::string error;
        app_ = App::Create(options, error);
        ASSERT_TRUE(app_) << error;
        Log::ResetFaultCount();
    }
    void TearDown() override {
        // The app goes first, so that it no longer uses the folder when that is removed.
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::unique_ptr<App> app_;
};

TEST_F(AllAssets, EverySceneLoadsWithoutAFault) {
    Assets& assets = app_->engine().assets();
    for (const std::string& scene : assets.SceneNames()) {
        app_->engine().LoadScene(scene);
        // The frame comes before the checks, so that faults from the scene's first update count
        // too.
        app_->Frame(1.0f / 60, InputFrame{});
        EXPECT_EQ(app_->engine().scene().name(), scene);
        EXPECT_EQ(Log::FaultCount(), 0) << "scene " << scene;
        Log::ResetFaultCount();
    }
}

TEST_F(AllAssets, EveryTemplateInstantiatesWithoutAFault) {
    Assets& assets = app_->engine().assets();
    for (const std::string& name : assets.TemplateNames()) {
        Object* object = app_->engine().Instantiate(name);
        EXPECT_TRUE(object) << "template " << name;
        EXPECT_EQ(Log::FaultCount(), 0) << "template " << name;
        if (object) app_->engine().Destroy(object);
        app_->Frame(1.0f / 60, InputFrame{});
        Log::ResetFaultCount();
    }
}

TEST_F(AllAssets, EveryTermHasBothLanguages) {
    Terms& terms = app_->terms();
    ASSERT_TRUE(terms.HasLanguage("English"));
    ASSERT_TRUE(terms.HasLanguage("Russian"));
    // Both directions are needed: a term that only Russian has shows up only in the pass over
    // Russian.
    for (const char* language : {"English", "Russian"}) {
        const char* other = std::string_view(language) == "English" ? "Russian" : "English";
        auto otherTerms = terms.TermsOf(other);
        for (const std::string& term : terms.TermsOf(language)) {
            EXPECT_NE(std::find(otherTerms.begin(), otherTerms.end(), term), otherTerms.end())
                << "'" << term << "' is in " << language << " but not in " << other;
        }
    }
}

}  // namespace
}  // namespace tartlet
