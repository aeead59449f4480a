/*
 * Does two separate jobs. Term lookups ask the engine's Terms service at each call and keep
 * nothing, and without that service they count as misses. The class's own language lives in a
 * state made once per app, which copies the service's language list and is changed only through
 * Language.
 */
#include "core/text/Localization.h"

#include "core/AppScoped.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "platform/Device.h"

#include <algorithm>

namespace {

constexpr std::string_view kDefaultLanguage = "en";
constexpr std::string_view kRussian = "ru";
/// How the device names its language when it is Russian.
constexpr std::string_view kRussianSystemLanguage = "Russian";

// Asked for afresh at each lookup, so no pointer is kept past the engine's life.
const tartlet::Terms* Service() {
    return tartlet::Engine::hasCurrent() ? tartlet::Engine::current().Service<tartlet::Terms>() : nullptr;
}

/// Made on the class's first use in each app.
struct LocalizationState {
    tartlet::Event<> changed;
    // A copy taken at the first use: a language the service gains later is not seen here, and a
    // first use without the service leaves the list empty.
    std::vector<std::string> languages;
    std::string language{kDefaultLanguage};

    LocalizationState() {
        if (const tartlet::Terms* terms = Service()) languages = terms->languages();
        const tartlet::Device* device =
            tartlet::Engine::hasCurrent() ? tartlet::Engine::current().Service<tartlet::Device>() : nullptr;
        const bool russianDevice = device && device->systemLanguage() == kRussianSystemLanguage;
        // In every other case the language stays "en", even when the list has no "en".
        if (russianDevice && std::find(languages.begin(), languages.end(), kRussian) != languages.end()) {
            language = kRussian;
        }
    }
};

LocalizationState& State() {
    return AppScoped<LocalizationState>::Get();
}

}  // namespace

std::string Localization::GetText(std::string_view key) {
    const tartlet::Terms* terms = Service();
    return terms ? terms->Get(key) : std::string(key);  // Get warns of a key that shows as itself
}

std::string Localization::GetText(std::string_view key, std::string_view fallback) {
    std::string text;
    return TryGetText(key, text) ? text : std::string(fallback);
}

bool Localization::TryGetText(std::string_view key, std::string& result) {
    const tartlet::Terms* terms = Service();
    if (!terms) return false;
    auto found = terms->Find(key);
    if (!found) return false;
    result = std::move(*found);
    return true;
}

const std::string& Localization::Language() {
    return State().language;
}

void Localization::Language(std::string_view language) {
    LocalizationState& state = State();
    if (!HasLanguage(language) || state.language == language) return;
    // Stored before the event is raised, so a listener that calls Language() reads the new name.
    state.language = std::string(language);
    state.changed.Raise();
}

bool Localization::HasLanguage(std::string_view language) {
    const auto& list = State().languages;
    return std::find(list.begin(), list.end(), language) != list.end();
}

void Localization::NextLanguage() {
    const auto& list = State().languages;
    if (list.empty()) return;
    auto current = std::find(list.begin(), list.end(), State().language);
    // With three languages and the last one current, the index is 2 and (2 + 1) % 3 wraps to 0. A
    // current language missing from the list takes index 0, so the step lands on the second entry.
    const std::size_t index = current == list.end() ? 0 : static_cast<std::size_t>(current - list.begin());
    Language(list[(index + 1) % list.size()]);
}

const std::vector<std::string>& Localization::languages() {
    return State().languages;
}

tartlet::Event<>& Localization::OnChangeLanguage() {
    return State().changed;
}
