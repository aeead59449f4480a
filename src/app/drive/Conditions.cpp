// The built-in conditions of `expect` and `wait until`:
//   exists NAME|"Label"        an object of that name (active or not), or an active text reading Label
//   visible NAME|"Label"       one of them is active, on screen and drawn
//   shows "Text"               a visible text holds Text
//   text NAME "Value"          the named active object's text reads Value exactly
//   pref KEY VALUE|none        the preference holds VALUE (compared as text), or is unset
//   scene NAME                 the active scene
//   not CONDITION
#include "app/drive/Driver.h"
#include "app/drive/ObjectView.h"
#include "app/drive/Registry.h"
#include "app/drive/Targets.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>

namespace tartlet::drive {
namespace {

// A quoted token is looked up as a label, a bare one as an object name, so activeOnly affects
// names alone. The false given to Labelled asks for a text that reads the label; Shows passes true
// to accept one that merely holds it.
std::vector<Object*> Candidates(const Targets& targets, const Token& token, bool activeOnly) {
    return token.quoted ? targets.Labelled(token.text, false) : targets.Named(token.text, activeOnly);
}

std::string Missing(const Token& token) {
    return token.quoted ? fmt::format("no active object shows \"{}\"", token.text)
                        : fmt::format("no object '{}'", token.text);
}

Verdict Exists(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "exists NAME|\"Label\"");
    std::vector<Object*> found = Candidates(driver.targets(), arguments[0], false);
    if (found.empty()) return {false, Missing(arguments[0])};
    return {true, found.front()->Path()};
}

Verdict Visible(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "visible NAME|\"Label\"");
    Targets targets = driver.targets();
    std::vector<Object*> found = Candidates(targets, arguments[0], false);
    if (found.empty()) return {false, Missing(arguments[0])};
    // Keeps the first non-empty reason among the candidates that fail. One visible candidate
    // settles it at once: with two hidden matches and a visible third, the third's verdict is
    // returned.
    Verdict first;
    for (Object* object : found) {
        Verdict verdict = targets.Visible(*object);
        if (verdict.holds) return verdict;
        if (first.found.empty()) first = verdict;
    }
    return first;
}

Verdict Shows(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "shows \"Text\"");
    Targets targets = driver.targets();
    for (Object* object : targets.Labelled(arguments[0].text, true)) {
        if (targets.Visible(*object).holds) return {true, object->Path()};
    }
    return {false, fmt::format("no visible text holds \"{}\"", arguments[0].text)};
}

Verdict TextReads(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 2, 2, "text NAME \"Value\"");
    std::vector<Object*> found = driver.targets().Named(arguments[0].text, true);
    if (found.empty()) return {false, fmt::format("no active object '{}'", arguments[0].text)};
    // Several matches throw instead of giving a false verdict, because Evaluate would turn a false
    // into a pass under `not`, while an exception goes through it unchanged. The false verdicts
    // here do flip: `not text NAME "Value"` holds when no active object has that name.
    if (found.size() > 1)
        throw DriveError(fmt::format("'{}' is ambiguous; name it by more of its path", arguments[0].text));
    std::optional<std::string> text = ObjectView::TextOf(*found.front());
    if (!text) return {false, fmt::format("{} shows no text", found.front()->Path())};
    return {*text == arguments[1].text, fmt::format("{} reads \"{}\"", found.front()->Path(), *text)};
}

/// A preference as text, whatever type it holds; none when unset.
std::optional<std::string> PreferenceText(const Preferences& preferences, std::string_view key) {
    if (!preferences.Has(key)) return std::nullopt;
    // The stored type is found by probing: getting a probe's default back is taken to mean another
    // type, and the next getter is tried. The defaults must therefore stay unlike real values, and
    // Has must come first, as an unset key would otherwise fall through to the last line.
    constexpr std::string_view kNotText = "\x01";
    if (std::string text = preferences.GetString(key, kNotText); text != kNotText) return text;
    if (int number = preferences.GetInt(key, INT_MIN); number != INT_MIN) return fmt::format("{}", number);
    return fmt::format("{}", preferences.GetFloat(key, NAN));
}

Verdict PreferenceIs(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 2, 2, "pref KEY VALUE|none");
    std::optional<std::string> value = PreferenceText(driver.app().preferences(), arguments[0].text);
    const std::string found =
        value ? fmt::format("{} is \"{}\"", arguments[0].text, *value) : fmt::format("{} is unset", arguments[0].text);
    if (arguments[1].Is("none")) return {!value, found};
    // An empty optional equals no string, so an unset key fails here. Characters are compared, not
    // numbers: a stored integer 3 matches 3 but not 03.
    return {value == arguments[1].text, found};
}

Verdict SceneIs(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 1, 1, "scene NAME");
    const std::string& name = driver.app().engine().scene().name();
    return {name == arguments[0].text, fmt::format("the scene is '{}'", name)};
}

// Each entry holds the word a script uses, its usage text and its test. `not` has no entry because
// Evaluate handles it itself.
void AddBuiltinConditions() {
    Registry::AddCondition({"exists", "exists NAME|\"Label\"", Exists});
    Registry::AddCondition({"visible", "visible NAME|\"Label\"", Visible});
    Registry::AddCondition({"shows", "shows \"Text\"", Shows});
    Registry::AddCondition({"text", "text NAME \"Value\"", TextReads});
    Registry::AddCondition({"pref", "pref KEY VALUE|none", PreferenceIs});
    Registry::AddCondition({"scene", "scene NAME", SceneIs});
}
TARTLET_DRIVE_EXTENSION(AddBuiltinConditions)

}  // namespace

Verdict Evaluate(Driver& driver, std::span<const Token> condition) {
    if (condition.empty()) throw DriveError("a condition is missing");
    // Each leading `not` is peeled off and flips the inner verdict, so two of them cancel out. The
    // text of what was found stays the same, and a `not` with nothing after it ends in the
    // exception above.
    if (condition[0].Is("not")) {
        Verdict inner = Evaluate(driver, condition.subspan(1));
        return {!inner.holds, inner.found};
    }
    // A quoted first word is never taken for a condition's name and goes straight to the error.
    const Condition* known = condition[0].quoted ? nullptr : Registry::FindCondition(condition[0].text);
    if (!known) {
        std::string names;
        for (const Condition& each : Registry::Conditions()) names += (names.empty() ? "" : ", ") + each.name;
        throw DriveError(fmt::format("unknown condition '{}' (known: not, {})", condition[0].text, names));
    }
    // The test receives the tokens after the condition's name, so its ExpectCount counts arguments
    // alone.
    return known->test(driver, condition.subspan(1));
}

}  // namespace tartlet::drive
