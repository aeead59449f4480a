#pragma once
// The localization service: terms with a text per language, loaded from assets/text/<Language>.yaml
// (a flat map of term: text, languages named "English" and "Russian"), a current language, a
// lookup that reports a miss, and an event when the language changes. English is the first
// language and the fallback for a term that a language lacks. The game's own helpers, and Text
// components with a `term`, read through it; positional arguments use tartlet::Format.
// A term that `Get` misses shows as its own key, which reads like text on screen: so the first
// miss of each key logs a warning ("... is missing"), which the driver's clean-log check fails on.
// `Find` and `Has` are quiet probes, for callers that keep a fallback of their own.

#include "engine/core/Event.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Terms {
public:
    static constexpr std::string_view kFallbackLanguage = "English";

    /// Reads every <Language>.yaml in `folder`; a bad file is a DataError with file and line.
    void LoadFolder(const std::string& folder);
    /// Adds or replaces terms of a language (tests, bundles).
    void Add(const std::string& language, const std::map<std::string, std::string, std::less<>>& terms);

    const std::vector<std::string>& languages() const { return languages_; }
    bool HasLanguage(std::string_view language) const;
    const std::string& language() const { return current_; }
    /// Switches when the language exists; raises `languageChanged` on a change.
    void SetLanguage(std::string_view language);
    Event<> languageChanged;

    /// The term's text in the current language (then English); none on a miss.
    std::optional<std::string> Find(std::string_view term) const;
    /// The text, or the term itself on a miss (warned of once per term).
    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const { return Find(term).has_value(); }
    /// Every term of a language, for the test that checks all terms in both languages.
    std::vector<std::string> TermsOf(std::string_view language) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Table, std::less<>> tables_;
    std::vector<std::string> languages_;
    std::string current_{kFallbackLanguage};
    mutable std::mutex missedMutex_;  // Get is const and may be called off the main thread
    mutable std::set<std::string, std::less<>> missed_;
};

}  // namespace tartlet
