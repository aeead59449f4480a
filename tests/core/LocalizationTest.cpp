// Text lookups with their fallbacks, and the helper's own language list.
#include "CoreFixture.h"

#include "core/text/Localization.h"
#include "engine/text/Terms.h"
#include "platform/Device.h"

namespace tartlet::testing {
namespace {

// Stands in for the device so that a test can choose the system language; the other answers are
// fixed.
class FakeDevice : public Device {
public:
    explicit FakeDevice(std::string language) : language_(std::move(language)) {}
    // Returns a reference, so the id has to be a member and not a temporary.
    const std::string& deviceId() const override { return id_; }
    std::string systemLanguage() const override { return language_; }
    std::string platformName() const override { return "Linux"; }
    std::string appVersion() const override { return "0.1.0"; }

private:
    std::string id_ = "device";
    std::string language_;
};

class LocalizationHelpers : public CoreTest {
protected:
    // The list must not be empty, because its first language receives the extra term. That term is
    // in no other language, which lets a test see the fallback at work.
    void Install(const std::vector<std::string>& languages, const std::string& systemLanguage) {
        for (const std::string& language : languages) terms_.Add(language, {{"Hello", "Hello in " + language}});
        // This second Add for the same language must not list it twice; the languages() check
        // below relies on that.
        terms_.Add(languages.front(), {{"OnlyFirst", "first only"}});
        device_ = std::make_unique<FakeDevice>(systemLanguage);
        engine_->SetService<Terms>(&terms_);
        engine_->SetService<Device>(device_.get());
    }

    // The engine is handed plain pointers to these two, so they are fixture members and not locals
    // of Install, which would be gone when it returns.
    Terms terms_;
    std::unique_ptr<FakeDevice> device_;
};

TEST_F(LocalizationHelpers, LookupsFallBackToEnglishThenToTheCallersText) {
    Install({"English", "Russian"}, "English");
    terms_.SetLanguage("Russian");
    EXPECT_EQ(Localization::GetText("Hello"), "Hello in Russian");
    EXPECT_EQ(Localization::GetText("OnlyFirst"), "first only") << "English stands in for a missing translation";
    EXPECT_EQ(Localization::GetText("Missing"), "Missing");
    // The caller's literal is used only when the term is missing; for a known key, as in the next
    // check, the translation wins.
    EXPECT_EQ(Localization::GetText("Missing", "Literal"), "Literal");
    EXPECT_EQ(Localization::GetText("Hello", "Literal"), "Hello in Russian");

    // The marker text shows that a failed lookup does not write to the result, so a caller may put
    // a default there first.
    std::string result = "untouched";
    EXPECT_FALSE(Localization::TryGetText("Missing", result));
    EXPECT_EQ(result, "untouched");
    EXPECT_TRUE(Localization::TryGetText("Hello", result));
    EXPECT_EQ(result, "Hello in Russian");
}

TEST_F(LocalizationHelpers, TheOwnLanguageStartsAtEnAndTakesOnlyListedNames) {
    Install({"English", "Russian"}, "Russian");
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(Localization::Language(), "en") << "\"ru\" is not a listed name";
    // Only real changes count: "ru" is refused (0), then come Russian (1) and English (2), and
    // English again adds nothing.
    int changes = 0;
    Localization::OnChangeLanguage().Add([&] { ++changes; });

    Localization::Language("ru");
    EXPECT_EQ(Localization::Language(), "en");
    Localization::NextLanguage();  // "en" is not listed: counts as the first
    EXPECT_EQ(Localization::Language(), "Russian");
    Localization::NextLanguage();
    EXPECT_EQ(Localization::Language(), "English") << "wraps after the last";
    Localization::Language("English");
    EXPECT_EQ(changes, 2) << "the same language again is no change";
    EXPECT_TRUE(Localization::HasLanguage("Russian"));
    EXPECT_FALSE(Localization::HasLanguage("russian"));
    EXPECT_EQ(terms_.language(), "English") << "the service's language is not this one";
}

// The same device language as in the test above, but here the code "ru" is in the list, so it is
// accepted.
TEST_F(LocalizationHelpers, ARussianDeviceTakesRuWhenTheServiceListsIt) {
    Install({"en", "ru"}, "Russian");
    EXPECT_EQ(Localization::Language(), "ru");
}

TEST_F(LocalizationHelpers, WithoutTheServiceEveryKeyShowsItself) {
    EXPECT_EQ(Localization::GetText("Hello"), "Hello");
    EXPECT_TRUE(Localization::languages().empty());
    // With an empty list there is nothing to step to. The call must neither index the list nor
    // wrap by its size of zero, and the language stays as it was.
    Localization::NextLanguage();
    EXPECT_EQ(Localization::Language(), "en");
}

}  // namespace
}  // namespace tartlet::testing
